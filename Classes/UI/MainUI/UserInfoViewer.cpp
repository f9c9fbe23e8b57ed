/*
 * Asks the server for a profile and fills the box when the answer comes. UserInfoViewer_Show adds
 * the box to the HUD and sets one id, which sends the request; onRevUserinfo takes the matching
 * answer, starts two countdowns and picks the emblem. An instance's emblem may need a second
 * request, for its corps. The end of the peace countdown asks for the profile again, and onExit
 * stops the timers and observers.
 */
#include "UI/MainUI/UserInfoViewer.h"

#include "Common/AudioPlayer.h"
#include "Common/LocalizedString.h"
#include "Common/QylUtils.h"
#include "Common/Widgets/SScale9Button.h"
#include "Common/Widgets/ZOrder.h"
#include "Ctrl/PlayerInfoCtrl.h"
#include "Net/Messages.h"
#include "Net/NetCtrl.h"
#include "Net/Records/Corps.h"
#include "Net/Records/Social.h"
#include "UI/Corps/SOtherCorpsInfoDialog.h"
#include "UI/Galaxy/GalaxyCtrl.h"
#include "UI/MainUI/MainUICtrl.h"
#include "UI/Social/Portrait.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

namespace {

using Kind = MSG_RESP_USERINFO::Kind;

constexpr int kFlagLifeSeconds = 3 * 24 * 60 * 60;
constexpr engine::Color kOfflineColor{128, 128, 128}, kOnlineColor{0, 255, 0};

// A weak reference, so it does not keep a closed viewer alive.
engine::Weak<UserInfoViewer> openViewer;

void showImage(engine::Sprite& sprite, std::string_view name) { sprite.setFrame(QylUtils::createIconSprite(name)); }

std::string ownerName(const MSG_RESP_USERINFO& profile) {
    if (profile.kind == Kind::Instance) return LocalizedString("BattleTXT09");
    return profile.kind == Kind::Boss ? LocalizedString("Boss46") : profile.name.str();
}

}  // namespace

void UserInfoViewer_Show(int playerId, int galaxyId) {
    if (UserInfoViewer::current()) return;
    auto* viewer = engine::create<UserInfoViewer>();
    if (!viewer->init()) return;
    openViewer = viewer;
    AudioPlayer::getInstance()->play(Sound::Popup);
    // The viewer joins the HUD before its id is set, so that onEnter can observe the answer before
    // the request goes out. Player id 0 is valid; only a negative one falls back to the galaxy.
    MainUICtrl::shareMainUICtrl()->addChild(viewer, kViewerZOrder);
    playerId >= 0 ? viewer->setGuid(playerId) : viewer->setGalaxyID(galaxyId);
}

UserInfoViewer::UserInfoViewer() : SDialogBase("UserInfoViewer.xml", kBoxPriority) {}

// The parent is tested too, since a viewer taken off the HUD may still be held by someone, as
// onGRSBtnClicked does.
UserInfoViewer* UserInfoViewer::current() { return openViewer && openViewer->parent() ? openViewer.get() : nullptr; }

void UserInfoViewer::afterInit() {
    name_ = control<engine::Label>("3/1");
    level_ = control<engine::Label>("3/2");
    id_ = control<engine::Label>("3/3");
    corps_ = control<engine::Label>("3/4");
    position_ = control<engine::Label>("3/5");
    ranking_ = control<engine::Label>("3/6");
    peaceTime_ = control<engine::Label>("3/7");
    stationLevel_ = formatLabel("3/8");
    cityLevel_ = formatLabel("3/9");
    stagesIcon_ = control<engine::Sprite>("3/10/1");
    stagesPassed_ = formatLabel("3/11");
    rankIcon_ = control<engine::Sprite>("3/12/1");
    rank_ = formatLabel("3/13");
    picture_ = control<engine::Sprite>("3/14");
    status_ = control<engine::Sprite>("3/15");
    flag_ = control<engine::Sprite>("3/16");
    flagTime_ = control<engine::Label>("3/17");
    offlineTime_ = control<engine::Label>("3/18");
    corpsButton_ = control<SScale9Button>("5");

    // A format is not for reading while the answer is on its way.
    for (engine::Label* label : {stationLevel_, cityLevel_, stagesPassed_, rank_}) label->setText("");
    // The flag stays hidden until a profile brings a running flag time.
    flag_->setVisible(false);
    showImage(*flag_, "black_flag.png");
    onTap("4", &UserInfoViewer::onGRSBtnClicked);
    onTap("5", &UserInfoViewer::onViewCorpClicked);
    onTap("1/2/1", &UserInfoViewer::onDialogClose);
}

void UserInfoViewer::onEnter() {
    SDialogBase::onEnter();
    observeRecords(this, &UserInfoViewer::onRevUserinfo);
    observeMessage(MSG_LOCAL_PLAYER_FACE_CHANGED, this, &UserInfoViewer::onHeadPortraitChanged);
    peaceSeconds_ = 0;
}

void UserInfoViewer::onExit() {
    stopCountDownPeaceTime();
    stopCountDownFlagTime();
    ignoreAllMessages(this);
    SDialogBase::onExit();
}

void UserInfoViewer::setGuid(int playerId) {
    // Clearing first leaves just one id set, and that id decides in onRevUserinfo which answers
    // match.
    clearCacheData();
    playerId_ = playerId;
    requestUserinfo();
}

void UserInfoViewer::setGalaxyID(int galaxyId) {
    clearCacheData();
    galaxyId_ = galaxyId;
    requestUserinfo();
}

void UserInfoViewer::requestUserinfo() {
    if (playerId_ < 0 && galaxyId_ < 0) return;
    net().get_MSG_REQUEST_USERINFO(playerId_, galaxyId_, kNone, kNone, "");
}

void UserInfoViewer::onRevUserinfo(const MSG_RESP_USERINFO& profile) {
    // Other screens ask for profiles too.
    if (playerId_ >= 0 ? profile.playerId != playerId_ : profile.galaxyId != galaxyId_) return;
    // The id alone is not enough: the profile must also be of the Player kind.
    showsSelf_ = profile.kind == Kind::Player && profile.playerId == playerState().getGuid();
    corpsId_ = profile.corpsId;
    corpsButton_->Enabled(corpsId_ >= 0);
    galaxyX_ = profile.x;
    galaxyY_ = profile.y;

    name_->setText(ownerName(profile));
    // Levels count from 0 in the record and from 1 on screen.
    level_->setText(std::to_string(profile.level + 1));
    id_->setText(std::to_string(profile.playerId));
    corps_->setText(profile.corpsName.view());
    position_->setText(formatText("%d, %d", galaxyX_, galaxyY_));
    ranking_->setText(std::to_string(profile.ranking));

    const bool online = profile.offlineSeconds == 0;
    offlineTime_->setText(online ? LocalizedString("NewText34") : QylUtils::GetTimeFormat(profile.offlineSeconds));
    offlineTime_->setColor(online ? kOnlineColor : kOfflineColor);

    startCountDownPeaceTime(profile.peaceSeconds);
    // The record holds the time already passed, so the rest of three days is counted down: 86400
    // seconds gone leave 172800.
    profile.flagSeconds > 0 ? startCountDownFlagTime(kFlagLifeSeconds - profile.flagSeconds) : stopCountDownFlagTime();

    // The cast reads a byte of 255 as -1, which shows as 0.
    UpdateLabelFormat(stationLevel_, static_cast<int8_t>(profile.spaceStationLevel) + 1);
    UpdateLabelFormat(cityLevel_, static_cast<int8_t>(profile.cityLevel) + 1);
    UpdateLabelFormat(stagesPassed_, profile.stagesPassed);
    UpdateLabelFormat(rank_, static_cast<int8_t>(profile.rank) + 1);
    showImage(*stagesIcon_, "player_instance.png");
    showImage(*rankIcon_, "player_rank.png");
    showEmblem(profile);
}

void UserInfoViewer::showEmblem(const MSG_RESP_USERINFO& profile) {
    // A corps answer still awaited for an earlier profile must not replace the new emblem.
    ignoreMessage(this, MSG_RESP_CONSORTIAPROCLAIM::kId);
    if (profile.kind == Kind::Player) return showPicture(Portrait_GetPortrait(profile.portraitId, false));
    if (profile.kind != Kind::Instance) return showPicture(profile.kind == Kind::Boss ? "image_48.png" : "");
    if (corpsId_ < 0) return showPicture("instance_iconx.png");

    // A blank frame stands in until onRespCopsInfo brings the corps' flag.
    showPicture("NullFrame.png");
    observeRecords(this, &UserInfoViewer::onRespCopsInfo);
    net().get_MSG_REQUEST_CONSORTIAPROCLAIM(corpsId_);
}

void UserInfoViewer::showPicture(std::string_view image) {
    picture_->setVisible(!image.empty());
    if (!image.empty()) showImage(*picture_, image);
}

void UserInfoViewer::onRespCopsInfo(const MSG_RESP_CONSORTIAPROCLAIM& corps) {
    // Answers about another corps are passed over, and the observer stays until the right one
    // comes.
    if (corps.corpsId != corpsId_) return;
    ignoreMessage(this, MSG_RESP_CONSORTIAPROCLAIM::kId);
    showPicture(formatText("corp_%d.png", int{corps.flag}));
}

void UserInfoViewer::onHeadPortraitChanged() {
    const std::string image = Portrait_GetPortrait(playerState().getPlayerRoleInfo().portraitId, false);
    // Only the player's own profile follows the change, and an empty name keeps the present
    // picture.
    if (showsSelf_ && !image.empty()) showPicture(image);
}

void UserInfoViewer::onGRSBtnClicked() {
    // Closing removes the viewer from its parent, which could free it. This reference keeps it
    // alive until the coordinates are read below; clearCacheData leaves those as they are.
    const engine::Ref<UserInfoViewer> self = this;
    clearCacheData();
    onDialogClose();
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    hud->closeDialog();
    hud->switchView(MAINVIEW_Galaxy);
    GalaxyCtrl::sharedGalaxyCtrl()->goToGalaxy(galaxyX_, galaxyY_);
}

void UserInfoViewer::onViewCorpClicked() {
    // The copy is needed because closing may free the viewer, so no member is used after it.
    const int corpsId = corpsId_;
    if (corpsId < 0) return;
    onDialogClose();
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    hud->currentDialog ? hud->changeDialog(DLG_SOtherCorpsInfoDialog) : hud->showDialog(DLG_SOtherCorpsInfoDialog);
    if (auto* dialog = hud->currentDialogAs<SOtherCorpsInfoDialog>()) dialog->setInfo(corpsId);
}

// The sign picks the picture and the size sets the countdown: -60 counts like 60 but keeps the
// first status picture. The value is widened before abs, so even the lowest int has a positive
// counterpart.
void UserInfoViewer::startCountDownPeaceTime(int seconds) {
    stopCountDownPeaceTime();
    peaceSeconds_ = std::abs(int64_t{seconds});
    updatePeaceTimeDisp();
    if (peaceSeconds_ > 0) schedule(&UserInfoViewer::updatePeaceTimeDisp, 1);
    // This must follow the stop above, which sets the other picture.
    if (seconds > 0) showImage(*status_, "player_status2.png");
}

void UserInfoViewer::stopCountDownPeaceTime() {
    unschedule(&UserInfoViewer::updatePeaceTimeDisp);
    showImage(*status_, "player_status1.png");
}

void UserInfoViewer::updatePeaceTimeDisp(float) {
    // Only a countdown that reaches 0 asks again. A start at 0 goes to -1 and is cut to 0 without
    // a request, so an answer with no time left causes no endless round of requests. The first
    // call comes at once, so 10 shows as 9.
    if (--peaceSeconds_ == 0) requestUserinfo();
    if (peaceSeconds_ < 1) {
        peaceSeconds_ = 0;
        stopCountDownPeaceTime();
    }
    peaceTime_->setText(QylUtils::GetTimeFormat(peaceSeconds_));
}

void UserInfoViewer::startCountDownFlagTime(int seconds) {
    stopCountDownFlagTime();
    flagSeconds_ = seconds;
    // The update comes before the flag is shown because it may end the countdown. A start of 1 or
    // less, as for a flag older than three days, becomes 0 and leaves the flag hidden.
    updateFlagTimeDisp();
    if (flagSeconds_ < 1) return;
    flag_->setVisible(true);
    flagTime_->setVisible(true);
    schedule(&UserInfoViewer::updateFlagTimeDisp, 1);
}

void UserInfoViewer::stopCountDownFlagTime() {
    unschedule(&UserInfoViewer::updateFlagTimeDisp);
    flag_->setVisible(false);
    flagTime_->setVisible(false);
}

// Unlike the peace countdown, its end just hides the flag and sends no request.
void UserInfoViewer::updateFlagTimeDisp(float) {
    flagSeconds_ = std::max<int64_t>(flagSeconds_ - 1, 0);
    if (flagSeconds_ == 0) stopCountDownFlagTime();
    flagTime_->setText(QylUtils::GetTimeFormat(flagSeconds_));
}
