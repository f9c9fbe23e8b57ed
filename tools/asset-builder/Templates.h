#pragma once

#include <memory>

#include "Element.h"

namespace assets {

struct Scope;

/// Expands the t: elements and ${…} expressions of a source, as assets/README.md describes.
class Templates {
public:
    /// What the given documents set and define is in scope in every source, whatever their order.
    explicit Templates(std::vector<Element> shared = {});
    ~Templates();

    /// What a template makes has the place of the call, which tells one use from another.
    Element expand(const Element& root) const;

private:
    std::vector<Element> shared_;
    std::unique_ptr<Scope> globals_;
};

}  // namespace assets
