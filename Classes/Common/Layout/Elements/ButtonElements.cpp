/*
 * Builds the button elements of a layout. A builder creates its widget from frame names, applies
 * the optional attributes and leaves the common part to shared helpers for touch area, press
 * behaviour and sound. Both nine-slice kinds meet in finishNineSlice, where overloads and generic
 * parameters cover their differences. readButtonAttributes stands outside the unnamed namespace,
 * so that other code holding an SButton can read the same attributes with its own default for
 * exclusive checking.
 */
#include "Common/Layout/ElementKind.h"
#include "Common/QylUtils.h"
#include "Common/Widgets/LabelButton.h"
#include "Common/Widgets/SScale9ToggleButton.h"
#include "Common/Widgets/SToggleButton.h"
#include "Common/Widgets/UIButton.h"

using namespace engine;

namespace {

std::string_view frameName(const Attributes& attributes) { return attributes.text("FrameName").value_or(""); }

std::string labelText(const Attributes& attributes) { return attributes.localizedLines("Text").value_or(""); }

// "TouchSizeX" with "TouchSizeY" wins over "CustomTouchSize". The result is empty when neither is
// given, and callers then leave the widget's touch size as it is.
std::optional<Size> touchSize(const Attributes& attributes) {
    const auto pair = attributes.realPair("TouchSizeX", "TouchSizeY");
    return pair ? pair : attributes.size("CustomTouchSize");
}

/// What every kind of button reads. It comes after the label's colour, which disabling replaces.
void readPress(Pressable& button, const Element& element) {
    button.setPriority(element.priority);
    // Absent attributes leave the widget's own scale and enabled state, whereas the priority is
    // set in every case.
    if (const auto scale = element.attributes.real("DownScale")) button.setDownScale(*scale);
    if (const auto enabled = element.attributes.flag("Enabled")) button.Enabled(*enabled);
}

void readSound(Pressable& button, const Attributes& attributes) {
    if (const auto sound = attributes.integer("AudioEffect")) button.setAudioEffect(Sound{*sound});
}

void readTouchRect(SButton& button, const Attributes& attributes) {
    // The rectangle is passed on as its size and its minimum corner, because this setter takes the
    // offset as separate numbers.
    if (const auto area = attributes.rect("CustomTouchRect")) {
        button.setCustomTouchSize(area->size, area->minX(), area->minY());
    }
}

void readTouchAreaAndFlips(SButton& button, const Attributes& attributes) {
    // The size goes first and the rectangle second, so the rectangle has the last word when a
    // layout gives both.
    if (const auto size = touchSize(attributes)) button.setCustomTouchSize(*size);
    readTouchRect(button, attributes);
    // Unlike the touch area, the flips are set even when absent, which turns them off.
    button.setFlippedX(attributes.flag("FlipX").value_or(false));
    button.setFlippedY(attributes.flag("FlipY").value_or(false));
}

// Generic because the button types that use it share these two setters but are passed as their own
// types; a new caller's type needs both.
void readFont(auto& button, const Attributes& attributes) {
    if (const auto font = attributes.font("FontName")) button.setLabelFontName(*font);
    if (const auto size = attributes.integer("FontSize")) button.setLabelFontSize(*size);
}

Node* buildButton(Element& element) {
    const Attributes& attributes = element.attributes;
    auto* button = SButton::createWithFrameName(frameName(attributes));
    if (!button) return nullptr;
    if (const auto down = attributes.text("DownFrameName")) button->setDownFrame(*down);
    // A plain button that is checkable is not exclusive unless "Exclusive" says so.
    readButtonAttributes(*button, element, false);
    return button;
}

Node* buildLabelButton(Element& element) {
    const Attributes& attributes = element.attributes;
    auto* button = LabelButton::createWithFrameNameAndLabel(frameName(attributes), labelText(attributes));
    if (const auto down = attributes.text("DownFrameName")) button->setDownFrame(*down);
    readFont(*button, attributes);
    if (const auto color = attributes.color("FontColor")) button->setLabelColor(*color);
    if (const auto anchor = attributes.point("LabelAnchor")) button->setLabelAnchor(*anchor);
    if (const auto ignores = attributes.flag("IgnoreScaleLabel")) button->ignoreScaleLabel(*ignores);
    readPress(*button, element);
    readSound(*button, attributes);
    return button;
}

Node* buildUIButton(Element& element) {
    const Attributes& attributes = element.attributes;
    auto* button = UIButton::createWithIconName(attributes.text("IconName").value_or(""), frameName(attributes),
                                                attributes.text("DownFrameName").value_or(""));
    if (!button) return nullptr;
    if (const auto text = attributes.localized("Text")) button->setButtonString(*text);
    readTouchAreaAndFlips(*button, attributes);
    readPress(*button, element);
    return button;
}

Node* buildToggleButton(Element& element) {
    const Attributes& attributes = element.attributes;
    const auto down = attributes.text("DownFrameName");
    // "FrameName" is a prefix for this kind, not a whole picture name. With "DownFrameName" the
    // down state gets a prefix of its own.
    auto* button = down ? SToggleButton::createWithFrameNamePrefixAndDownFrameNamePrefix(frameName(attributes), *down)
                        : SToggleButton::createWithFrameNamePrefix(frameName(attributes));
    if (!button) return nullptr;
    // Of the touch attributes this kind reads just the rectangle, so it calls this helper directly
    // and not the one that also sets size and flips.
    readTouchRect(*button, attributes);
    button->setLabel(labelText(attributes));
    if (const auto size = attributes.integer("FontSize")) button->setLabelFontSize(*size);
    if (const auto scale = attributes.real("Scale")) button->setScale(*scale);
    if (const auto anchor = attributes.point("LabelAnchor")) button->setLabelAnchor(*anchor);
    readPress(*button, element);
    readSound(*button, attributes);
    return button;
}

/// "InsetRect", or else the central 2 by 2 of that picture.
Rect insetFor(std::string_view picture, const Attributes& attributes) {
    if (const auto inset = attributes.rect("InsetRect")) return *inset;
    const SpriteFrame* frame = QylUtils::createIconSprite(picture);
    // One point is taken off the centre in both directions: a picture of 40 by 20 has its centre
    // at (20, 10) and gives a 2 by 2 inset at (19, 9). An unknown picture gives an empty Rect()
    // and not a null access.
    return frame ? Rect(frame->untrimmedSize().center() - Point(1, 1), {2, 2}) : Rect();
}

// The two overloads let finishNineSlice make one call for both kinds. Here a missing colour leaves
// the button's own.
void readLabelColor(SScale9Button& button, const Attributes& attributes) {
    if (const auto color = attributes.color("FontColor")) button.setLabelColor(*color);
}

// A toggle has a colour for each state and both are set together, so a missing "FontColor" becomes
// Color(). With "FontColor" alone the down state takes that same colour.
void readLabelColor(SScale9ToggleButton& button, const Attributes& attributes) {
    const Color off = attributes.color("FontColor").value_or(Color());
    button.setLableColor(off, attributes.color("DownFontColor").value_or(off));
}

// Accepts the result of a create call as it is: null ends here, so the two callers need no test of
// their own. The inset must be the one the button was created with, since the down picture falls
// back to it.
Node* finishNineSlice(auto* button, const Element& element, const Rect& inset) {
    if (!button) return nullptr;
    const Attributes& attributes = element.attributes;
    if (const auto down = attributes.text("DownFrameName")) {
        button->setDownFrame(*down, attributes.rect("InsetRectDown").value_or(inset));
    }
    // The label's attributes count only along with "Text"; without it font, size, colour and
    // position are ignored. The colour has to be set before readPress below.
    if (attributes.has("Text")) {
        button->setLabel(labelText(attributes));
        readFont(*button, attributes);
        readLabelColor(*button, attributes);
        if (const auto position = attributes.point("LabelPosition")) button->setLabelPosition(*position);
    }
    button->setFlipX(attributes.flag("FlipX").value_or(false));
    button->setFlipY(attributes.flag("FlipY").value_or(false));
    if (const auto size = touchSize(attributes)) button->setCustomTouchSize(*size);
    if (const auto area = attributes.rect("CustomTouchRect")) button->setCustomTouchRect(*area);
    readPress(*button, element);
    readSound(*button, attributes);
    return button;
}

Node* buildNineSliceButton(Element& element) {
    const std::string_view name = frameName(element.attributes);
    // Worked out before creation because it is needed twice, for the normal picture and as the
    // fallback for the down picture.
    const Rect inset = insetFor(name, element.attributes);
    return finishNineSlice(SScale9Button::createWithFrame(name, inset), element, inset);
}

Node* buildNineSliceToggle(Element& element) {
    const std::string_view prefix = frameName(element.attributes);
    // insetFor measures a real picture, so the prefix is first turned into the frame name of state
    // 0. The inset found there is used for the whole toggle.
    const Rect inset = insetFor(ToggleStates::frameName(prefix, 0), element.attributes);
    return finishNineSlice(SScale9ToggleButton::createWithFrameNamePrefix(prefix, inset), element, inset);
}

}  // namespace

void readButtonAttributes(SButton& button, const Element& element, bool exclusiveByDefault) {
    const Attributes& attributes = element.attributes;
    // "Exclusive" is read only when "Checkable" is present, even if that is false. Without
    // "Checkable" neither setter is called, and exclusiveByDefault plays no part.
    if (const auto checkable = attributes.flag("Checkable")) {
        button.setCheckable(*checkable);
        button.setExclusiveChecked(attributes.flag("Exclusive").value_or(exclusiveByDefault));
    }
    readTouchAreaAndFlips(button, attributes);
    readPress(button, element);
    readSound(button, attributes);
}

namespace {

// The values are positional and depend on the member order of ElementKind: name, build, required.
constexpr ElementKind kButtons[] = {
    {"Button", buildButton, "FrameName"},
    {"LabelButton", buildLabelButton, "FrameName"},
    {"UIButton", buildUIButton, "FrameName"},
    {"ToggleButton", buildToggleButton, "FrameName"},
    {"SScale9Button", buildNineSliceButton, "FrameName"},
    {"SScale9ToggleButton", buildNineSliceToggle, "FrameName"},
};

}  // namespace

std::span<const ElementKind> buttonElements() { return kButtons; }
