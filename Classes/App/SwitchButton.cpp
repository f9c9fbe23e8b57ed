/*
 * Lets a touch on the thumb flip the switch or drag it into one of two zones. onTouchBegan() keeps
 * the old state in wasOn_, moves change on_ alone, and onTouchEnded() slides the thumb and reports
 * a change. The listener is registered while the node is running and touchable.
 */
#include "App/SwitchButton.h"

#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/input/Touch.h"

namespace {

constexpr engine::Point kThumbOff{42, 20}, kThumbOn{112, 20};
constexpr float kDragDistance = 16;
constexpr float kSlideSeconds = 0.2f;

bool isInside(const engine::Node& node, const engine::Touch& touch) {
    return engine::Rect({}, node.contentSize()).contains(node.toLocal(touch));
}

}  // namespace

SwitchButton::SwitchButton(int priority) : SFileNode("SwitchButton.xml", priority + 1), touchPriority_(priority) {}

SwitchButton* SwitchButton::create(int priority) {
    auto* button = engine::create<SwitchButton>(priority);
    return button->initLayout() ? button : nullptr;
}

bool SwitchButton::initLayout() {
    if (!SFileNode::initLayout() || !FindControl("1")) return false;
    onBackground_ = control("1");
    offZone_ = control("2");
    onZone_ = control("3");
    thumb_ = control("4");
    setContentSize(onBackground_->contentSize());
    return true;
}

void SwitchButton::setOn(bool on) {
    on_ = on;
    onMoveStateSpriteFinished();
}

engine::Point SwitchButton::thumbPlace() const { return on_ ? kThumbOn : kThumbOff; }

void SwitchButton::onMoveStateSpriteFinished() {
    // Before the layout exists the state is just stored; onEnter() places the thumb later.
    if (!thumb_) return;
    thumb_->stopAllActions();
    thumb_->setPosition(thumbPlace());
    onBackground_->setVisible(on_);
}

void SwitchButton::setTouchable(bool touchable) {
    touchable_ = touchable;
    // Removing first keeps a repeated call from registering twice, and lets a new priority take
    // effect.
    engine::touches().remove(this);
    if (touchable_ && isRunning()) engine::touches().addTargeted(this, touchPriority_);
}

void SwitchButton::setPriority(int priority) {
    if (std::exchange(touchPriority_, priority) != priority) setTouchable(touchable_);
}

void SwitchButton::onEnter() {
    SFileNode::onEnter();
    onMoveStateSpriteFinished();
    setTouchable(touchable_);
}

void SwitchButton::onExit() {
    engine::touches().remove(this);
    SFileNode::onExit();
}

bool SwitchButton::onTouchBegan(engine::Touch& touch) {
    if (!thumb_ || !isVisible() || !isParentVisible() || !touchable_ || !enabled_) return false;
    if (!isInside(*thumb_, touch)) return false;
    wasOn_ = on_;
    touchStart_ = toLocal(touch);
    moved_ = false;
    return true;
}

void SwitchButton::onTouchMoved(engine::Touch& touch) {
    // Moves within 16 of the start are ignored, even after a longer drag: from 50 to an on zone at
    // 100 and back to 60 leaves the switch on.
    if (std::abs(toLocal(touch).x - touchStart_.x) < kDragDistance) return;
    moved_ = true;
    // Between the zones the last state stands.
    if (isInside(*offZone_, touch)) {
        on_ = false;
    } else if (isInside(*onZone_, touch)) {
        on_ = true;
    }
}

void SwitchButton::onTouchEnded(engine::Touch& touch) {
    // A drag has already set on_, so just an unmoved touch flips it.
    if (!moved_ && isInside(*thumb_, touch)) on_ = !on_;
    // A drag out and back ends here, with no slide and no callback.
    if (on_ == wasOn_) return;
    thumb_->stopAllActions();
    thumb_->runAction(engine::actions::sequence(engine::actions::moveTo(kSlideSeconds, thumbPlace()),
                                                engine::actions::call(this, &SwitchButton::onMoveStateSpriteFinished)));
    // Runs while the thumb is still sliding, but on_ already holds the new state.
    tapFunc_(this, {.number = on_});
}
