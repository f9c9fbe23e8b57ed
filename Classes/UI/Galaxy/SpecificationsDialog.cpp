/*
 * Keeps at most one box reachable through a weak static pointer: create() takes the earlier box
 * off its parent, and current() hands out the new one once it has a parent. The pointer is set
 * only after init() succeeds, so a failed layout leaves no current box.
 */
#include "UI/Galaxy/SpecificationsDialog.h"

#include "Common/AudioPlayer.h"
#include "Common/LocalizedString.h"
#include "engine/text/Label.h"

SpecificationsDialog::SpecificationsDialog() : SDialogBase("SpecificationsDialog.xml", kBoxPriority, false) {}

SpecificationsDialog::~SpecificationsDialog() = default;

SpecificationsDialog* SpecificationsDialog::create() {
    if (s_pDialog && s_pDialog->parent()) s_pDialog->removeFromParent();
    s_pDialog = nullptr;
    auto* box = engine::create<SpecificationsDialog>();
    AudioPlayer::getInstance()->play(Sound::Popup);
    // The dialog base stands it in the middle of the window.
    if (!box->init()) return nullptr;
    s_pDialog = box;
    return box;
}

SpecificationsDialog* SpecificationsDialog::current() {
    // A box that has been made but not yet added, or was already removed, counts as none.
    return s_pDialog && s_pDialog->parent() ? s_pDialog.get() : nullptr;
}

void SpecificationsDialog::afterInit() {
    onTap("1/2/1", &SpecificationsDialog::onClose);
    control<engine::Label>("4")->setText(LocalizedString("StarBtn8"));
}

void SpecificationsDialog::onClose() {
    if (s_pDialog && s_pDialog->parent()) s_pDialog->removeFromParent();
    s_pDialog = nullptr;
}
