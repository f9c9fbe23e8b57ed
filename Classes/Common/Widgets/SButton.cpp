/*
 * Shows a tappable picture and swaps it for a second one while pressed or checked. The touch
 * methods pass their touches to Pressable, which holds the press state; this class gives it the
 * touch area, the pictures, the sound and callback of a click, and the place in the touch
 * dispatcher. isPressed() and checked_ together decide which picture a press shows. Registration
 * needs a running node, so it follows onEnter() and onExit().
 */
#include "Common/Widgets/SButton.h"

#include "Common/QylUtils.h"
#include "Common/Widgets/TouchPriority.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/text/Label.h"

using namespace engine;

SButton::SButton() : Pressable(static_cast<Node&>(*this), kSpriteButtonPriority) {}

SButton* SButton::createWithFrameName(std::string_view name) {
    SButton* button = create();
    return button->initWithFrameName(name) ? button : nullptr;
}

SButton* SButton::createWithFrameNameAndDownFrameName(std::string_view upName, std::string_view downName) {
    SButton* button = create();
    return button->initWithFrameNameAndDownFrameName(upName, downName) ? button : nullptr;
}

bool SButton::initWithFrameName(std::string_view name) { return setUpFrame(name); }

bool SButton::initWithFrameNameAndDownFrameName(std::string_view upName, std::string_view downName) {
    if (!initWithFrameName(upName)) return false;
    setDownFrame(downName);
    return true;
}

void SButton::setUpFrame(SpriteFrame* frame) {
    upFrame_ = frame;
    if (frame && !isPressed()) setFrame(frame);
}

void SButton::setDownFrame(SpriteFrame* frame) {
    downFrame_ = frame;
    if (frame && isPressed()) setFrame(frame);
}

bool SButton::setUpFrame(std::string_view name) {
    setUpFrame(QylUtils::createIconSprite(name));
    return upFrame_ != nullptr;
}

bool SButton::setDownFrame(std::string_view name) {
    setDownFrame(QylUtils::createIconSprite(name));
    return downFrame_ != nullptr;
}

void SButton::setSize(Size size) {
    // Skips the division by zero for a button that has no picture size yet.
    if (contentSize().isEmpty()) return;
    setScaleX(size.width / contentSize().width);
    setScaleY(size.height / contentSize().height);
}

void SButton::setChcked(bool checked) {
    // Without an up picture the request is dropped and checked_ keeps its value.
    if (!upFrame_) return;
    checked_ = checked;
    setFrame(checked && downFrame_ ? downFrame_ : upFrame_);
}

void SButton::setCustomTouchSize(Size size) {
    if (size.width < 0) size.width = contentSize().width;
    if (size.height < 0) size.height = contentSize().height;
    // For a 100 by 40 content, a size of (-1, 60) gives a 100 by 60 area at (0, -10).
    touchArea_ = {contentSize().center() - size.center(), size};
}

Rect SButton::frameRectForTouch() const {
    return hasCustomTouchArea() ? touchArea_ : QylUtils::spriteFrameRect(frame());
}

bool SButton::onTouchBegan(Touch& touch) {
    // Comes before beginTouch(), whatever that returns, so a touch that lands elsewhere still
    // clears the check.
    if (checkable_ && exclusive_ && checked_ && isTouchable() && !touchInFrameRect(touch)) setChcked(false);
    return beginTouch(touch);
}

void SButton::buttonUp() {
    // Read before the base class handles the release, which may end the press.
    const bool flips = isPressed() && checkable_;
    Pressable::buttonUp();
    if (flips) setChcked(!checked_);
}

void SButton::buttonClick() {
    if (!getEnabled()) return;
    playClick();
    callBack(userData().value_or(checked_));
}

void SButton::onEnter() {
    Sprite::onEnter();
    updateRegistration();
}

void SButton::onExit() {
    touches().remove(this);
    cancelPress();
    Sprite::onExit();
}

void SButton::visit() {
    if (inView_) Sprite::visit();
}

Label* SButton::addLabel(std::string_view text) {
    auto* label = engine::create<Label>(text);
    addChild(label);
    return label;
}

Size SButton::labelArea() const { return hasCustomTouchArea() ? touchArea_.size : contentSize(); }

Point SButton::placeIn(Size size, Point fraction) {
    return {std::trunc(size.width * fraction.x), std::trunc(size.height * fraction.y)};
}

void SButton::updateRegistration() {
    if (registersItself() && isRunning()) {
        touches().addTargeted(this, getPriority());
    } else {
        touches().remove(this);
    }
}

// The press and the check are compared, so a checked button at rest counts as down and, once
// pressed, as up.
void SButton::showPress() {
    // Pressing a checkable button previews the state that the release will bring.
    const bool down = isPressed() != (checkable_ && checked_);
    SpriteFrame* wanted = down && downFrame_ ? downFrame_ : upFrame_;
    if (wanted && wanted != frame()) setFrame(wanted);
}

void SButton::showGray() { QylUtils::setSpriteGrayMode(this, IsGrayMode()); }
