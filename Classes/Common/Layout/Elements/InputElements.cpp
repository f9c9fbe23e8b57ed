/*
 * Builds the elements that take typed text or offer a choice: text fields, popup layers, menus and
 * combo boxes. Popup layers and menus may replace element.priority during the build, so whatever
 * reads the element afterwards sees the new value and not the one passed in. Menus and combo boxes
 * also name an item element in the table, with a function that adds an id and a text to the
 * finished widget.
 */
#include "Common/Layout/ElementKind.h"
#include "Common/Widgets/ComboBox.h"
#include "Common/Widgets/MultilineTextField.h"
#include "Common/Widgets/PopupLayer.h"
#include "Common/Widgets/SSPopMenu.h"

namespace {

// Dereferences without a test, so it is only for kinds whose required attributes include kSized.
engine::Size sizeOf(const Attributes& attributes) { return *attributes.integerPair("SizeX", "SizeY"); }

// One builder serves both text fields. A Field type must supply kDefaultFont, kDefaultFontSize and
// a constructor taking size, placeholder, font and font size in that order.
template <class Field>
engine::Node* buildField(Element& element) {
    const Attributes& attributes = element.attributes;
    auto* field =
        engine::create<Field>(sizeOf(attributes), attributes.localized("PlaceHolder").value_or(""),
                              attributes.font("FontName").value_or(std::string(Field::kDefaultFont)),
                              static_cast<float>(attributes.integer("FontSize").value_or(Field::kDefaultFontSize)));
    if (const auto bytes = attributes.integer("MaxCharCount")) field->setMaxCharCount(*bytes);
    if (const auto color = attributes.color("TextColor")) field->setColor(*color);
    if (const auto alignment = attributes.vAlign("VAlign")) field->setVerticalAlignment(*alignment);
    // The branch is dropped at compile time for the multiline field, which therefore needs no
    // setHorizontalAlignment.
    if constexpr (std::is_same_v<Field, CursorTextField>) {
        if (const auto alignment = attributes.hAlign("HAlign")) field->setHorizontalAlignment(*alignment);
    }
    // A size wins over a rectangle.
    if (const auto area = attributes.rect("CustomTouchRect")) field->setCustomTouchRect(*area);
    if (const auto size = attributes.size("CustomTouchSize")) field->setCustomTouchSize(*size);
    field->setTouchPriority(element.priority);
    return field;
}

engine::Node* buildPopupLayer(Element& element) {
    auto* layer = PopupLayer::create();
    // The default is topmost; only an explicit false keeps the given priority. Writing it to the
    // element, and not just to the layer, lets later readers of the element follow.
    if (element.attributes.flag("Topmost").value_or(true)) element.priority = kTopmostPopupPriority;
    layer->setPriority(element.priority);
    layer->setTouchFullMode(element.attributes.flag("TouchFullMode").value_or(true));
    return layer;
}

engine::Node* buildPopMenu(Element& element) {
    const Attributes& attributes = element.attributes;
    auto* menu = SSPopMenu::create(*attributes.integer("SizeX"), *attributes.integer("SizeY"));
    // The menu is not handed this value here; it is left in the element for whatever reads the
    // priority after the build.
    element.priority = kMenuPriority;
    if (const auto scrolls = attributes.flag("ScrollEnabled")) menu->setMenuScrollable(*scrolls);
    if (const auto title = attributes.text("Text")) menu->setTitle(*title);
    if (const auto color = attributes.color("FontColor")) menu->setTitleColor(*color);
    return menu;
}

engine::Node* buildComboBox(Element& element) {
    const Attributes& attributes = element.attributes;
    // The constructor fills in the defaults, which is why the lines below fall back to the style's
    // own values.
    ComboBox::Style style(attributes.flag("ShowPopupOnTop").value_or(true));
    style.textOffset = attributes.integer("TextLeftOffset").value_or(0);
    style.arrow = attributes.text("ArrowFrameName").value_or(style.arrow);
    style.popupInsets = attributes.rect("PopInsetRect").value_or(style.popupInsets);
    style.popupFrame = attributes.text("PopFrameName").value_or(style.popupFrame);
    style.textInsets = attributes.rect("TextInsetRect").value_or(style.textInsets);
    style.textFrame = attributes.text("TextFrameName").value_or(style.textFrame);
    // An absent attribute compares unequal, so the arrow is on the right only for exactly "Right".
    style.arrowOnRight = attributes.text("ArrowAlign") == "Right";
    auto* box = engine::create<ComboBox>(sizeOf(attributes), element.priority, style);
    if (const auto color = attributes.color("TextFieldFontColor")) box->setTextFieldFontColor(*color);
    return box;
}

// The unchecked cast holds because the table pairs this function with buildPopMenu, which makes an
// SSPopMenu. The same bond exists between addComboItem and buildComboBox.
void addMenuItem(engine::Node& menu, int id, std::string_view text) {
    static_cast<SSPopMenu&>(menu).addMenuItem(id, text);
}

void addComboItem(engine::Node& box, int id, std::string_view text) { static_cast<ComboBox&>(box).addItem(id, text); }

// One string names several required attributes, parted by spaces.
constexpr std::string_view kSized = "SizeX SizeY";

constexpr ElementKind kKinds[] = {
    {.name = "TextInput", .build = buildField<CursorTextField>, .required = kSized, .sizesItself = true},
    {.name = "MultiTextInput", .build = buildField<MultilineTextField>, .required = kSized, .sizesItself = true},
    {.name = "PopupLayer", .build = buildPopupLayer},
    {.name = "SSPopMenu",
     .build = buildPopMenu,
     .required = kSized,
     .sizesItself = true,
     .children = {.itemName = "MenuItem", .addItem = addMenuItem}},
    {.name = "ComboBox",
     .build = buildComboBox,
     .required = kSized,
     .children = {.itemName = "Item", .addItem = addComboItem}},
};

}  // namespace

std::span<const ElementKind> inputElements() { return kKinds; }
