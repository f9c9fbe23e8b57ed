/*
 * Blocks the player until a message or a timeout, both of which end in close. Each show first
 * closes the earlier wait, so that onClosed drops its observer and timer before setInfo adds new
 * ones.
 */
#include "UI/MainUI/SWaitBox.h"

#include "Common/Widgets/ZOrder.h"
#include "Net/Messages.h"
#include "engine/actions/Actions.h"

SWaitBox::SWaitBox()
    : SharedBox(
          "SWaitBox.xml",
          {.priority = kWaitBoxPriority, .zOrder = kWaitBoxZOrder, .host = Host::MainView, .sound = Sound::None}) {}

void SWaitBox::show(int messageId, float seconds) {
    hide();
    getSingleton()->setInfo(messageId, seconds);
}

void SWaitBox::hide() {
    if (SWaitBox* box = existing()) box->close();
}

void SWaitBox::setInfo(int messageId, float seconds) {
    open();
    ring_->runAction(engine::actions::repeatForever(engine::actions::rotateBy(1, 360)));
    observeMessage(messageId, this, &SWaitBox::OnMsgRecv);
    scheduleOnce(&SWaitBox::autoClose, seconds);
}

// Undoes all that setInfo started, whichever way the box closes.
void SWaitBox::onClosed() {
    ring_->stopAllActions();
    ignoreAllMessages(this);
    unschedule(&SWaitBox::autoClose);
}
