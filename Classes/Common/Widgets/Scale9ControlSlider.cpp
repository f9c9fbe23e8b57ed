#include "Common/Widgets/Scale9ControlSlider.h"

#include "Common/QylUtils.h"
#include "Common/Widgets/RepeatProgressBar.h"

using namespace engine;

namespace {

constexpr float kFontSize = 18;
/// How far the thumb's middle stays from either end.
constexpr float kEndMargin = 10;
constexpr Color kHeldTint{166, 166, 166};
constexpr uint8_t kDisabledOpacity = 128;

}  // namespace

Scale9ControlSlider::Scale9ControlSlider(Size size) : TipText(kFontSize), trackWidth_(size.width) {
    setContentSize(size);
    setIgnoresAnchor(false);
    setTouchEnabled(true);
    setShowTipText(false);
}

Scale9ControlSlider* Scale9ControlSlider::create(int width, int height, std::string_view cap, std::string_view middle,
                                                 std::string_view thumb) {
    auto* slider = engine::create<Scale9ControlSlider>(Size(width, height));
    slider->initWithScale9Sprites(cap, middle, thumb);
    return slider;
}

bool Scale9ControlSlider::initWithScale9Sprites(std::string_view cap, std::string_view middle, std::string_view thumb) {
    Sprite* left = QylUtils::createSprite(cap);
    Sprite* right = QylUtils::createSprite(cap);
    RepeatProgressBar* track = RepeatProgressBar::createWithSpriteFrame(middle, "");
    const Size capSize = left->contentSize();
    if (!track || capSize.isEmpty()) return false;
    thumb_ = QylUtils::createSprite(thumb);
    trackWidth_ = 2 * capSize.width + track->cover(trackWidth_ - 2 * capSize.width);

    const float height = contentSize().height;
    const auto place = [&](Node* part, float anchorX, float x) {
        part->setAnchor({anchorX, 0.5});
        part->setPosition({x, height / 2});
        part->setScaleY(height / capSize.height);
        addChild(part);
    };
    right->setScaleX(-1);
    place(right, 0, trackWidth_);
    place(left, 0, 0);
    place(track, 0, capSize.width);
    tipLabel().setAnchor({0, 0});
    tipLabel().setBox({trackWidth_, height});
    addChild(&tipLabel());
    place(thumb_, 0.5, 0);
    setValue(0);
    return true;
}

void Scale9ControlSlider::setValue(int value) {
    value_ = std::clamp(value, minimum_, maximum_);
    layOut();
    send(ControlEvent::ValueChanged);
}

void Scale9ControlSlider::setMinimumValue(int minimum) {
    minimum_ = minimumAllowed_ = minimum;
    maximum_ = std::max(maximum_, minimum);
    setValue(value_);
}

void Scale9ControlSlider::setMaximumValue(int maximum) {
    maximum_ = maximumAllowed_ = maximum;
    minimum_ = std::min(minimum_, maximum);
    setValue(value_);
}

void Scale9ControlSlider::layOut() {
    const double lowest = minimum_;
    const double fraction = maximum_ == minimum_ ? 0 : (value_ - lowest) / (maximum_ - lowest);
    thumb_->setPositionX(static_cast<float>(kEndMargin + (trackWidth_ - 2 * kEndMargin) * fraction));
    thumb_->setColor(isSelected() ? kHeldTint : Color());
    thumb_->setOpacity(isEnabled() ? 255 : kDisabledOpacity);
    writeTip(value_, maximum_);
}

int Scale9ControlSlider::valueForLocation(float x) const {
    const float travel = trackWidth_ - 2 * kEndMargin;
    if (travel < 1) return minimumAllowed_;
    const double lowest = minimum_;
    const double value = lowest + (maximum_ - lowest) * (x - kEndMargin) / travel;
    return static_cast<int>(std::max<double>(minimumAllowed_, std::min<double>(value, maximumAllowed_)));
}

bool Scale9ControlSlider::isTouchInside(const Touch& touch) const {
    Rect area = boundingBox();
    if (touchHeight_ > 0) area = {area.minX(), area.center().y - touchHeight_ / 2.0, area.size.width, touchHeight_};
    return parent() && area.contains(parent()->toLocal(touch));
}

void Scale9ControlSlider::onExit() {
    setSelected(false);
    Control::onExit();
}

int Scale9ControlSlider::follow(const Touch& touch) {
    const int previous = value_;
    setValue(valueForLocation(toLocal(touch).x));
    return previous;
}

bool Scale9ControlSlider::onTouchBegan(Touch& touch) {
    if (isSelected() || !accepts(touch)) return false;
    setSelected(true);
    if (const int previous = follow(touch); previous != value_) report(previous);
    return true;
}

void Scale9ControlSlider::onTouchMoved(Touch& touch) { report(follow(touch)); }

void Scale9ControlSlider::onTouchEnded(Touch&) {
    if (!isSelected()) return;
    setSelected(false);
    // The owner may have set a value beyond the allowed ones during the drag.
    const int previous = value_;
    setValue(std::max(minimumAllowed_, std::min(value_, maximumAllowed_)));
    report(previous);
}
