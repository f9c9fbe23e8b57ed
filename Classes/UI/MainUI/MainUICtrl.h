#pragma once

#include <vector>

#include "App/MainViewName.h"
#include "Common/Layout/DialogHost.h"
#include "Common/Layout/SDialog.h"
#include "engine/core/Clock.h"

class HudControls;
class SMessage;
struct CLIENT_ACCOUNT_CHANGE_RESULT;
struct MSG_RESP_BUILDINFO_TEMP;
struct MSG_RESP_ECTYPESTATE;
struct MSG_RESP_GETONLINEAWARD;
struct MSG_RESP_ONLINEAWARD;
struct MSG_RESP_OPERATECONSORTIABRO;
enum class InstanceState : uint8_t;

/// Which parts of the HUD are shown.
enum class UIMode {
    Normal = 0,
    StoryOpening = 1,   ///< the resources and the portrait alone
    StoryBuilding = 2,  ///< those, and the build button
    Battle = 3,         ///< nothing
    BattleOpening = 4,  ///< as before, less the view switch
    Visit = 5,
    VisitBattleOpening = 6,  ///< as before, less the view switch
    VisitBattle = 7,         ///< the view switch alone
    SpaceBattle = 8,         ///< likewise
};

/// The HUD, and the host of the one dialog that is open.
class MainUICtrl : public engine::Layer, public DialogHost {
public:
    static MainUICtrl* shareMainUICtrl();

    /// What the HUD is made of. It is put together when it is first needed.
    HudControls& controls();

    void onEnter() override;
    void onExit() override;

    /// Closes every PopupBox, removes every other dialog, and empties the back stack.
    void resetUIData();

    void setUIMode(UIMode mode);
    /// Has the portrait show the owner of the planet on screen.
    void updateHead();
    /// Starts the story at the chapter that the player has reached.
    void showGuide(float = 0);

    // Views.

    void switchView(MainViewName view);
    /// Ends a visit.
    void returnHome();
    bool isOnOwnSpace() const;
    /// Shows the build button, or else the radar button in its place.
    void setBuildRadarBtn(bool build);

    // The building menu, which takes the chat strip's place.

    void showBuildingButtons(const MSG_RESP_BUILDINFO_TEMP& building);
    void hideButtonsOnly();
    /// Also drops the selection.
    void hideBuildingButtons();
    void showChatUI(bool expand, bool animated);

    // Tips and notices, which are in MainUICtrlNotices.cpp.

    /// Set by whoever starts a login with another account, so that its result is taken as a change of account.
    static inline bool s_bIsChangeAccount = false;

    /// -1 when no online award is left today, 0 while one is counted down to, 1 when it can be claimed.
    int getOnlineAwardStatus() const { return onlineAwardStatus; }
    /// Recounts the tip on the quest button.
    void updateTaskInfo();

    // Dialogs, which are in MainUICtrlDialogs.cpp. DLG_None closes; a dialog that cannot be built changes nothing.

    /// Lets the dialog grow from the centre, in place of the current one. The back stack stays.
    void showDialog(DialogType type, bool reuse = true);
    /// Replaces the current dialog at once. One that is pushed comes back with changeBackDialog().
    void changeDialog(DialogType type, bool pushCurrent = true, bool cleanup = true);
    /// Closes the dialog when there is none to go back to.
    void changeBackDialog() override;
    /// Lets the dialog shrink, and then hides it.
    void closeDialog() override;
    /// Removes the dialog at once, and empties the back stack.
    void hideDialog();

    DialogType getCurrentDialogID() const { return currentDialogType; }
    /// For filling the dialog that was just opened. Null when it is no T.
    template <class T>
    T* currentDialogAs() const {
        return dynamic_cast<T*>(currentDialog.get());
    }

    bool hasBackDialog() const override { return !backStack.empty(); }
    void clearBackDialog() { backStack.clear(); }
    /// The oldest of that type, or null.
    SDialog* getBackDialog(DialogType type) const;

    void playOpenDialogAudio(DialogType type) const;
    void playCloseDialogAudio() const;

    /// To be read only. A dialog stays current until it has finished closing.
    engine::Ref<SDialog> currentDialog;

private:
    enum OnlineAward { kNoAwardLeft = -1, kAwardAwaited = 0, kAwardDue = 1 };

    void wireButtons();
    void uiButtonCallback(engine::Node* sender);
    void DealAddBuildingQueue();
    /// Shows the buttons that belong to a view.
    void onSwtchView(MainViewName view);

    void observeNotices();
    void updateNoBuildNumTip();
    void updateNoReadEmailTip();
    void updateNewEmailComeIcon();
    void updateQueueString();
    void setQueueString(std::string_view text);
    void updateAttackBtnStatus(InstanceState state);
    void onRespEctypestate(const MSG_RESP_ECTYPESTATE& instance);
    void openPopBulletinDlg();
    void onRespOperateConsortiabro(const MSG_RESP_OPERATECONSORTIABRO& notice);

    void updateLckyBtnTips(int awardStatus);
    void recountActivities();
    void updateOnlineAward(const MSG_RESP_ONLINEAWARD& award);
    void updateGetOnlineAward(const MSG_RESP_GETONLINEAWARD& claim);
    void updateOnlineTime(float);
    int64_t onlineAwardSecondsLeft() const;

    // An account's results are acted on a frame later, outside the notification that brought them.
    void onRecvAccountBindResult(const SMessage& message);
    void onRecvAccountChangeResult(const SMessage& message);
    void showBindError(float);
    void showBindSuccess(float);
    void showChangeAccountError(float);
    void changeAccount(float);

    void removeDialog(engine::Cleanup cleanup);
    /// Makes the dialog current and shows it in full, calling off its closing.
    void presentDialog(engine::Ref<SDialog> dialog);

    engine::Ref<HudControls> controls_;

    int onlineAwardStatus = kAwardDue;
    int onlineAwardSeconds = 0;  ///< as they were at onlineAwardTime; negative when no award is left
    engine::clock::TimePoint onlineAwardTime;
    std::string bindErrorText;
    std::shared_ptr<const CLIENT_ACCOUNT_CHANGE_RESULT> changeAccountResult;

    DialogType currentDialogType = DLG_None;
    std::vector<engine::Ref<SDialog>> backStack;  ///< oldest first
};
