/*
 * Holds one main view at a time under the HUD and answers the back and menu keys. showMainView()
 * detaches the old node, attaches the new one and then records which view is current. The back key
 * first notifies listeners, then may ask whether to quit, setting aside a message that was showing
 * so that it can return if the player stays.
 */
#include "App/MainViewCtrl.h"

#include "Common/LocalizedString.h"
#include "Common/Widgets/Alert.h"
#include "Common/Widgets/CursorTextField.h"
#include "Common/Widgets/RootLayer.h"
#include "Common/Widgets/ZOrder.h"
#include "Ctrl/PlayerInfoCtrl.h"
#include "UI/Battle/BattleMap.h"
#include "UI/Galaxy/GalaxyCtrl.h"
#include "UI/Home/HomeCtrl.h"
#include "UI/Home/SpacePortCtrl.h"
#include "UI/MainUI/MainUICtrl.h"
#include "UI/MainUI/SCommonMsgBox.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

/// Null for a value that has no view.
Node* nodeOf(MainViewName view) {
    switch (view) {
        case MAINVIEW_Home:
            return HomeCtrl::sharedHomeCtrl();
        case MAINVIEW_SpacePort:
            return SpacePortCtrl::sharedSpacePortCtrl();
        case MAINVIEW_Galaxy:
            return GalaxyCtrl::sharedGalaxyCtrl();
        case MAINVIEW_BattleMap:
            return BattleMap::sharedBattleMap();
        default:
            return nullptr;
    }
}

}  // namespace

MainViewCtrl* MainViewCtrl::shareMainViewCtrl() { return &service<MainViewCtrl>(); }

// The first call of shareMainViewCtrl() thereby also registers the root layer.
MainViewCtrl::MainViewCtrl() { setRootLayer(this); }

void MainViewCtrl::showMainView(MainViewName view) {
    if (view == currentView_) return;
    if (Node* node = nodeOf(view)) {
        // Comes before currentView_ changes, since removeOtherView() reads it to learn which view
        // is leaving.
        removeOtherView();
        addChild(node, kMainViewZOrder, 0);
        viewNode_ = node;
        if (view == MAINVIEW_Galaxy) GalaxyCtrl::sharedGalaxyCtrl()->goToHomeGalaxy();
    }
    // Reached for a value without a view too: the old node then stays attached and only the
    // recorded view changes.
    currentView_ = view;
}

void MainViewCtrl::removeOtherView() {
    if (!viewNode_) return;
    if (currentView_ == MAINVIEW_Home || currentView_ == MAINVIEW_SpacePort)
        MainUICtrl::shareMainUICtrl()->hideBuildingButtons();
    // The views are shared objects that are shown again later, so the node is detached without
    // cleanup.
    removeChild(std::exchange(viewNode_, nullptr), Cleanup::No);
}

void MainViewCtrl::enterBackGround() {
    // Cleared first, so that removeOtherView() does not deal with the buttons of a HUD already
    // taken away, and a later request for the same view is not ignored.
    currentView_ = MAINVIEW_None;
    removeChild(MainUICtrl::shareMainUICtrl());
    removeOtherView();
}

void MainViewCtrl::trucePropsEndAction(float) {
    if (currentView_ != MAINVIEW_Galaxy) return;
    GalaxyCtrl::sharedGalaxyCtrl()->setFightFlagById(playerState().getPlayerRoleInfo().homeGalaxyId, 0);
}

void MainViewCtrl::scheduleAlert(std::string_view text) {
    // Copies the text, since the view passed in may no longer be valid when the posted call runs.
    scheduler().post([text = std::string(text)] { Alert::getInstance()->show(text); });
}

void MainViewCtrl::keyBackClicked() {
    // Asked before the notification goes out, as a listener may change the answer.
    const bool closesKeyboard = CursorTextField::usesBackKey();
    postBareNotification(MSG_LOCAL_KEY_BACK);
    if (!pastFirstSteps_ || closesKeyboard) return;
    log::info("===Push Back Button Exit Game===");
    const std::string question = LocalizedString("QuiteGameText0");
    const SCommonMsgBox& box = *SCommonMsgBox::getSingleton();
    // If the back key is pressed again while the quit question is open, that question must not be
    // saved as the interrupted message, or refusing would bring it straight back.
    if (!box.isOpen() || box.message() != question) interruptedBox_ = SCommonMsgBox::saveShowing();
    const auto answer = [this](MessageBox::Button button) {
        if (button == MessageBox::Button::Confirm) return onKeyBackExitGame();
        // Empties the member before the call, so that the saved message is restored once.
        std::exchange(interruptedBox_, {})();
    };
    SCommonMsgBox::showMsgBox(MessageBox::Style::ConfirmOnLeft, LocalizedString("CommonMsgBox_Title"), question,
                              {this, answer}, LocalizedString("QuiteGameText2"), LocalizedString("QuiteGameText1"));
}

void MainViewCtrl::keyMenuClicked() { postBareNotification(MSG_LOCAL_KEY_MENU); }

void MainViewCtrl::onKeyBackExitGame() { director().end(); }
