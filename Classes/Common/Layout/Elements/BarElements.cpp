/*
 * Builds the bars, sliders and repeated sprites of the layout language. Each builder creates its
 * widget from frame names, applies the attributes that only this kind has, and returns the node to
 * the loader, which adds the shared ones. The table at the end ties element names to builders and
 * lists what the loader requires beforehand. That is why builders dereference the required
 * attributes without a test, while optional ones are tested or given a default.
 */
#include <climits>

#include "Common/Layout/ElementKind.h"
#include "Common/QylUtils.h"
#include "Common/Widgets/ProgressBar.h"
#include "Common/Widgets/RepeatProgressBar.h"
#include "Common/Widgets/SIconNumber.h"
#include "Common/Widgets/SProgressBar.h"
#include "Common/Widgets/Scale9ControlSlider.h"
#include "Common/Widgets/Scale9ProgressBar.h"
#include "engine/controls/ControlSlider.h"

using namespace engine;

namespace {

// Set only on the Scale9ControlSlider; the ControlSlider keeps its own touch area.
constexpr int kSliderTouchHeight = 50;

// Both numbers are cut towards zero, so "12.9" is set as 12. An absent one leaves what the bar
// already has.
void readValues(BarValue& bar, const Attributes& attributes) {
    if (const auto maximum = attributes.truncated("MaxValue")) bar.setMaxValue(*maximum);
    if (const auto value = attributes.truncated("Value")) bar.setValue(*value);
}

void readTipText(TipText& tip, const Attributes& attributes) {
    if (const auto color = attributes.color("TextColor")) tip.setTipTextColor(*color);
    // Unlike the colour and the font size, this is set even when absent: a bar without "ShowText"
    // has its tip text switched off.
    tip.setShowTipText(attributes.flag("ShowText").value_or(false));
    if (const auto size = attributes.integer("FontSize")) tip.setTextFontSize(*size);
}

Node* buildRepeatSprite(Element& element) {
    const Attributes& attributes = element.attributes;
    auto* sprite = RepeatSprite::createWithSpriteFrameName(*attributes.text("FrameName"));
    if (!sprite) return nullptr;
    if (const auto opacity = attributes.opacity("Alpha")) sprite->setOpacity(*opacity);
    if (const auto margin = attributes.real("Margin")) sprite->setMargin(*margin);
    if (const auto count = attributes.integer("RepeatCount")) sprite->setRepeatCount(*count);
    if (const auto direction = attributes.point("Dir")) sprite->setDir(*direction);
    return sprite;
}

Node* buildSegmentBar(Element& element) {
    const Attributes& attributes = element.attributes;
    // Only the front frame is required. Without "BackFrameName" the bar gets an empty name for its
    // background.
    auto* bar = RepeatProgressBar::createWithSpriteFrame(*attributes.text("FrontFrameName"),
                                                         attributes.text("BackFrameName").value_or(""));
    if (!bar) return nullptr;
    if (const auto direction = attributes.point("Dir")) bar->setDir(*direction);
    // The layout key is "FontFrameAlpha", although it sets the front frame's opacity. Keep the
    // spelling, or layouts that use it lose the setting.
    if (const auto opacity = attributes.opacity("FontFrameAlpha")) bar->setFrontFrameOpacity(*opacity);
    if (const auto opacity = attributes.opacity("BkgFrameAlpha")) bar->setBackgroundFrameOpacity(*opacity);
    readValues(*bar, attributes);
    if (const auto count = attributes.integer("MinRepeat")) bar->setMinRepeat(*count);
    if (const auto count = attributes.integer("MaxRepeat")) bar->setMaxRepeat(*count);
    if (const auto margin = attributes.real("Margin")) bar->setMargin(*margin);
    if (const auto drawOne = attributes.flag("DrawOne")) bar->setDrawOne(*drawOne);
    // Comes after the last setter, so that the update sees the final values, repeats and margin.
    bar->UpdateBar();
    return bar;
}

// Nothing is required here, so each attribute has a default or is skipped. The width is worked out
// in this builder because its table row sets sizesItself, which keeps the loader from applying the
// shared size.
Node* buildGrowingBar(Element& element) {
    const Attributes& attributes = element.attributes;
    auto* bar = SProgressBar::createWithScale9SpriteFrame(attributes.text("ForegroundName").value_or(""),
                                                          attributes.text("BackgroundName").value_or(""),
                                                          attributes.rect("InsetRect").value_or(Rect()));
    readValues(*bar, attributes);
    if (const auto base = attributes.integer("SizeX")) {
        const double width =
            QylUtils::getSizeXByRel(*base, attributes.size("RelSize").value_or(Size()).width, element.reference.width);
        // The width stays a double until it is within range, as casting a larger one to int is
        // undefined. Zero or less gives 0, and anything above INT_MAX gives INT_MAX.
        bar->setWidth(width > 0 ? static_cast<int>(std::min<double>(width, INT_MAX)) : 0);
    }
    // Without "Value" the bar is left as its setters made it.
    if (attributes.has("Value")) bar->UpdateBar();
    return bar;
}

Node* buildRevealingBar(Element& element) {
    const Attributes& attributes = element.attributes;
    auto* bar = ProgressBar::createWithSpriteFrame(*attributes.text("FrontFrameName"),
                                                   attributes.text("BackFrameName").value_or(""));
    // "DirX" and "DirY" count only together; with just one of them the bar keeps its own change
    // rate.
    if (const auto rate = attributes.realPair("DirX", "DirY")) bar->setBarChangeRate({rate->width, rate->height});
    readValues(*bar, attributes);
    readTipText(*bar, attributes);
    bar->UpdateBar();
    return bar;
}

/// The shared size attributes, which are applied afterwards, redraw it.
Node* buildCappedBar(Element& element) {
    const Attributes& attributes = element.attributes;
    auto* bar =
        Scale9ProgressBar::create(*attributes.integer("SizeX"), *attributes.integer("SizeY"),
                                  *attributes.text("CornerFrameName"), *attributes.text("MiddleFrameName"),
                                  *attributes.text("ThumbFrameName"), attributes.rect("InsetRect").value_or(Rect()));
    if (!bar) return nullptr;
    readValues(*bar, attributes);
    // An absent "Type" also differs from "Vertical", so a bar is horizontal unless the layout says
    // exactly that.
    bar->setHor(attributes.text("Type") != "Vertical");
    readTipText(*bar, attributes);
    if (const auto alignment = attributes.vAlign("TextVAlign")) bar->setTextVerticalAlign(*alignment);
    return bar;
}

Node* buildIconNumber(Element& element) {
    SIconNumber* icon = SIconNumber::createWithFrameName(*element.attributes.text("FrameName"));
    // The number is read before the icon is tested, so it counts as read even when no icon could
    // be made.
    if (const auto number = element.attributes.integer("Number"); number && icon) icon->setNumber(*number);
    return icon;
}

Node* buildCappedSlider(Element& element) {
    const Attributes& attributes = element.attributes;
    auto* slider = Scale9ControlSlider::create(*attributes.integer("SizeX"), *attributes.integer("SizeY"),
                                               *attributes.text("CornerFrameName"), *attributes.text("MiddleFrameName"),
                                               *attributes.text("ThumbFrameName"));
    readTipText(*slider, attributes);
    const auto minimum = attributes.integer("MinValue"), maximum = attributes.integer("MaxValue");
    // The range counts only when both ends are given. With "MaxValue" alone, say 100, it is 0 to
    // 0.
    slider->setMinimumValue(minimum && maximum ? *minimum : 0);
    slider->setMaximumValue(minimum && maximum ? *maximum : 0);
    slider->setValue(attributes.integer("DefValue").value_or(0));
    slider->setTouchPriority(element.priority);
    slider->setCustomTouchHeight(kSliderTouchHeight);
    return slider;
}

Node* buildControlSlider(Element& element) {
    const Attributes& attributes = element.attributes;
    const auto sprite = [&](std::string_view name) { return QylUtils::createSprite(*attributes.text(name)); };
    auto* slider =
        create<ControlSlider>(*sprite("BGFrameName"), *sprite("ProccessFrameName"), *sprite("ThumbFrameName"));
    // The pair arrives as a Size, its width being the minimum and its height the maximum: 10 and
    // 90 give a range from 10 to 90. Both keys must be there exactly as spelled here, or the
    // default Size is used for the range.
    const auto [minimum, maximum] = attributes.realPair("MinValue", "MaxVlaue").value_or(Size());
    slider->setMinimum(minimum);
    slider->setMaximum(maximum);
    slider->setValue(attributes.real("DefValue").value_or(0));
    slider->setTouchPriority(element.priority);
    return slider;
}

// Shared by the capped bar and the capped slider, which both dereference all five. Dropping a name
// here would let them dereference an empty optional.
constexpr std::string_view kCappedTrack = "SizeX SizeY CornerFrameName MiddleFrameName ThumbFrameName";

// A name that a builder dereferences must be listed in `required` of its row. SProgressBar lists
// none because its builder can do without each of its attributes.
constexpr ElementKind kElements[] = {
    {.name = "RepeatSprite", .build = buildRepeatSprite, .required = "FrameName"},
    {.name = "RepeatProgressBar", .build = buildSegmentBar, .required = "FrontFrameName"},
    {.name = "SProgressBar", .build = buildGrowingBar, .sizesItself = true},
    {.name = "ProgressBar", .build = buildRevealingBar, .required = "FrontFrameName"},
    {.name = "Scale9ProgressBar", .build = buildCappedBar, .required = kCappedTrack},
    {.name = "IconNumber", .build = buildIconNumber, .required = "FrameName"},
    {.name = "Scale9ControlSlider", .build = buildCappedSlider, .required = kCappedTrack},
    {.name = "ControlSlider", .build = buildControlSlider, .required = "BGFrameName ProccessFrameName ThumbFrameName"},
};

}  // namespace

// The span points at a constant with static storage, so it stays valid for the whole run.
std::span<const ElementKind> barElements() { return kElements; }
