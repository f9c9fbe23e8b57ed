/*
 * Turns the server's answers about fights and ship repair into local state that is read through
 * getters. A repair is held as a start time and a pace, so its progress follows from the clock,
 * and repairFrom() rebuilds it when an answer changes it. A fight result feeds three separate
 * things: the fight count for the rating prompt, the commanders' experience, and the flag for a
 * fight at the shown planet. Init() must run first, as it subscribes the handlers.
 */
#include "Ctrl/FrightInfoCtrl.h"

#include "Ctrl/Arithmetic.h"
#include "Ctrl/GalaxyMapCtrl.h"
#include "Ctrl/PlayerInfoCtrl.h"
#include "Net/Records/Buildings.h"
#include "SourceCtrl/SourceCtrl.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Settings.h"
#include "engine/core/Strings.h"

namespace {

// A repair without ships gets a pace of 0 instead of a division by zero, so test the pace before
// dividing by it. 5 ships in 60 seconds give 12 seconds a ship.
FrightInfoCtrl::Repair repairFrom(int64_t start, int designId, int ships, int seconds) {
    return {start, designId, ships, seconds, ships > 0 ? static_cast<float>(seconds) / static_cast<float>(ships) : 0};
}

bool isShown(int galaxyId) { return galaxyId == galaxyMap().shownGalaxy().galaxyId; }

/// The count lives in the settings alone, so it is always that of the account which is signed in.
std::string ratingKey() { return engine::concat("WaitToAppraised_", playerState().getVunId()); }

int experienceToLeave(int commanderLevel) {
    constexpr int kExperienceRow = 1, kLastLevel = 48;
    if (commanderLevel > kLastLevel) return 0;
    return tables().FindPropertyMap(Table::Commander, kExperienceRow, commanderLevel).integer("Exp");
}

}  // namespace

void FrightInfoCtrl::Init() {
    using Self = FrightInfoCtrl;
    subscribe(
        this, &Self::do_MSG_RESP_BRUISESHIPINFO, &Self::do_MSG_RESP_SPEEDBRUISESHIP,
        &Self::do_MSG_RESP_BRUISESHIPRELIVE, &Self::do_MSG_RESP_BRUISESHIPDELETE, &Self::do_MSG_RESP_CANCELJUMPSHIPTEAM,
        &Self::do_MSG_RESP_BUILDINFO, &Self::do_MSG_RESP_FIGHTINIT_SHIPTEAM, &Self::do_MSG_RESP_FIGHTRESULT,
        &Self::do_MSG_RESP_JUMPSHIPTEAMINFO, &Self::do_MSG_RESP_JUMPSHIPTEAMCOMPLETE,
        &Self::do_MSG_RESP_VIEWJUMPSHIPTEAM, &Self::do_MSG_RESP_JUMPSHIPTEAMNOTICE, &Self::do_MSG_RESP_FLIGHTSHIPTEAM,
        &Self::do_MSG_RESP_FLIGHTSHIPTEAMOVER, &Self::do_MSG_RESP_FIGHTINIT_BUILD, &Self::do_MSG_RESP_FIGHTBOUTBEG,
        &Self::do_MSG_RESP_FIGHTBOUTEND, &Self::do_MSG_RESP_FIGHTSECTION, &Self::do_MSG_RESP_FORTRESSSECTION);
}

void FrightInfoCtrl::clear() {
    repair_ = {};
    damaged_.clear();
    recalled_.clear();
}

void FrightInfoCtrl::do_MSG_RESP_BRUISESHIPINFO(const MSG_RESP_BRUISESHIPINFO& answer,
                                                std::span<const MSG_RESP_BRUISESHIPINFO_TEMP> damaged) {
    repair_ = repairFrom(engine::clock::seconds(), answer.designId, answer.ships, answer.remainingSeconds);
    damaged_.clear();
    for (const auto& entry : damaged) damaged_[int{entry.designId}] = entry.ships;
}

void FrightInfoCtrl::do_MSG_RESP_SPEEDBRUISESHIP(const MSG_RESP_SPEEDBRUISESHIP& answer) {
    if (answer.result != 0) return;
    MSG_RESP_PLAYERRESOURCE& resources = playerState().getPlayerResourceInfo();
    resources.actionPoints = reduced(resources.actionPoints, answer.kActionPoints);
    if (repair_.ships <= 0) return;

    // Books the ships finished at the old pace before the new time applies. With a start at 1000,
    // 10 ships and 100 seconds, the pace is 10; at 1030, 3 ships are done, the start becomes 1030,
    // and 7 ships share the new remaining seconds. The clamp keeps the count between 0 and the
    // ships held, even if the clock was set back or the repair is overdue.
    const auto elapsed = static_cast<float>(engine::clock::seconds() - repair_.startedAt);
    const float pace = repair_.secondsPerShip;
    const int done = pace > 0 ? std::clamp(saturated(elapsed / pace), 0, repair_.ships) : 0;
    repair_ = repairFrom(repair_.startedAt + saturated(static_cast<float>(done) * pace), repair_.designId,
                         repair_.ships - done, answer.remainingSeconds);
}

void FrightInfoCtrl::do_MSG_RESP_BRUISESHIPRELIVE(const MSG_RESP_BRUISESHIPRELIVE& answer) {
    if (answer.result != 0) return;
    const int designId = answer.designId;
    if (answer.mode != MSG_RESP_BRUISESHIPRELIVE::Mode::Started) {
        // The entry may be missing, and operator[] then starts it at 0: putting all 8 damaged
        // ships of a design into repair erases its entry below.
        damaged_[designId] = increased(damaged_[designId], answer.ships);
        repair_ = {};
    } else if (const auto found = damaged_.find(designId); found != damaged_.end()) {
        found->second = reduced(found->second, answer.ships);
        if (found->second == 0) damaged_.erase(found);
        repair_ = repairFrom(engine::clock::seconds(), designId, answer.ships, answer.seconds);
    }
}

void FrightInfoCtrl::do_MSG_RESP_CANCELJUMPSHIPTEAM(const MSG_RESP_CANCELJUMPSHIPTEAM& answer) {
    recalled_[int{answer.fleetId}] = {answer, engine::clock::now()};
}

void FrightInfoCtrl::do_MSG_RESP_BUILDINFO(const MSG_RESP_BUILDINFO& planet) {
    constexpr int kFighting = 2;
    spaceFighting_ = planet.planetState == kFighting;
}

void FrightInfoCtrl::do_MSG_RESP_FIGHTINIT_SHIPTEAM(const MSG_RESP_FIGHTINIT_SHIPTEAM& fight) {
    if (isShown(fight.galaxyId)) spaceFighting_ = true;
}

void FrightInfoCtrl::do_MSG_RESP_FIGHTRESULT(const MSG_RESP_FIGHTRESULT& result) {
    countTowardsRatingPrompt();
    creditCommanders(result);
    if (isShown(result.galaxyId)) spaceFighting_ = false;
}

void FrightInfoCtrl::countTowardsRatingPrompt() {
    constexpr int kLastTutorialStep = 4;
    constexpr int kNeverAnswered = -1, kAnsweredLater = 1;
    const PlayerInfo& player = playerState().getPlayerInfo();
    // While the prompt is due the count stands still, until resetShowAppraiseBoxFlag() zeroes it.
    // The flag lives in memory and the count in the settings, so after a restart without that
    // reset, counting goes on from 3 towards 9, or from 9 towards 27.
    if (ratingPromptDue_ || player.role.tutorialStep <= kLastTutorialStep) return;
    if (player.ratingState != kNeverAnswered && player.ratingState != kAnsweredLater) return;

    const int fights = increased(engine::settings().getInt(ratingKey()), 1);
    ratingPromptDue_ = fights == 3 || fights == 9 || fights == 27;
    engine::settings().setInt(ratingKey(), fights);
}

void FrightInfoCtrl::resetShowAppraiseBoxFlag() {
    ratingPromptDue_ = false;
    engine::settings().setInt(ratingKey(), 0);
}

void FrightInfoCtrl::creditCommanders(const MSG_RESP_FIGHTRESULT& result) {
    CCommanderCtrl& commanders = playerState().GetCommanderInfoCtrl();
    bool anyRequested = false;
    for (const FightTotalExp& gain : result.experience) {
        // A negative account id ends the list. The test must precede the cast, which would turn -1
        // into a huge unsigned number.
        if (gain.accountId < 0) break;
        if (static_cast<uint64_t>(gain.accountId) != playerState().getVunId()) continue;
        if (MSG_RESP_COMMANDERINFO* commander = commanders.GetInfoById(gain.commanderId)) {
            commander->experience = increased(commander->experience, gain.experience);
            // Below the level's limit the local sum is enough. If 500 are needed, 450 + 30 moves
            // on to the next entry, while 450 + 60 asks for the details, as does a commander that
            // is not held.
            if (commander->experience < experienceToLeave(gain.level)) continue;
        }
        delayRequestCommanderInfo(gain.commanderId);
        anyRequested = true;
    }
    // Also reached when no entry belongs to this account.
    if (!anyRequested) commanders.requestUpdateCommmandersInfo();
}

void FrightInfoCtrl::delayRequestCommanderInfo(int commanderId) {
    // The lambda holds just the id and calls a static method, so it reads nothing of this object
    // when the timer fires.
    engine::scheduler().once(1, {this, [commanderId](float) { onDelayRequestCommanderInfo(commanderId); }});
}

void FrightInfoCtrl::onDelayRequestCommanderInfo(int commanderId) {
    playerState().GetCommanderInfoCtrl().requestUpdateCommmanderInfo(commanderId, true);
}
