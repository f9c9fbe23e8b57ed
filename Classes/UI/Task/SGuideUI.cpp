/*
 * Passes its calls to notBuilt; show then goes straight to what follows the last chapter, either
 * the bulletin message or the name prompt on the HUD.
 */
#include "UI/Task/SGuideUI.h"

#include "App/RegisterUI.h"
#include "Common/Diagnostics.h"
#include "Ctrl/PlayerInfoCtrl.h"
#include "UI/MainUI/MainUICtrl.h"

void SGuideUI::show(int) {
    notBuilt("SGuideUI's chapters");
    if (playerState().getPlayerInfo().hasChosenName) return postBareNotification(MSG_LOCAL_POP_BULLETIN);

    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    hud->addChild(RegisterUI::create());
    hud->closeDialog();
}

void SGuideUI::showNext() { notBuilt("SGuideUI::showNext"); }

void SGuideUI::Clear() { notBuilt("SGuideUI::Clear"); }
