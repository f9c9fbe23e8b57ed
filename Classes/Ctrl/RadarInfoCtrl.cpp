/*
 * Collects scanned zones and moving fleets for the radar in a single shared object made on first
 * use. Answers are appended to the lists, and each notification carries the index of the first new
 * entry, so a screen can add just those. Fleet lists are emptied before they are asked for again.
 */
#include "Ctrl/RadarInfoCtrl.h"

#include "Ctrl/PlayerInfoCtrl.h"
#include "Net/Requests/GalaxyRequests.h"

namespace {

engine::Ref<RadarInfoCtrl>& instance() { return engine::service<engine::Ref<RadarInfoCtrl>>(); }

}  // namespace

RadarInfoCtrl& RadarInfoCtrl::shareRadarInfoCtrl() {
    if (!instance()) {
        instance() = engine::make<RadarInfoCtrl>();
        instance()->Init();
    }
    return *instance();
}

void RadarInfoCtrl::releaseRadarInfoCtrl() {
    // The shared reference is emptied first, so a call that comes after this gets a new object
    // while the old one lives out the frame.
    if (instance()) engine::pooled(std::exchange(instance(), nullptr))->ClearMsg();
}

void RadarInfoCtrl::Init() {
    using Self = RadarInfoCtrl;
    subscribe(this, &Self::do_MSG_RESP_MAPZONE_BY_RADAR, &Self::do_MSG_RESP_JUMPSHIPTEAMINFO,
              &Self::do_MSG_FIGHTGALAXYBEGIN, &Self::do_MSG_FIGHTGALAXYOVER, &Self::do_MSG_RESP_JUMPSHIPTEAMNOTICE,
              &Self::do_MSG_RESP_MAPBLOCK, &Self::do_MSG_RESP_CANCELJUMPSHIPTEAM);
}

void RadarInfoCtrl::clear() {
    clearMapAreaInfoVector();
    clearJumpShipTeamInfoVector();
}

void RadarInfoCtrl::reRequestJumpShipTeamInfoDatas() {
    if (!enabled_) return;
    // Answers only append, so without this every fleet still under way would be listed twice.
    // While disabled, the old list stays too.
    movements_.clear();
    GalaxyRequests::get_MSG_REQUEST_JUMPSHIPTEAMINFO();
}

void RadarInfoCtrl::notifyRadarInfoUpdateMessage(ClientNotification id, size_t firstNewIndex) {
    PlayerInfoCtrl::SendClientMessage(id, bytesOf(CLIENT_UPDATE_RADAR_INFO{static_cast<int32_t>(firstNewIndex)}));
}

void RadarInfoCtrl::do_MSG_RESP_MAPZONE_BY_RADAR(const MSG_RESP_MAPZONE_BY_RADAR& scan,
                                                 std::span<const MSG_RESP_MAPZONE_TMP> zones) {
    if (!enabled_) return;
    // A scan comes in parts. If the first brings 10 zones and the second 5, the notifications
    // carry 0 and then 10.
    if (scan.part == scan.kFirstOfScan) zones_.clear();
    const size_t known = zones_.size();
    zones_.insert(zones_.end(), zones.begin(), zones.end());
    notifyRadarInfoUpdateMessage(MSG_LOCAL_RADAR_ZONE, known);
}

void RadarInfoCtrl::do_MSG_RESP_JUMPSHIPTEAMINFO(const MSG_RESP_JUMPSHIPTEAMINFO&,
                                                 std::span<const MSG_RESP_JUMPSHIPTEAMINFO_TEMP> movements) {
    if (!enabled_) return;
    const size_t known = movements_.size();
    // Each fleet gets the time of its arrival here, from which its remaining seconds are counted.
    for (const auto& movement : movements) movements_.push_back({movement, engine::clock::now()});
    notifyRadarInfoUpdateMessage(MSG_LOCAL_RADAR_FLEETS, known);
}

// Turns a known fleet round in place, without a notification. A trip from galaxy 5 to 9 becomes
// one to 5, with remaining and total time both set to the return time, so its progress starts from
// nothing.
void RadarInfoCtrl::do_MSG_RESP_CANCELJUMPSHIPTEAM(const MSG_RESP_CANCELJUMPSHIPTEAM& recall) {
    const auto found =
        std::ranges::find_if(movements_, [&](const auto& each) { return each.fleetId == recall.fleetId; });
    if (found == movements_.end()) return;
    found->storedAt = engine::clock::now();
    found->ownerAccountId = playerState().getGuid();
    found->ownerName = playerState().getRegetstName();
    found->remainingSeconds = found->totalSeconds = recall.returnSeconds;
    found->toGalaxyId = found->fromGalaxyId;
}
