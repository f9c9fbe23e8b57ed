/*
 * Keeps a control's states and listeners, and turns the touch of one finger into events.
 * PressableControl holds that finger from onTouchBegan() until letGo(), which each way of ending a
 * press goes through.
 */
#include "engine/controls/Control.h"

namespace engine {

Control::Control() {
    setContentSize({});
    setTouchMode(TouchMode::Targeted);
}

void Control::setEnabled(bool enabled) {
    enabled_ = enabled;
    layOut();
}

void Control::setSelected(bool selected) {
    selected_ = selected;
    layOut();
}

void Control::setHighlighted(bool highlighted) {
    highlighted_ = highlighted;
    layOut();
}

void Control::listen(ControlEvent event, Listener listener) { listeners_.emplace_back(event, std::move(listener)); }

void Control::removeListeners(const Object* target) {
    std::erase_if(listeners_, [target](const auto& entry) { return entry.second.target() == target; });
}

bool Control::isTouchInside(const Touch& touch) const { return Rect({}, contentSize()).contains(toLocal(touch)); }

bool Control::accepts(const Touch& touch) const {
    return enabled_ && isVisible() && areAncestorsVisible() && isTouchInside(touch);
}

void Control::send(ControlEvent event) {
    // A listener may drop the control or change the list, so the control is held and the list
    // copied. One removed meanwhile is still called this time.
    const Ref<Control> held = this;
    for (const auto& [awaited, listener] : std::vector(listeners_)) {
        if (awaited == event) listener(this);
    }
}

PressableControl::PressableControl() {
    setIgnoresAnchor(false);
    setTouchEnabled(true);
}

void PressableControl::setEnabled(bool enabled) {
    // Without a finger, null matches null, and this still clears a highlight. No event is sent.
    if (!enabled) letGo(finger_);
    Control::setEnabled(enabled);
}

void PressableControl::setTouchEnabled(bool enabled) {
    if (!enabled && finger_) letGo(finger_);
    Control::setTouchEnabled(enabled);
}

void PressableControl::onExit() {
    letGo(finger_);
    Control::onExit();
}

bool PressableControl::onTouchBegan(Touch& touch) {
    if (finger_ || !accepts(touch)) return false;
    finger_ = &touch;
    setHighlighted(true);
    send(ControlEvent::TouchDown);
    return true;
}

void PressableControl::onTouchMoved(Touch& touch) {
    // The press goes on outside the control; only the highlight follows the finger.
    if (finger_ == &touch) setHighlighted(accepts(touch));
}

void PressableControl::onTouchEnded(Touch& touch) {
    // Lets go first, so that listeners find the control released. A control hidden meanwhile
    // reports TouchUpOutside.
    if (letGo(&touch)) send(accepts(touch) ? ControlEvent::TouchUpInside : ControlEvent::TouchUpOutside);
}

void PressableControl::onTouchCancelled(Touch& touch) {
    if (letGo(&touch)) send(ControlEvent::TouchCancel);
}

bool PressableControl::letGo(const Touch* touch) {
    // A touch other than the one held changes nothing.
    if (finger_ != touch) return false;
    finger_ = nullptr;
    setHighlighted(false);
    return true;
}

}  // namespace engine
