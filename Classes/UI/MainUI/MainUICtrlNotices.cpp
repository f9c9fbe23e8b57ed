/*
 * Keeps the tips, labels and icons of the HUD in step with the player's state, and handles the
 * online award and the results of account requests. onEnter() registers the observers, refreshes
 * what is already known and asks the server for the rest; onExit() drops the observers. The online
 * award is held as a number of seconds plus the time they were received, from which the status and
 * the activities tip are derived. Account results are stored in members and handled by a scheduled
 * call, because some of them tear down dialogs and player data.
 */
#include <algorithm>

#include "App/BindUI.h"
#include "App/MainViewCtrl.h"
#include "App/SignUpUI.h"
#include "Common/AudioPlayer.h"
#include "Common/Palette.h"
#include "Common/QylUtils.h"
#include "Common/Widgets/Alert.h"
#include "Common/Widgets/UIButton.h"
#include "Ctrl/PlayerInfoCtrl.h"
#include "Net/NetCtrl.h"
#include "UI/MainUI/CashButton.h"
#include "UI/MainUI/HudControls.h"
#include "UI/MainUI/HudRules.h"
#include "UI/MainUI/MainUICtrl.h"
#include "UI/MainUI/SwitchScreenUI.h"
#include "UI/Social/ChatUI.h"
#include "UI/Task/DaySignBonusUI.h"
#include "UI/Task/SGuideUI.h"
#include "UI/Task/TaskMainUI.h"
#include "engine/core/Log.h"
#include "engine/scene/FrameCache.h"

using namespace engine;

namespace {

// Shorter than a frame at 60 frames a second, which takes about 0.017 seconds, so the call is due
// by the next update.
constexpr float kNextFrame = 0.002f;
constexpr Color kQueuesBusyColor{255, 0, 0};
/// The battle button's two pictures have their centres a point apart.
constexpr Point kFightingIconPlace{64, 62}, kAttackIconPlace{63, 61};

// A negative state means that no sign-in is open. updateLckyBtnTips() adds this result as 0 or 1.
bool canSignIn() { return playerState().getPlayerInfo().signInState >= 0; }

// The entries are key and value pairs; a mail counts as unread while its flag is 0.
int unreadAmong(const FriendInfoCtrl::Mails& mails) {
    return static_cast<int>(
        std::count_if(mails.begin(), mails.end(), [](const auto& entry) { return entry.second.readFlag == 0; }));
}

}  // namespace

void MainUICtrl::onEnter() {
    // Has the controls built, if they are not yet, before the layer itself enters.
    HudControls& hud = controls();
    Layer::onEnter();
    // Comes before the requests below, so that a listener is in place when their answers arrive.
    observeNotices();
    hud.highlightMall();

    updateTaskInfo();
    hud.chat->clear();
    hud.viewSwitch->switchView(MAINVIEW_Home);
    net().sendMsgWithMsgId(MSG_REQUEST_ONLINEAWARD::kId);
    updateQueueString();
    updateNoBuildNumTip();
    updateNoReadEmailTip();
    updateAttackBtnStatus(playerState().getEctypeInfo().state);
    net().sendMsgWithMsgId(MSG_REQUEST_CONSORTIAATTACK_NOTICE::kId);
}

// Undoes observeNotices(). Since onEnter() registers again, leaving this out would let
// registrations pile up with each entry.
void MainUICtrl::onExit() {
    Layer::onExit();
    ignoreAllMessages(this);
}

void MainUICtrl::observeNotices() {
    // These handlers take no data: the message only says that something changed, and the handler
    // reads the current state itself. One handler may serve several messages.
    static constexpr std::pair<int, void (MainUICtrl::*)()> kRefreshes[] = {
        {MSG_RESP_ACCEPTTASK::kId, &MainUICtrl::updateTaskInfo},
        {MSG_LOCAL_TASKINFO, &MainUICtrl::updateTaskInfo},
        {MSG_RESP_TASKGAIN::kId, &MainUICtrl::updateTaskInfo},
        {MSG_LOCAL_POP_BULLETIN, &MainUICtrl::openPopBulletinDlg},
        {MSG_RESP_NEWEMAILNOTICE::kId, &MainUICtrl::updateNewEmailComeIcon},
        {MSG_LOCAL_BUILDINFO, &MainUICtrl::updateQueueString},
        {MSG_LOCAL_BUILDQUEUE_CHANGED, &MainUICtrl::updateQueueString},
        {MSG_LOCAL_BUILD_CREATED, &MainUICtrl::updateNoBuildNumTip},
        {MSG_LOCAL_EMAIL_CHANGED, &MainUICtrl::updateNoReadEmailTip},
        {MSG_LOCAL_SIGNIN_INFO, &MainUICtrl::recountActivities},
        {MSG_RESP_GAINLOTTERY::kId, &MainUICtrl::recountActivities},
    };
    for (const auto& [id, refresh] : kRefreshes) observeMessage(id, this, refresh);
    // No ids are given for these, as the parameter type of each handler names the record it wants.
    observeRecords(this, &MainUICtrl::onRespOperateConsortiabro, &MainUICtrl::updateOnlineAward,
                   &MainUICtrl::updateGetOnlineAward, &MainUICtrl::onRespEctypestate);
    // These two get the raw message and read the record out of it themselves.
    observeMessage(MSG_LOCAL_ACCOUNT_BIND_RESULT, {this, &MainUICtrl::onRecvAccountBindResult});
    observeMessage(MSG_LOCAL_ACCOUNT_CHANGE_RESULT, {this, &MainUICtrl::onRecvAccountChangeResult});
}

void MainUICtrl::updateTaskInfo() {
    controls().quests->setTip(claimableRewards(playerState().getPlayerTaskInfo(), TaskUI_GetCurPoints()));
}

void MainUICtrl::updateNoBuildNumTip() { controls().build->setTip(buildableKinds(playerState().GetBulidInfoCtrl())); }

// Without loaded mail data this only sends a request and leaves the tip as it was; a later call
// sets it. Otherwise mails and reports are added up, so 3 unread mails and 2 unread reports give a
// tip of 5.
void MainUICtrl::updateNoReadEmailTip() {
    FriendInfoCtrl& mailbox = playerState().GetFriendInfoCtrl();
    if (!mailbox.bEmailGetData()) return mailbox.RequestEmailPage();
    controls().mail->setTip(unreadAmong(mailbox.GetAllEmailList()) + unreadAmong(mailbox.GetAllReport()));
}

void MainUICtrl::updateNewEmailComeIcon() {
    AudioPlayer::getInstance()->play(Sound::NewMail);
    // The clearing has to come before the message below. That message leads to
    // updateNoReadEmailTip(), which would count the old list again if it still passed as loaded.
    playerState().GetFriendInfoCtrl().ClearEmailData();
    PlayerInfoCtrl::SendClientMessage(MSG_LOCAL_EMAIL_CHANGED);
}

// The label shows queues in use over the limit. With 1/2 it has the normal colour, and with 2/2 it
// turns red because no queue is free.
void MainUICtrl::updateQueueString() {
    const TechInfoCtrl& technologies = playerState().GetTechInfoCtrl();
    const int used = technologies.getCurBuildQueue(), most = technologies.getMaxBuildQueue();
    setQueueString(concat(used, '/', most));
    controls().queue->setLabelColor(used < most ? palette::kFigure : kQueuesBusyColor);
}

void MainUICtrl::setQueueString(std::string_view text) { controls().queue->setLabel(text); }

// Both playing states count as fighting. The picture and its position must change together, and
// the ring is shown only when no fight is on.
void MainUICtrl::updateAttackBtnStatus(InstanceState state) {
    const bool fighting = state == InstanceState::Playing || state == InstanceState::StillPlaying;
    const HudControls& hud = controls();
    hud.battleIcon->setFrame(QylUtils::createIconSprite(fighting ? "icon_battle.png" : "icon_attack.png"));
    hud.battleIcon->setPosition(fighting ? kFightingIconPlace : kAttackIconPlace);
    hud.battleRing->setVisible(!fighting);
}

void MainUICtrl::onRespEctypestate(const MSG_RESP_ECTYPESTATE& instance) { updateAttackBtnStatus(instance.state); }

void MainUICtrl::openPopBulletinDlg() {
    if (canSignIn()) DaySignBonusUI_Show();
}

void MainUICtrl::onRespOperateConsortiabro(const MSG_RESP_OPERATECONSORTIABRO& notice) {
    using Operation = MSG_RESP_OPERATECONSORTIABRO::Operation;
    if (notice.operation == Operation::Joined) toast("CorpsText37");
    if (notice.operation == Operation::JobChanged) toast("CorpsText38");
    if (notice.operation == Operation::Left) {
        toast("CorpsText36");
        // Leaving the corps closes the current dialog if it is a corps one. The test is a range
        // over the dialog types, inclusive at both ends, so it depends on the order in which they
        // are declared.
        if (currentDialogType >= DLG_SCorpsUI && currentDialogType <= DLG_SCorpsEventsUI) closeDialog();
    }
}

// Stores the status and recounts everything the activities button stands for: 2 draws, an open
// sign-in and an award that is due give 4. Limiting the draws at 0 keeps a negative number from
// cancelling out the other two.
void MainUICtrl::updateLckyBtnTips(int awardStatus) {
    onlineAwardStatus = awardStatus;
    const int draws = std::clamp(playerState().getAvableLuckyDrawTimes(), 0, INT16_MAX);
    controls().activities->setTip(draws + canSignIn() + (awardStatus == kAwardDue));
}

// Works out the award status from the stored seconds and the clock instead of trusting the last
// status, so that a change in draws or sign-in also brings the award up to date.
void MainUICtrl::recountActivities() {
    if (onlineAwardSeconds < 0) return updateLckyBtnTips(kNoAwardLeft);
    updateLckyBtnTips(onlineAwardSecondsLeft() < 1 ? kAwardDue : kAwardAwaited);
}

// Subtracts the time passed since the server's answer and drops the fraction. With 60 seconds
// received and 15.4 passed, 44.6 becomes 44. Dropping goes towards zero, so the result turns
// negative only a full second after the end.
int64_t MainUICtrl::onlineAwardSecondsLeft() const {
    return (std::chrono::seconds(onlineAwardSeconds) - (clock::now() - onlineAwardTime)) / std::chrono::seconds(1);
}

// A new answer replaces the running countdown, hence the unschedule() first. Seconds of -1 mean
// that no award is left, 0 means one is due now, and only a positive number starts the timer.
void MainUICtrl::updateOnlineAward(const MSG_RESP_ONLINEAWARD& award) {
    unschedule(&MainUICtrl::updateOnlineTime);
    // The unary plus yields a plain int, since std::max needs both arguments to have one type.
    onlineAwardSeconds = award.awardId == MSG_RESP_ONLINEAWARD::kNoneLeft ? -1 : std::max(0, +award.remainingSeconds);
    onlineAwardTime = clock::now();
    if (onlineAwardSeconds <= 0) return updateLckyBtnTips(onlineAwardSeconds < 0 ? kNoAwardLeft : kAwardDue);
    updateLckyBtnTips(kAwardAwaited);
    schedule(&MainUICtrl::updateOnlineTime, 1);
}

// Runs once a second but counts nothing itself: the time left comes from the clock, so late or
// skipped ticks do no harm. While the activities button is hidden the timer keeps running, and the
// award is marked due on the first tick after it is visible again.
void MainUICtrl::updateOnlineTime(float) {
    if (!controls().activities->isVisible() || onlineAwardSecondsLeft() >= 0) return;
    unschedule(&MainUICtrl::updateOnlineTime);
    updateLckyBtnTips(kAwardDue);
}

// A failed claim changes nothing. After a successful one the tip is updated at once, and the
// answer to the new request then sets the exact time through updateOnlineAward().
void MainUICtrl::updateGetOnlineAward(const MSG_RESP_GETONLINEAWARD& claim) {
    if (claim.result != 0) return;
    net().sendMsgWithMsgId(MSG_REQUEST_ONLINEAWARD::kId);
    updateLckyBtnTips(claim.itemId == MSG_RESP_ONLINEAWARD::kNoneLeft ? kNoAwardLeft : kAwardAwaited);
}

void MainUICtrl::onRecvAccountBindResult(const SMessage& message) {
    log::info("onRecvAccountBindResult()");
    const auto binding = message.read<CLIENT_ACCOUNT_BIND_RESULT>();
    if (!binding) return;
    if (binding->result != CLIENT_ACCOUNT_BIND_RESULT::kBound) {
        log::info("onRecvAccountBindResult() Error");
        // The text is copied into a member because showBindError() runs later, when the message
        // may be gone.
        bindErrorText = binding->message.view();
        return scheduleOnce(&MainUICtrl::showBindError, kNextFrame);
    }
    log::info("onRecvAccountBindResult() OK");
    // The account counts as bound from here on, though the message and the closing of the screens
    // follow a frame later.
    playerState().getPlayerInfo().isAccountBound = true;
    scheduleOnce(&MainUICtrl::showBindSuccess, kNextFrame);
}

void MainUICtrl::showBindError(float) { Alert::getInstance()->show(bindErrorText); }

void MainUICtrl::showBindSuccess(float) {
    toast("SettingText26");
    SignUpUI::destroyUI();
    BindUI::destroyUI();
}

// The flag is cleared first, so it is reset even when the message cannot be read. A result that is
// neither a failure nor a sign-in has no further effect.
void MainUICtrl::onRecvAccountChangeResult(const SMessage& message) {
    using Result = CLIENT_ACCOUNT_CHANGE_RESULT::Result;
    s_bIsChangeAccount = false;
    const auto change = message.read<CLIENT_ACCOUNT_CHANGE_RESULT>();
    if (!change) return;
    if (change->result == Result::Failed) scheduleOnce(&MainUICtrl::showChangeAccountError, kNextFrame);
    if (change->result == Result::SignedIn) {
        // A copy of its own, so that changeAccount() can use it after the message is gone.
        changeAccountResult = std::make_shared<CLIENT_ACCOUNT_CHANGE_RESULT>(*change);
        scheduleOnce(&MainUICtrl::changeAccount, kNextFrame);
    }
}

void MainUICtrl::showChangeAccountError(float) { toast("SettingText27"); }

// Needs the result stored by onRecvAccountChangeResult(). The order matters: the screens, guide
// and dialogs go first, then the network thread is closed, and only after that is the old player
// data released.
void MainUICtrl::changeAccount(float) {
    // Taking the result out leaves the member null, while the local pointer keeps it alive to the
    // last line.
    const auto account = std::exchange(changeAccountResult, nullptr);
    BindUI::destroyUI();
    SignUpUI::destroyUI();
    SGuideUI::Clear();
    resetUIData();
    net().closeNetworkThread();

    MainViewCtrl* view = MainViewCtrl::shareMainViewCtrl();
    view->enterBackGround();
    spriteFrames().addSheet("loading.plist");
    view->setUpdateCheck(false);
    PlayerInfoCtrl::releasePlayerInfoCtrl();
    // playerState() is fetched anew after the release, so no reference obtained before it may be
    // used here. The message functions are set up before the new account is filled in.
    playerState().initMesageFunc();
    view->showLoading(false);
    playerState().SetPlayerInfo(account->accountId, account->accountName.view(), account->sessionToken.view());
}
