/*
 * Keeps a table of weak references to screen controls, one for each slot, beside the state of a
 * single guide step. The typed setters all end in setSlot, and controlAt reads back through the
 * same range check.
 */
#include "UI/Task/STaskGuideUI.h"

#include "Common/Diagnostics.h"
#include "Common/Widgets/SButton.h"
#include "Common/Widgets/SScale9Button.h"
#include "Common/Widgets/ZOrder.h"
#include "UI/MainUI/MainUICtrl.h"
#include "UI/Social/ChatUI.h"

namespace {

bool isSlot(int slot) { return slot >= 0 && slot < STaskGuideUI::kSlotCount; }

}  // namespace

STaskGuideUI* STaskGuideUI::getInstance() {
    STaskGuideUI& guide = engine::service<STaskGuideUI>();
    // Runs again whenever the guide has lost its parent, so the current HUD gets it, hidden.
    if (!guide.parent()) {
        guide.setVisible(false);
        MainUICtrl::shareMainUICtrl()->addChild(&guide, kGuideZOrder);
    }
    return &guide;
}

void STaskGuideUI::setGuideButton(int slot, SButton* button) { setSlot(slot, button); }

void STaskGuideUI::setGuideScale9Button(int slot, SScale9Button* button) { setSlot(slot, button); }

void STaskGuideUI::setGuideChatUI(int slot, ChatUI* chat) { setSlot(slot, chat); }

void STaskGuideUI::setSlot(int slot, engine::Node* control) {
    // Slots outside 0 to 117 are ignored.
    if (isSlot(slot)) slots_[slot] = control;
}

engine::Node* STaskGuideUI::controlAt(int slot) const { return isSlot(slot) ? slots_[slot].get() : nullptr; }

void STaskGuideUI::showNext(float) {
    if (stepSlot_ != kNone) notBuilt("STaskGuideUI's steps");
}

void STaskGuideUI::hide() {
    guideId_ = stepSlot_ = buildingKind_ = kNone;
    setVisible(false);
}
