/*
 * Lists the fleets of one radar tab, each in a row of its own. requestFleetList() and
 * onRecvFleetList() both lead to setupFleetList(), which lets radarRecallRule() pick the movements
 * that belong to the tab and makes a row of each. A row looks up the other owner's name, sends
 * recalls and reports its end through callbacks set by addItem(). Removal and fetching are put off
 * until visit(), which takes out the rows in expired_ and has the radar request its movements
 * again. enter() has to run first, since it finds the list control.
 */
#include "UI/Galaxy/RadarFleetList.h"

#include <algorithm>
#include <chrono>
#include <cstdint>

#include "Common/LocalizedString.h"
#include "Common/QylUtils.h"
#include "Common/Widgets/Markup.h"
#include "Common/Widgets/SScale9ButtonList.h"
#include "Common/Widgets/Scale9ProgressBar.h"
#include "Common/Widgets/SimpleHtmlParser.h"
#include "Ctrl/PlayerInfoCtrl.h"
#include "Net/NetCtrl.h"
#include "Net/Records/Social.h"
#include "UI/Galaxy/JumpFleetInfoViewer.h"
#include "UI/Galaxy/RadarFrame.h"
#include "UI/Galaxy/RadarScanPage.h"
#include "engine/text/Label.h"

using namespace engine;

namespace {

constexpr float kTick = 1, kExpiryDelay = 0.5f;
constexpr int kNobody = -1;

bool isUnderWay(const MSG_RESP_JUMPSHIPTEAMINFO_TEMP& movement) { return movement.remainingSeconds > 0; }

/// The galaxy at the other end, whose owner the row names: a fleet coming in names where it comes from.
int otherEndOf(const MSG_RESP_JUMPSHIPTEAMINFO_TEMP& movement) {
    const bool comesIn = movement.kind == MovementKind::Hostile || movement.kind == MovementKind::Allied;
    return comesIn ? movement.fromGalaxyId : movement.toGalaxyId;
}

}  // namespace

// No value means that the tab does not list the movement; otherwise the value tells whether it may
// be recalled. With the home at 7, an own fleet flying from 7 to 12 gives true on the Mine tab,
// one flying from 12 to 7 gives false, and with no seconds left neither is listed there.
std::optional<bool> radarRecallRule(const MSG_RESP_JUMPSHIPTEAMINFO_TEMP& movement, int tab, int homeGalaxyId) {
    const bool underWay = isUnderWay(movement);
    switch (static_cast<FleetTab>(tab)) {
        case FleetTab::Mine:
            if (movement.kind != MovementKind::Own || !underWay) return std::nullopt;
            return movement.toGalaxyId != movement.fromGalaxyId && movement.toGalaxyId != homeGalaxyId;
        case FleetTab::Enemy:
            if (movement.kind != MovementKind::Hostile || !underWay) return std::nullopt;
            return false;
        case FleetTab::Corps:
            if (movement.kind != MovementKind::Allied || !underWay) return std::nullopt;
            return false;
        case FleetTab::Battle:
            // Battles and stationed fleets have arrived, so here time left rules a movement out.
            if (movement.kind != MovementKind::Battle || underWay) return std::nullopt;
            return false;
        case FleetTab::Sent:
            if (movement.kind != MovementKind::Stationed || underWay) return std::nullopt;
            return movement.toGalaxyId != homeGalaxyId;
    }
    return std::nullopt;
}

std::string_view radarActionKey(MovementKind kind, bool recallable) {
    switch (kind) {
        case MovementKind::Own:
            return recallable ? "RadarText1" : "RadarText2";
        case MovementKind::Hostile:
            return "RadarText3";
        case MovementKind::Allied:
            return "RadarText4";
        case MovementKind::Battle:
            return "RadarText5";
        case MovementKind::Stationed:
            return "RadarText6";
    }
    return "RadarText2";
}

// The link carries its target: a place of (12, 34) gives GotoPos:12,34, with fractions cut off.
std::string radarRowMarkup(std::string_view action, Point place, std::string_view ownerName) {
    // A player's name is only ever text, whatever it holds.
    return formatText("<font size='20' color='#00F6F7'>%s</font><a href='%s:%d,%d'><font size='20'>%s</font></a>",
                      escapeMarkup(action), "GotoPos", static_cast<int>(place.x), static_cast<int>(place.y),
                      escapeMarkup(ownerName));
}

// A row

RadarFleetItem::RadarFleetItem() : SScale9ButtonItemBase("RadarFleetItem.xml") { setContentSize(kSize); }

RadarFleetItem::~RadarFleetItem() = default;

RadarFleetItem* RadarFleetItem::create(const MSG_RESP_JUMPSHIPTEAMINFO_TEMP& movement, int elapsed, bool recallable) {
    auto* row = engine::create<RadarFleetItem>();
    row->initWithData(movement, elapsed, recallable);
    return row;
}

void RadarFleetItem::initWithData(const MSG_RESP_JUMPSHIPTEAMINFO_TEMP& movement, int elapsed, bool recallable) {
    // A row that is recalled comes through here a second time; its old timers could count the new
    // time down too fast or remove the row early.
    stopCountDownTime();
    movement_ = movement;
    recallable_ = recallable;
    ownerName_ = movement.ownerName.str();
    // A record stored 12 seconds ago with 30 left starts at 18. An elapsed time below zero, as
    // after the clock was set back, counts as none.
    movement_.remainingSeconds -= std::max(elapsed, 0);
    if (movement_.fleetId >= 0) {
        net().get_MSG_REQUEST_SHIPTEAMINFO(int{movement_.fromMapBlock}, int{movement_.fromGalaxyId},
                                           int{movement_.fleetId});
    }
    startCountDownTime();
    setDataDirty();
}

bool RadarFleetItem::initLayout() {
    if (!SScale9ButtonItemBase::initLayout()) return false;
    time_ = control<Label>("4");
    text_ = control<SimpleHtmlParser>("3");
    text_->setHrefTouchCoustomSize(-1, static_cast<int>(text_->contentSize().height));
    bar_ = control<Scale9ProgressBar>("5");
    recall_ = control<SScale9Button>("1");
    recall_->setTapFunc({this, &RadarFleetItem::onRecallBtnClicked});
    onTap("2", &RadarFleetItem::onCheckBtnClicked);
    time_->setVisible(countsDown());
    control("6")->setVisible(countsDown());
    bar_->setVisible(countsDown());
    showRecallButton();

    // Rows whose record brings an owner's account already have the name from initWithData(); the
    // rest show a fixed text or ask for it.
    lookedUpGalaxy_ = otherEndOf(movement_);
    if (movement_.otherParty == movement_.kNotAPlayer) {
        ownerName_ = LocalizedString("StarText34");
    } else if (movement_.ownerAccountId == kNobody) {
        askOwnerName();
    }
    return true;
}

void RadarFleetItem::askOwnerName() {
    // Drops the observer of an earlier call, so that asking again leaves just one. The galaxy is
    // the only search key given, and onRevUserinfo() matches the answer by it.
    ignoreMessage(this, MSG_RESP_USERINFO::kId);
    observeRecords(this, &RadarFleetItem::onRevUserinfo);
    net().get_MSG_REQUEST_USERINFO(kNobody, lookedUpGalaxy_, kNobody, int64_t{kNobody}, "");
}

void RadarFleetItem::updateData() {
    if (text_) {
        const std::string action = LocalizedString(radarActionKey(movement_.kind, recallable_));
        text_->setString(radarRowMarkup(action, RadarUI_GalaxyIDToCoordinate(lookedUpGalaxy_), ownerName_));
    }
    showTime();
    showRecallButton();
}

void RadarFleetItem::showTime() {
    if (time_) time_->setText(QylUtils::GetTimeFormatP(std::max(movement_.remainingSeconds, 0)));
    if (!bar_) return;
    bar_->setMaxValue(movement_.totalSeconds);
    // The server's seconds may be anything; their difference must not overflow.
    const int64_t flown = int64_t{movement_.totalSeconds} - movement_.remainingSeconds;
    // With 120 seconds in all and 45 left, the bar stands at 75.
    bar_->setValue(static_cast<int>(std::clamp<int64_t>(flown, INT32_MIN, INT32_MAX)));
    bar_->UpdateBar();
}

void RadarFleetItem::showRecallButton() {
    if (!recall_) return;
    recall_->Enabled(recallable_);
    recall_->setTouchEnabled(recallable_);
}

void RadarFleetItem::startCountDownTime() {
    if (movement_.remainingSeconds > 0) {
        schedule(&RadarFleetItem::updateTimeLab, kTick);
    } else if (countsDown()) {
        // It arrived while the record waited: it leaves as if its countdown had just ended.
        movement_.remainingSeconds = 0;
        // create() gets here before addItem() has set the timeout callback; the delay lets that
        // happen first.
        scheduleOnce(&RadarFleetItem::onJumpComplete, kExpiryDelay);
    }
}

void RadarFleetItem::stopCountDownTime() {
    unschedule(&RadarFleetItem::updateTimeLab);
    unschedule(&RadarFleetItem::onJumpComplete);
}

// With 3 seconds left it takes three ticks to reach zero, and the row reports its end half a
// second later. The tick unschedules itself, so the expiry is scheduled once.
void RadarFleetItem::updateTimeLab(float) {
    if (movement_.remainingSeconds > 0) --movement_.remainingSeconds;
    if (movement_.remainingSeconds < 1) {
        movement_.remainingSeconds = 0;
        unschedule(&RadarFleetItem::updateTimeLab);
        scheduleOnce(&RadarFleetItem::onJumpComplete, kExpiryDelay);
    }
    showTime();
}

void RadarFleetItem::onJumpComplete(float) { timeout_(this); }

void RadarFleetItem::onRecallBtnClicked() {
    if (movement_.fleetId < 0) return;
    // After either request the row waits for the same record, which turns it into the way home.
    // The list is told at once, before the answer.
    observeRecords(this, &RadarFleetItem::onRespCancelJump);
    if (movement_.kind == MovementKind::Stationed) {
        net().get_MSG_REQUEST_SHIPTEAMGOHOME(int{playerState().getPlayerRoleInfo().homeMapBlock},
                                             int{movement_.fleetId});
    } else {
        net().get_MSG_REQUEST_CANCELJUMPSHIPTEAM(int{movement_.fleetId});
    }
    recalled_(this);
}

void RadarFleetItem::onRespCancelJump(const MSG_RESP_CANCELJUMPSHIPTEAM& answer) {
    if (answer.fleetId != movement_.fleetId) return;
    ignoreMessage(this, MSG_RESP_CANCELJUMPSHIPTEAM::kId);
    MSG_RESP_JUMPSHIPTEAMINFO_TEMP back = movement_;
    // Equal times start the bar empty: with 90 seconds to return, 90 - 90 gives 0.
    back.remainingSeconds = back.totalSeconds = answer.returnSeconds;
    // This copies the old record's owner into the row, so the player's own name and account go in
    // afterward. Passing false keeps a returning fleet from being recalled again.
    initWithData(back, 0, false);
    movement_.ownerAccountId = static_cast<int64_t>(playerState().getVunId());
    ownerName_ = playerState().getRegetstName();
    lookedUpGalaxy_ = movement_.toGalaxyId;
    if (movement_.ownerAccountId == kNobody) askOwnerName();
}

void RadarFleetItem::onRevUserinfo(const MSG_RESP_USERINFO& answer) {
    // A row also hears the profiles that others asked for, so the galaxy tells which one answers
    // its own question.
    if (answer.galaxyId != lookedUpGalaxy_) return;
    ignoreMessage(this, MSG_RESP_USERINFO::kId);
    movement_.ownerAccountId = answer.accountId;
    ownerName_ = answer.playerId == kNobody ? LocalizedString("StarText34") : answer.name.str();
    setDataDirty();
}

void RadarFleetItem::onCheckBtnClicked() {
    if (movement_.fleetId >= 0) {
        RadarUI_ViewJumpArmadaInfo(movement_.fleetId, movement_.kind, std::max(movement_.remainingSeconds, 0));
    }
}

void RadarFleetItem::onExit() {
    unschedule(&RadarFleetItem::onJumpComplete);
    ignoreMessage(this, MSG_RESP_CANCELJUMPSHIPTEAM::kId);
    ignoreMessage(this, MSG_RESP_USERINFO::kId);
    SScale9ButtonItemBase::onExit();
}

// The list

void RadarFleetList::enter() {
    reRequests_ = false;
    list_ = dynamic_cast<SScale9ButtonList*>(rootControl());
    clearList();
    registerNetMessage(MSG_LOCAL_RADAR_FLEETS, {this, &RadarFleetList::onRecvFleetList});
    observeMessage(MSG_RESP_CANCELJUMPSHIPTEAM::kId, this, &RadarFleetList::onRecvCancelJumpShipTeam);
}

void RadarFleetList::exit() {
    unregisterNetMessage(MSG_LOCAL_RADAR_FLEETS);
    unregisterNetMessage(MSG_RESP_CANCELJUMPSHIPTEAM::kId);
    clearList();
    tab_ = TabWidget::kNone;
    // A recall made since the last visit() still gets its request here, as the page may not be
    // visited again.
    if (std::exchange(reRequests_, false)) radar().reRequestJumpShipTeamInfoDatas();
}

void RadarFleetList::requestFleetList(int tab) {
    tab_ = tab;
    clearList();
    setupFleetList(0);
}

RadarFleetItem* RadarFleetList::rowOf(int fleetId) const {
    const auto found = rows_.find(fleetId);
    return found != rows_.end() ? found->second.get() : nullptr;
}

void RadarFleetList::onRecvFleetList(const SMessage& message) {
    const auto update = message.read<CLIENT_UPDATE_RADAR_INFO>();
    // An index of 5 appends the movements from the sixth on, 0 builds the list anew, and a
    // negative one or an unreadable message changes nothing.
    if (update && update->firstNewIndex >= 0) setupFleetList(static_cast<size_t>(update->firstNewIndex));
}

void RadarFleetList::setupFleetList(size_t firstNewIndex) {
    if (firstNewIndex == 0) clearList();
    const int home = playerState().getPlayerRoleInfo().homeGalaxyId;
    const auto& movements = radar().getJumpShipTeamInfoVector();
    for (size_t i = firstNewIndex; i < movements.size(); ++i) {
        const MSG_RESP_JUMPSHIPTEAMINFO_TEMP_EX movement = movements[i];
        if (rows_.contains(movement.fleetId)) break;  // listed already, and so is what follows
        const auto recallable = radarRecallRule(movement, tab_, home);
        // This asks whether there is a value, not what it is: a movement that is listed but cannot
        // be recalled holds false and goes on.
        if (!recallable) continue;
        if (!addItem(movement, *recallable) && tab_ <= static_cast<int>(FleetTab::Corps)) {
            radar().reRequestJumpShipTeamInfoDatas();  // empties the movements
            break;
        }
    }
}

RadarFleetItem* RadarFleetList::addItem(const MSG_RESP_JUMPSHIPTEAMINFO_TEMP_EX& movement, bool recallable) {
    if (!list_) return nullptr;
    int elapsed = 0;
    if (isUnderWay(movement)) {
        // In the clock's whole seconds: a second that has begun since the record came counts.
        const auto wholeSeconds = [](clock::TimePoint time) {
            return std::chrono::floor<std::chrono::seconds>(time).time_since_epoch().count();
        };
        // Stored at 10.9 and read at 12.1, a record is 12 - 10 = 2 seconds old, though only 1.2
        // have passed.
        elapsed = static_cast<int>(wholeSeconds(clock::now()) - wholeSeconds(movement.storedAt));
    }
    // Battles and stationed fleets are listed without time left; any other kind has to be under
    // way.
    if (!isUnderWay(movement) && movement.kind != MovementKind::Battle && movement.kind != MovementKind::Stationed) {
        return nullptr;
    }
    RadarFleetItem* row = RadarFleetItem::create(movement, elapsed, recallable);
    list_->addButton(row, true);
    row->setTimeoutCallback({this, &RadarFleetList::onJumpTimeout});
    row->setRecallCallback({this, &RadarFleetList::onRecallShipteam});
    row->setTag(movement.fleetId);
    // The key by which setupFleetList() notices a fleet listed before and visit() drops an expired
    // row.
    rows_[movement.fleetId] = row;
    return row;
}

// The three containers name the same rows and are emptied together; a row left in expired_ would
// later be removed from a list that no longer has it.
void RadarFleetList::clearList() {
    if (list_ && !list_->buttons().empty()) list_->removeAllButton();
    rows_.clear();
    expired_.clear();
}

void RadarFleetList::onRecallShipteam(RadarFleetItem*) {
    // On the other tabs the row turns itself into the return trip when the answer comes, so no new
    // request is noted.
    if (tab_ == static_cast<int>(FleetTab::Sent)) reRequests_ = true;
}

void RadarFleetList::visit() {
    if (!expired_.empty()) {
        while (!expired_.empty()) {
            // Holds the row while expired_, rows_ and the list let go of it; its fleet id is read
            // in between.
            const Ref<RadarFleetItem> row = expired_.back();
            expired_.pop_back();
            rows_.erase(row->fleetId());
            if (list_) list_->removeButton(row);
        }
        if (list_) list_->UpdateAllButtonShowItemPos();
        radar().reRequestJumpShipTeamInfoDatas();
    }
    if (reRequests_ && tab_ == static_cast<int>(FleetTab::Sent)) {
        reRequests_ = false;
        radar().reRequestJumpShipTeamInfoDatas();
    }
}
