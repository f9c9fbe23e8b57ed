/*
 * Turns the plain scene elements of a layout into engine nodes. The build functions read the
 * element's attributes, fall back to a default or leave the node alone where an optional one is
 * absent, and return the new node; kElements ties each function to its element name. An attribute
 * listed there as required is dereferenced by its builder without a test, so the table and the
 * builders must change together. An include makes no node of its own but hands on what the layout
 * loader returns.
 */
#include "Common/Layout/ElementKind.h"
#include "Common/Layout/LayoutManager.h"
#include "Common/QylUtils.h"
#include "engine/render/View.h"
#include "engine/scene/Layer.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

using namespace engine;

namespace {

Node* buildNode(Element&) { return create<Node>(); }

Node* buildLayer(Element& element) {
    auto* layer = create<Layer>();
    layer->setTouchPriority(element.priority);
    return layer;
}

Node* buildColorLayer(Element& element) {
    const Attributes& attributes = element.attributes;
    return create<ColorLayer>(
        withAlpha(attributes.color("BgColor").value_or(Color()), attributes.opacity("Alpha").value_or(255)),
        attributes.integerPair("SizeX", "SizeY").value_or(view().designSize()));
}

Node* buildSprite(Element& element) {
    const Attributes& attributes = element.attributes;
    Sprite* sprite = QylUtils::createSprite(*attributes.text("FrameName"));
    // An absent attribute leaves what createSprite set up, instead of forcing a default on it.
    if (const auto opacity = attributes.opacity("Alpha")) sprite->setOpacity(*opacity);
    if (const auto flipped = attributes.flag("FlipX")) sprite->setFlippedX(*flipped);
    if (const auto flipped = attributes.flag("FlipY")) sprite->setFlippedY(*flipped);
    return sprite;
}

// Chooses the stretchable centre in this order: the four inset attributes, then "InsetRect", then
// the central 2 by 2 of the frame. A frame of 40 by 20 without attributes gives Rect(19, 9, 2, 2).
Rect capInsets(const Attributes& attributes, Size frameSize) {
    const auto origin = attributes.realPair("insetOriginX", "insetOriginY");
    const auto size = attributes.realPair("insetWidth", "insetHeight");
    // A pair comes back as width and height even when it means a point, so origin->width is the x
    // and origin->height the y.
    if (origin && size) return {origin->width, origin->height, size->width, size->height};
    // Half a set is reported and then ignored; the fallbacks below still apply.
    if (origin || size) attributes.report("the four inset attributes count only together");
    return attributes.rect("InsetRect").value_or(Rect(frameSize.width / 2 - 1, frameSize.height / 2 - 1, 2, 2));
}

Node* buildNineSliceSprite(Element& element) {
    const Attributes& attributes = element.attributes;
    SpriteFrame* frame = QylUtils::createIconSprite(*attributes.text("FrameName"));
    auto* sprite = create<NineSliceSprite>(frame, capInsets(attributes, frame ? frame->untrimmedSize() : Size()));
    // Mirroring is done with a negative scale here, so code that later sets the scale of this node
    // also overwrites the flip.
    if (const auto flipped = attributes.flag("FlipX")) sprite->setScaleX(*flipped ? -1 : 1);
    if (const auto flipped = attributes.flag("FlipY")) sprite->setScaleY(*flipped ? -1 : 1);
    return sprite;
}

Node* buildLabel(Element& element) {
    const Attributes& attributes = element.attributes;
    std::string font(attributes.text("FontName").value_or("MagistralC"));
    // The result is not returned but written into font, which is why it is a named string and why
    // this comes before the label is created.
    QylUtils::NormalFontName(font);
    auto* label = create<Label>(attributes.localizedLines("Text").value_or(""), font,
                                attributes.integer("FontSize").value_or(Label::kDefaultFontSize),
                                attributes.integerPair("SizeX", "SizeY").value_or(Size()),
                                attributes.hAlign("HAlign").value_or(HAlign::Left),
                                attributes.vAlign("VAlign").value_or(VAlign::Top));
    if (const auto color = attributes.color("TextColor")) label->setColor(*color);
    return label;
}

/// The root of the other file stands for the element, with no node between them.
Node* buildInclude(Element& element) {
    const std::string path = concat(kLayoutFolder, *element.attributes.text("FileName"));
    Node* root = LayoutManager::shareLayoutManager().LoadFromFile(path, element.priority);
    if (!root) element.attributes.report(concat("cannot include ", path));
    return root;
}

constexpr ElementKind kElements[] = {
    {.name = "Node", .build = buildNode},
    {.name = "Layer", .build = buildLayer},
    {.name = "LayerColor", .build = buildColorLayer, .sizesItself = true},
    {.name = "Sprite", .build = buildSprite, .required = "FrameName"},
    {.name = "Scale9Sprite", .build = buildNineSliceSprite, .required = "FrameName"},
    {.name = "LabelTTF", .build = buildLabel, .sizesItself = true},
    {.name = "SFileNode", .build = buildInclude, .required = "FileName"},
};

}  // namespace

// The array has static storage, so the span stays valid for the whole run.
std::span<const ElementKind> basicElements() { return kElements; }
