/*
 * Turns an XML element and its descendants into a tree of LayoutElements, resolving each built-in
 * kind once so that building needs no further search.
 */
#include "Common/Layout/LayoutElement.h"

#include "Common/Layout/ElementKind.h"
#include "engine/core/Xml.h"

namespace {

const ElementKind* builtInKind(std::string_view name) {
    for (const auto family :
         {basicElements, labelElements, inputElements, buttonElements, listElements, barElements, effectElements}) {
        for (const ElementKind& kind : family()) {
            // The element keeps this pointer, so the family's table must outlive the layouts.
            if (kind.name == name) return &kind;
        }
    }
    return nullptr;
}

}  // namespace

LayoutElement::LayoutElement(const TiXmlElement& source, std::string_view layoutName)
    : attributes(source, layoutName), kind(builtInKind(source.Value())) {
    for (const TiXmlElement* child = source.FirstChildElement(); child; child = child->NextSiblingElement()) {
        children.emplace_back(*child, layoutName);
    }
}
