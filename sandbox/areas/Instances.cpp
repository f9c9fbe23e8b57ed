/*
 * Keeps the player's progress in instances and the league, and answers requests about them without
 * running any fight. Entering and leaving change one shared state record, which is sent back after
 * each change and at start-up, so the client can resume from it.
 */
#include "Net/Records/Fights.h"
#include "sandbox/World.h"

namespace sandbox {

Instances::Instances(World& owner) : Area(owner) {
    answer(&Instances::listDamaged, &Instances::enter, &Instances::act, &Instances::showLeague,
           &Instances::setLeagueFleets);
}

void Instances::populate(Profile profile) {
    // A new player keeps the defaults from the class definition.
    if (profile == Profile::NewPlayer) return;
    passed = {0, 1, 2, 3, 4, 5, 6};
    league = {.nextFreeSeconds = 1500,
              .score = 46,
              .wins = 13,
              .draws = 2,
              .losses = 5,
              .rankLevel = 2,
              .matchesAvailable = 2};
}

void Instances::sendStartUp() {
    world.send(MSG_RESP_ECTYPEPASS{}, passed);
    world.send(MSG_RESP_PASS_TOLLGATE{.stageId = stageId});
    world.send(running);
}

void Instances::listDamaged(const MSG_REQUEST_BRUISESHIPINFO&) {
    std::vector<MSG_RESP_BRUISESHIPINFO_TEMP> entries;
    for (const auto& [designId, ships] : damaged) entries.push_back({designId, ships});
    world.send(MSG_RESP_BRUISESHIPINFO{.designId = -1}, entries);
}

void Instances::enter(const MSG_REQUEST_ECTYPE& request) {
    // Counted on entry, so leaving early does not give the attempt back.
    if (isRestrictedInstance(request.instanceId)) ++world.player.role.restrictedAttacksUsed;
    running.instanceId = static_cast<int16_t>(request.instanceId);
    running.state = request.instanceId == kLeagueInstance ? InstanceState::InLeague : InstanceState::Playing;
    world.send(running);
}

void Instances::act(const MSG_REQUEST_ECTYPEINFO& request) {
    // Other actions change nothing and get no answer.
    if (request.action != InstanceAction::Leave && request.action != InstanceAction::Stop) return;
    running.state = InstanceState::None;
    world.send(running);
}

void Instances::showLeague(const MSG_REQUEST_MATCHINFO&) { world.send(league); }

void Instances::setLeagueFleets(const MSG_REQUEST_SET_MATCHSHIPTEAM& request) {
    world.send(MSG_RESP_SET_MATCHSHIPTEAM{});
    // The chosen fleets are not stored; the flag only says whether the request named at least one.
    world.send(MSG_RESP_MATCHSHIPTEAM_FLAG{.status = request.fleetCount > 0});
}

}  // namespace sandbox
