#pragma once

#include <span>

#include "Common/Layout/Attributes.h"

namespace engine {
class Node;
}
class SButton;

/// What is known of an element while its node is being made.
struct Element {
    const Attributes& attributes;
    int priority;            ///< a kind may change it, for its children too
    engine::Size reference;  ///< what relative sizes are fractions of
};

/// How a list, a menu or the like takes its child elements, where that is not as plain children.
/// Such children are measured against the container's own reference parent.
struct ChildRule {
    void (*adopt)(engine::Node& container, engine::Node& child) = nullptr;
    /// Children of this name are entries, with an "ID" and a "Text", and no nodes.
    std::string_view itemName{};
    void (*addItem)(engine::Node& container, int id, std::string_view text) = nullptr;
};

/// One row of the layout language. The loader checks what is required, calls `build`, and then applies
/// the attributes that all elements share.
struct ElementKind {
    std::string_view name;
    /// Gives a pooled node, or null after reporting why.
    engine::Node* (*build)(Element& element);
    std::string_view required{};  ///< attribute names, separated by blanks
    bool sizesItself = false;     ///< then the shared "SizeX", "SizeY" and "RelSize" are left out
    ChildRule children{};
    /// Runs once the node has become a plain child of its parent, when its earlier siblings are there too.
    void (*attached)(engine::Node& node, const Attributes& attributes) = nullptr;
};

// The rows, by family. Each is in a file of that name in Elements/.
std::span<const ElementKind> basicElements();
std::span<const ElementKind> labelElements();
std::span<const ElementKind> inputElements();
std::span<const ElementKind> buttonElements();
std::span<const ElementKind> listElements();
std::span<const ElementKind> barElements();
std::span<const ElementKind> effectElements();

/// What a plain "Button" reads besides its pictures: checking, the touch area, flips, the press and the sound. For
/// the game's own elements that are built on SButton. Where `exclusiveByDefault` is set, a checkable button without
/// "Exclusive" is exclusive.
void readButtonAttributes(SButton& button, const Element& element, bool exclusiveByDefault);
