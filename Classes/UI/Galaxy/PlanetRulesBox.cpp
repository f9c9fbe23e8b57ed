/*
 * Opens and closes the one rules box through a weak pointer shared by create(), current() and
 * onClose(). A box counts as open only while it has a parent, so current() gives null until the
 * caller of create() has added it.
 */
#include "UI/Galaxy/PlanetRulesBox.h"

#include "Common/AudioPlayer.h"
#include "Common/LocalizedString.h"
#include "engine/text/Label.h"

PlanetRulesBox::PlanetRulesBox() : SDialogBase("PlanetRulesBox.xml", kBoxPriority, false) {}

PlanetRulesBox::~PlanetRulesBox() = default;

PlanetRulesBox* PlanetRulesBox::create() {
    if (s_pDialog && s_pDialog->parent()) s_pDialog->removeFromParent();
    s_pDialog = nullptr;
    auto* box = engine::create<PlanetRulesBox>();
    AudioPlayer::getInstance()->play(Sound::Popup);
    // The dialog base stands it in the middle of the window.
    if (!box->init()) return nullptr;
    // Recorded only after init() has succeeded, so a box that failed to load is never handed out
    // by current().
    s_pDialog = box;
    return box;
}

PlanetRulesBox* PlanetRulesBox::current() { return s_pDialog && s_pDialog->parent() ? s_pDialog.get() : nullptr; }

void PlanetRulesBox::afterInit() {
    onTap("1/2/1", &PlanetRulesBox::onClose);
    control<engine::Label>("4")->setText(LocalizedString("StarBtn8"));
}

void PlanetRulesBox::onClose() {
    if (s_pDialog && s_pDialog->parent()) s_pDialog->removeFromParent();
    s_pDialog = nullptr;
}
