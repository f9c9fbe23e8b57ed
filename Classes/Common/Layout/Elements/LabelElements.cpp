/*
 * Builds the label elements that need more than a plain label. LabelAttributes reads the common
 * attributes with their defaults, createLabel turns them into a widget of the wanted type, and the
 * builders add what is special to theirs. The marquee uses the first but has its own create call,
 * and the HTML view uses neither. Rich text is created empty, configured, and only then given its
 * string.
 */
#include "Common/Layout/ElementKind.h"
#include "Common/LocalizedString.h"
#include "Common/QylUtils.h"
#include "Common/Widgets/AnimateWrapLabel.h"
#include "Common/Widgets/CustomLabelTTF.h"
#include "Common/Widgets/LinkLabel.h"
#include "Common/Widgets/RichTextLabel.h"
#include "Common/Widgets/SimpleHtmlParser.h"

using namespace engine;

namespace {

/// What all kinds of label read alike.
struct LabelAttributes {
    // The vertical default is a parameter because the marquee sits at the bottom when "VAlign" is
    // absent, while the other users start at the top.
    explicit LabelAttributes(const Attributes& attributes, VAlign defaultVAlign = VAlign::Top)
        : text(attributes.localizedLines("Text").value_or("")),
          font(attributes.font("FontName").value_or("MagistralC.ttf")),
          fontSize(attributes.integer("FontSize").value_or(Label::kDefaultFontSize)),
          box(attributes.integerPair("SizeX", "SizeY").value_or(Size())),
          hAlign(attributes.hAlign("HAlign").value_or(HAlign::Left)),
          vAlign(attributes.vAlign("VAlign").value_or(defaultVAlign)) {}

    std::string text, font;
    float fontSize;
    // Size() when the layout gives no size.
    Size box;
    HAlign hAlign;
    VAlign vAlign;
};

// T::create must take these six values in this order, and T needs setColor. Without "TextColor"
// the label keeps its own colour.
template <class T>
T* createLabel(const LabelAttributes& read, const Attributes& attributes) {
    T* label = T::create(read.text, read.font, read.fontSize, read.box, read.hAlign, read.vAlign);
    if (const auto color = attributes.color("TextColor")) label->setColor(*color);
    return label;
}

Node* buildLink(Element& element) {
    const Attributes& attributes = element.attributes;
    auto* label = createLabel<LinkLabel>(LabelAttributes(attributes), attributes);
    if (const auto color = attributes.color("SublineColor")) label->setSublineColor(*color);
    if (const auto shown = attributes.flag("ShowSubline")) label->setShowSubline(*shown);
    if (const auto href = attributes.text("Href")) label->setHref(*href);
    if (const auto size = attributes.size("CustomTouchSize")) label->setCustomTouchSize(*size);
    if (const auto rect = attributes.rect("CustomTouchRect")) label->setCustomTouchRect(*rect);
    label->setPriority(element.priority);
    return label;
}

Node* buildOutlined(Element& element) {
    const Attributes& attributes = element.attributes;
    auto* label = createLabel<CustomLabelTTF>(LabelAttributes(attributes), attributes);
    if (const auto color = attributes.color("BorderColor")) label->setBorderColor(*color);
    return label;
}

Node* buildMarquee(Element& element) {
    const Attributes& attributes = element.attributes;
    const LabelAttributes read(attributes, VAlign::Bottom);
    // This create takes width and height as separate integers, and the colour setter below has
    // another name, so createLabel does not fit. The two sizes are dereferenced untested and must
    // stay required in the table.
    auto* label = AnimateWrapLabel::create(*attributes.integer("SizeX"), *attributes.integer("SizeY"), read.text,
                                           read.font, read.fontSize, read.hAlign, read.vAlign);
    if (const auto color = attributes.color("TextColor")) label->setFontColor(*color);
    return label;
}

Node* buildHtmlView(Element& element) {
    const Attributes& attributes = element.attributes;
    auto* view =
        create<SimpleHtmlParser>(*attributes.integer("SizeX"), *attributes.integer("SizeY"),
                                 attributes.truncated("LineHeight").value_or(SimpleHtmlParser::kDefaultLineHeight));
    view->setPriority(element.priority);
    view->setString(attributes.localized("Text").value_or(""));
    return view;
}

Node* buildRichText(Element& element) {
    const Attributes& attributes = element.attributes;
    LabelAttributes read(attributes);
    // Takes the text out and leaves read.text empty, so createLabel makes a label without content.
    // The text is set further down, once priority and line margin are in place.
    const std::string text = std::exchange(read.text, {});
    const Size box = QylUtils::getSizeByRel(read.box, attributes.size("RelSize").value_or(Size()), element.reference);
    // The box is cut to whole units after the relative share has been worked in: 320.7 by 99.5
    // becomes 320 by 99.
    read.box = {std::trunc(box.width), std::trunc(box.height)};
    auto* label = createLabel<RichTextLabel>(read, attributes);
    label->setPriority(element.priority);
    if (const auto margin = attributes.real("LineMargin")) label->setLineMargin(*margin);
    // The text is already localized, so the same string serves for both arguments.
    label->setString(LocalizedString(text, text));
    // These count from the screen's first text on, not for the layout's own.
    if (const auto enabled = attributes.flag("AutoScrollEnabled")) label->setAutoScrollEnabled(*enabled);
    if (const auto centered = attributes.flag("isHorizontalAlign")) label->setHorizontalAlign(*centered);
    if (const auto centered = attributes.flag("isVerticalAlign")) label->setVerticalAlign(*centered);
    return label;
}

// Size is required just for the two kinds that dereference it; the other three fall back to
// Size().
constexpr ElementKind kKinds[] = {
    {.name = "LinkLabel", .build = buildLink, .sizesItself = true},
    {.name = "CustomLabelTTF", .build = buildOutlined, .sizesItself = true},
    {.name = "AnimateWrapLabel", .build = buildMarquee, .required = "SizeX SizeY", .sizesItself = true},
    {.name = "SimpleHtmlParser", .build = buildHtmlView, .required = "SizeX SizeY", .sizesItself = true},
    {.name = "RichTextLabel", .build = buildRichText, .sizesItself = true},
};

}  // namespace

std::span<const ElementKind> labelElements() { return kKinds; }
