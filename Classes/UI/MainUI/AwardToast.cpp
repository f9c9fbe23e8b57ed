/*
 * Slides a panel into the HUD, holds it and slides it out again. doShowAnimate starts from the
 * hidden position each time, even if the panel is still moving, and ends in hide, which stops the
 * actions and conceals the node.
 */
#include "UI/MainUI/AwardToast.h"

#include "Common/AudioPlayer.h"
#include "UI/MainUI/MainUICtrl.h"
#include "UI/MainUI/PopupBox.h"
#include "engine/actions/Actions.h"

using namespace engine::actions;

bool AwardToast::init() {
    initLayout();
    // hide works on panel_, so the lookup must come before it.
    panel_ = control("1");
    afterInit();
    hide();
    MainUICtrl::shareMainUICtrl()->addChild(this, kPopupZOrder);
    return true;
}

void AwardToast::doShowAnimate() {
    constexpr float kSlideIn = 0.15f, kHold = 2.5f, kSlideOut = 0.1f;
    MainUICtrl::shareMainUICtrl()->addChild(this, kPopupZOrder);
    AudioPlayer::getInstance()->play(Sound::Popup);
    // A panel 80 high travels from y = -80 to 0 and back.
    const engine::Point shown{panel_->position().x, 0}, away{shown.x, -panel_->contentSize().height};
    panel_->stopAllActions();
    panel_->setPosition(away);
    setVisible(true);
    panel_->runAction(
        sequence(moveTo(kSlideIn, shown), delay(kHold), moveTo(kSlideOut, away), call(this, &AwardToast::hide)));
}

void AwardToast::hide() {
    panel_->stopAllActions();
    setVisible(false);
}

// The HUD leaves with clean-up, which would leave the panel standing for ever.
void AwardToast::onExit() {
    hide();
    SFileNode::onExit();
}
