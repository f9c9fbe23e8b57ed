/*
 * A slider whose knob travels along an arc, with a ring that fills up to it. Changes of value go
 * through setValue(), which keeps the value in range and lets updateSliderLocation() place the
 * knob and fill the ring. A touch must begin near the knob; after that only its vertical movement
 * counts. Listeners are told only when the caller asks for it, as dragging does.
 */
#include "Common/Widgets/ArcSlider.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Common/Layout/Attributes.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/ProgressTimer.h"

using namespace engine;

namespace {

// In degrees to either side of the middle.
constexpr float kHalfSweep = 33;
constexpr float kKnobReach = 20;

/// The ring runs on past both ends of the knob's way, so near them it is pulled in to end under the knob.
float ringPercent(float percent) {
    constexpr float kLow = 22, kHigh = 77, kOverhang = 4;
    if (percent > kHigh) return percent - kOverhang;
    return percent < kLow ? percent + kOverhang : percent;
}

}  // namespace

ArcSlider::ArcSlider(int priority) : SFileNode("ArcSlider.xml", priority - 1), touchPriority_(priority) {
    setIgnoresAnchor(false);
}

ArcSlider::~ArcSlider() = default;

ArcSlider* ArcSlider::create(int priority) {
    auto* slider = engine::create<ArcSlider>(priority);
    return slider->initLayout() ? slider : nullptr;
}

Node* ArcSlider::createControl(int priority, const Attributes& attributes) {
    ArcSlider* slider = create(priority);
    if (!slider) return nullptr;
    // The lookup uses exactly this spelling, "MaxVlaue". The limits take effect only when both are
    // given.
    const auto minimum = attributes.integer("MinValue"), maximum = attributes.integer("MaxVlaue");
    if (minimum && maximum) {
        // The minimum goes first, because setMaxValue() raises a maximum that lies below it. The
        // default value follows the limits, since setValue() would otherwise hold it to the old
        // ones.
        slider->setMinValue(*minimum);
        slider->setMaxValue(*maximum);
    }
    if (const auto value = attributes.integer("DefValue")) slider->setValue(*value);
    return slider;
}

bool ArcSlider::initLayout() {
    if (!SFileNode::initLayout()) return false;
    const Node* extent = FindControl("1/0");
    setContentSize(extent ? extent->contentSize() : Size(1, 1));
    ring_ = optionalControl<ProgressTimer>("1/1");
    knob_ = FindControl("1/2");
    // The knob's place in the layout gives the radius, so it has to be read before
    // updateSliderLocation() moves the knob.
    if (knob_) radius_ = knob_->position().x;
    updateSliderLocation(false);
    return true;
}

void ArcSlider::setValue(int value, bool notify) {
    // std::clamp() requires ordered limits, but setMinValue() can put the minimum above the
    // maximum. In that case the maximum wins here.
    value_ = std::min(std::max(value, minimum_), maximum_);
    updateSliderLocation(notify);
}

void ArcSlider::setMinValue(int minimum) {
    minimum_ = minimum;
    setValue(value_);
}

void ArcSlider::setMaxValue(int maximum) {
    maximum_ = std::max(maximum, minimum_);
    setValue(value_);
}

float ArcSlider::getPercentage() const {
    if (maximum_ == 0) return 0;
    if (maximum_ == minimum_) return 1;
    // As a double, the difference of two distant limits can't overflow.
    const double lowest = minimum_;
    return static_cast<float>((value_ - lowest) / (maximum_ - lowest));
}

float ArcSlider::calculateSliderAngle() const {
    if (maximum_ == minimum_) return maximum_ > 0 ? -kHalfSweep : kHalfSweep;
    // The lowest value gives 33 degrees, the middle 0 and the highest -33.
    return getRange() > 0 ? (1 - 2 * getPercentage()) * kHalfSweep : 0;
}

Point ArcSlider::calculateSliderLocation(float angle) const {
    // The sign is turned, so 33 degrees lies below the centre and -33 above it: the knob rises
    // with the value.
    const double radians = -angle / 180 * std::numbers::pi;
    return {radius_ * std::cos(radians), radius_ * std::sin(radians)};
}

void ArcSlider::updateSliderLocation(bool notify) {
    if (knob_) {
        knob_->setRotation(calculateSliderAngle());
        knob_->setPosition(calculateSliderLocation(knob_->rotation()));
    }
    // With a single possible value the ring is full and listeners hear nothing.
    const bool fixed = maximum_ == minimum_;
    if (ring_ && maximum_ >= minimum_) ring_->setPercentage(fixed ? 100 : ringPercent(getPercentage() * 100));
    if (notify && !fixed) onDrag_(this, {});
}

void ArcSlider::setTouchable(bool touchable) {
    // The wish is kept even off stage, and onEnter() carries it out.
    touchable_ = touchable;
    if (touchable && isRunning()) {
        touches().addTargeted(this, touchPriority_);
    } else {
        touches().remove(this);
    }
}

void ArcSlider::setPriority(int priority) {
    if (std::exchange(touchPriority_, priority) != priority) setTouchable(touchable_);
}

void ArcSlider::onEnter() {
    SFileNode::onEnter();
    setTouchable(touchable_);
}

void ArcSlider::onExit() {
    // Leaves touchable_ alone, so that entering again restores the touches.
    touches().remove(this);
    SFileNode::onExit();
}

bool ArcSlider::onTouchBegan(Touch& touch) {
    if (!knob_ || !isVisible() || !areAncestorsVisible()) return false;
    const Size size = knob_->contentSize();
    // The knob's own box, widened by 20 on each side to make it easier to grab.
    const Rect reach(-kKnobReach, -kKnobReach, size.width + 2 * kKnobReach, size.height + 2 * kKnobReach);
    if (!reach.contains(knob_->toLocal(touch))) return false;
    // onTouchMoved() counts from this start and not from the previous move, so rounding doesn't
    // add up during a drag.
    startValue_ = value_;
    startY_ = toLocal(touch).y;
    return true;
}

void ArcSlider::onTouchMoved(Touch& touch) {
    const double rise = toLocal(touch).y - startY_;
    if (rise == 0 || getRange() <= 0 || contentSize().height <= 0) return;
    // A drag over the full height covers the full range. With limits 0 and 100, height 200 and a
    // start at 50, a rise of 40 gives 50 + 40 * 100 / 200 = 70.
    const double value = startValue_ + rise * static_cast<double>(getRange()) / contentSize().height;
    // Clamped before the cast, because a long drag could give a number that no int holds.
    setValue(static_cast<int>(std::clamp<double>(value, minimum_, maximum_)), true);
}
