#pragma once

#include <vector>

#include "Common/Layout/Attributes.h"

struct ElementKind;

/// An element of a parsed layout, in the form from which any number of trees are built.
struct LayoutElement {
    LayoutElement(const TiXmlElement& source, std::string_view layoutName);

    std::string_view name() const { return attributes.elementName(); }

    Attributes attributes;
    const ElementKind* kind;  ///< null unless it is built in
    std::vector<LayoutElement> children;
};
