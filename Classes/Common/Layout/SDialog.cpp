/*
 * Gives dialogs their shared touch and reporting paths. A tapped button goes through
 * buttonTapped() and a tap on the background through onTouchEnded(), and by default both end in
 * the one stored callback.
 */
#include "Common/Layout/SDialog.h"

#include "Common/QylUtils.h"
#include "Common/Widgets/SButton.h"
#include "Common/Widgets/TouchPriority.h"

using namespace engine;

SDialog::SDialog() {
    setContentSize({});
    setTouchMode(TouchMode::Targeted);
    setTouchPriority(kDialogPriority);
}

bool SDialog::init() {
    setTouchEnabled(true);
    return true;
}

SButton* SDialog::addButton(SButton* button) {
    if (!button) return nullptr;
    button->setTapFunc({this, &SDialog::buttonTapped});
    button->setPriority(kDialogPriority - 1);
    addChild(button);
    return button;
}

SButton* SDialog::addButton(std::string_view upName, std::string_view downName, Point position) {
    SButton* button = SButton::createWithFrameNameAndDownFrameName(upName, downName);
    if (button) button->setPosition(position);
    return addButton(button);
}

void SDialog::setBGSprite(Sprite* sprite) {
    // The old picture must go while background_ still points to it. After a null sprite there is
    // no background, so onTouchBegan() refuses each touch.
    removeChild(background_);
    background_ = sprite;
    if (sprite) sprite->setPosition({});
    addChild(sprite, -1);
}

void SDialog::setBGFrameName(std::string_view name) { setBGSprite(QylUtils::createSprite(name)); }

bool SDialog::onTouchBegan(Touch& touch) {
    // The dialog's own size is zero, so the background's rectangle is tested, in the background's
    // own space.
    return isVisible() && background_ && Rect{{}, background_->contentSize()}.contains(background_->toLocal(touch));
}

void SDialog::onTouchEnded(Touch& touch) { callback(this, {.point = touch.location()}); }
