/*
 * Turns a value within a range into the thumb's place and the visible share of the progress
 * sprite, and turns touches back into values. Bounds and touches pass through setValue(), which
 * clamps, lays out and then reports a change. The full progress frame is kept from construction,
 * so each cut starts from the whole picture and not from an earlier cut.
 */
#include "engine/controls/ControlSlider.h"

#include <algorithm>

namespace engine {
namespace {

constexpr Color kHeldTint{166, 166, 166};
constexpr uint8_t kDisabledOpacity = 128;

/// The frame with all that lies right of `fraction` of its width trimmed away.
Ref<SpriteFrame> leftPart(const SpriteFrame& frame, float fraction) {
    Rect rect = frame.rect();
    // The fraction counts across the untrimmed width, so the trimmed left margin comes off first.
    // With an untrimmed width of 100, a margin of 10 and a rect 80 wide, a fraction of 0.5 shows
    // 40 and cuts 40.
    const float shown = frame.untrimmedSize().width * fraction - frame.trimmedArea().minX();
    const float cut = rect.size.width - std::clamp(shown, 0.0f, rect.size.width);
    rect.size.width -= cut;
    // Cutting on the right moves the middle of the remainder left by half the cut; shifting the
    // offset as much keeps the left edge in place.
    return make<SpriteFrame>(frame.texture(), rect, frame.offset() - Point(cut / 2, 0), frame.untrimmedSize());
}

}  // namespace

ControlSlider::ControlSlider(Sprite& track, Sprite& progress, Sprite& thumb)
    : progress_(&progress), thumb_(&thumb), fullProgress_(progress.frame()) {
    setIgnoresAnchor(false);
    setTouchEnabled(true);
    setContentSize(track.contentSize());
    for (Sprite* part : {&track, &progress, &thumb}) {
        part->setPosition(track.contentSize().center());
        addChild(part);
    }
    ControlSlider::layOut();
}

void ControlSlider::setValue(float value) {
    const float before = value_;
    // NaN keeps the old value. std::clamp needs minimum_ not to exceed maximum_, which is why each
    // bound's setter pushes the other.
    value_ = std::clamp(std::isnan(value) ? value_ : value, minimum_, maximum_);
    layOut();
    if (value_ != before) send(ControlEvent::ValueChanged);
}

void ControlSlider::setMinimum(float minimum) {
    minimum_ = minimum;
    // On a range of 0 to 1, a minimum of 5 gives 5 to 5, and the value then becomes 5.
    maximum_ = std::max(maximum_, minimum);
    setValue(value_);
}

void ControlSlider::setMaximum(float maximum) {
    maximum_ = maximum;
    minimum_ = std::min(minimum_, maximum);
    setValue(value_);
}

void ControlSlider::layOut() {
    // An empty range would divide by zero, so it puts the thumb at the left end.
    const float fraction = maximum_ > minimum_ ? (value_ - minimum_) / (maximum_ - minimum_) : 0;
    thumb_->setPositionX(contentSize().width * fraction);
    thumb_->setColor(isSelected() ? kHeldTint : Color());
    thumb_->setOpacity(isEnabled() ? 255 : kDisabledOpacity);
    if (fullProgress_) progress_->setFrame(leftPart(*fullProgress_, fraction));
}

bool ControlSlider::isTouchInside(const Touch& touch) const {
    // At the ends of the range the thumb can stick out beyond the content size, and must still be
    // grabbable there.
    return Control::isTouchInside(touch) || thumb_->boundingBox().contains(toLocal(touch));
}

void ControlSlider::onExit() {
    // Ends a drag that is cut short by leaving the scene, so that the thumb does not keep its held
    // tint.
    setSelected(false);
    Control::onExit();
}

bool ControlSlider::onTouchBegan(Touch& touch) {
    if (!accepts(touch)) return false;
    setSelected(true);
    onTouchMoved(touch);
    return true;
}

void ControlSlider::onTouchMoved(Touch& touch) {
    // On a track 200 wide with a range of 0 to 10, x = 50 gives 2.5. A finger beyond an end gives
    // a value outside the range, which setValue() clamps.
    if (isEnabled()) setValue(minimum_ + (maximum_ - minimum_) * toLocal(touch).x / contentSize().width);
}

}  // namespace engine
