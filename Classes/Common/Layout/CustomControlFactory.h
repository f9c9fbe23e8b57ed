#pragma once

#include <functional>

#include "Common/Layout/ElementKind.h"
#include "engine/core/Object.h"

/// Builds one of the game's own nodes for a layout element that is not built in. The loader applies
/// the attributes that all elements share.
class CustomControlFactory : public engine::Object {
public:
    /// Gives a pooled node, or null.
    using Create = std::function<engine::Node*(int priority, const Attributes& attributes)>;

    explicit CustomControlFactory(Create create, ChildRule children = {})
        : create_(std::move(create)), children_(children) {}

    engine::Node* createControl(int priority, const Attributes& attributes) const {
        return create_(priority, attributes);
    }
    const ChildRule& childRule() const { return children_; }

    /// Whether some screen is meant to register the name, which tells a factory that is absent from a misspelling.
    static bool isExpected(std::string_view name);

private:
    Create create_;
    ChildRule children_;
};
