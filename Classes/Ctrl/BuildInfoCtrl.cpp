/*
 * Keeps a list of buildings and answers questions about levels, limits, costs and time left.
 * SetBuildInfo() replaces the list, and the server's messages then change single entries, found by
 * their index. Two tables go with it: a time base for each building index, from which
 * remainingSeconds counts, and a tally for each kind. The tallies are refilled only from a list of
 * the player's home, so list and tallies can describe different places. Several handlers finish by
 * sending a local message that announces the change.
 */
#include "Ctrl/BuildInfoCtrl.h"

#include "Ctrl/Arithmetic.h"
#include "Ctrl/PlayerInfoCtrl.h"
#include "UI/Home/BuildUpgradeComplete.h"

namespace {

/// Only the server can fill the last place of the list.
constexpr int kMostAppended = 199;

TechLevels learned() { return playerState().GetTechInfoCtrl().levels(); }

// Stops at 127, the most that the level can hold, instead of wrapping to a negative one. A
// building that is being founded goes from -1 to 0.
void raiseLevel(BuildInfoCtrl::Building& building) { building.level = saturated<int8_t>(building.level + 1); }

}  // namespace

void BuildInfoCtrl::Init() {
    subscribe(this, &BuildInfoCtrl::do_MSG_RESP_BUILDCOMPLETE, &BuildInfoCtrl::do_MSG_RESP_CANCELBUILD,
              &BuildInfoCtrl::do_MSG_RESP_DELETEBUILD, &BuildInfoCtrl::do_MSG_RESP_SPEEDBUILDING,
              &BuildInfoCtrl::do_MSG_RESP_SPEEDFRIENDBUILDING, &BuildInfoCtrl::do_MSG_RESP_BUILDINGDEATHCOMPLETE,
              &BuildInfoCtrl::do_MSG_RESP_MOVEBUILD, &BuildInfoCtrl::do_MSG_RESP_CONSORTIABUILDING,
              &BuildInfoCtrl::do_MSG_RESP_BUILDINFOFRIEND);
}

void BuildInfoCtrl::SetBuildInfo(const MSG_RESP_BUILDINFO& list) {
    list_ = list;
    // Makes the stored count agree with the range that buildings() gives, since later code appends
    // and removes by that count.
    list_.count = static_cast<int32_t>(buildings().size());
    for (const Building& building : buildings()) {
        // Buildings without work need no new base: with 0 seconds remaining, secondsLeft() gives 0
        // whatever the base is.
        if (building.remainingSeconds > 0) setTimeBase(building.index, engine::clock::now());
    }

    const MSG_ROLE_INFO& role = playerState().getPlayerRoleInfo();
    // The list of another place leaves the tallies alone, so the answers drawn from them go on
    // describing the home.
    if (list_.mapBlock != role.homeMapBlock || list_.galaxyId != role.homeGalaxyId) return;
    tallies_.fill({});
    // One that is still being founded is counted when it completes.
    for (const Building& building : buildings()) tally(building, building.level >= 0);
}

BuildInfoCtrl::Building* BuildInfoCtrl::GetBulidInfoInfoByID(int index) {
    for (Building& building : buildings()) {
        if (building.index == index) return &building;
    }
    return nullptr;
}

BuildInfoCtrl::Building* BuildInfoCtrl::GetBulidInfoByPos(int x, int y) {
    for (Building& building : buildings()) {
        if (building.x == x && building.y == y) return &building;
    }
    return nullptr;
}

BuildInfoCtrl::Building* BuildInfoCtrl::GetBulidInfo(BuildingKind kind) {
    Building* highest = nullptr;
    for (Building& building : buildings()) {
        // The search starts from level 0, so a building that is still being founded is passed
        // over. Among equals the last one wins: levels 2, 5, 5 give the third entry. Null means
        // that none of that kind is finished.
        if (building.kind == kind && building.level >= (highest ? highest->level : 0)) highest = &building;
    }
    return highest;
}

int BuildInfoCtrl::getAllBuildingNumberByID(BuildingKind kind) const {
    // Counts entries of the current list, those still being founded included, while
    // getAlreadyBuildNumberByID() reads the tally of finished ones.
    return static_cast<int>(
        std::ranges::count_if(entriesOf(list_), [&](const Building& each) { return each.kind == kind; }));
}

int BuildInfoCtrl::getBuildingLevelByID(BuildingKind kind) const { return tallyOf(kind).highestLevel; }

int BuildInfoCtrl::getAlreadyBuildNumberByID(BuildingKind kind) const { return tallyOf(kind).standing; }

int BuildInfoCtrl::getBuildLimitByID(BuildingKind kind) const {
    return buildLimit(kind, getCivicCenterLevel(), getBuildingLevelByID(BuildingKind::SpaceStation), learned());
}

engine::clock::TimePoint BuildInfoCtrl::timeBase(int index) const {
    // A negative index becomes a huge size_t, so one comparison turns away both ends.
    return static_cast<size_t>(index) < timeBases_.size() ? timeBases_[index] : engine::clock::TimePoint{};
}

int BuildInfoCtrl::secondsLeft(const Building& building) const {
    // Takes off the whole seconds since the time base and stops at 0: with 100 remaining and a
    // base set 30.9 seconds ago, 70 are left.
    return reduced(building.remainingSeconds,
                   (engine::clock::now() - timeBase(building.index)) / std::chrono::seconds(1));
}

BuildCost BuildInfoCtrl::getCostResourceFromID(BuildingKind kind, int level, BuildingClass where) {
    return buildCost(kind, level, where, learned());
}

int BuildInfoCtrl::getCostTimeFromID(BuildingKind kind, int level, BuildingClass where) {
    return buildSeconds(kind, level, where, learned());
}

CostCover BuildInfoCtrl::GetBuildNeedResourceIsEnough(const BuildCost& cost) {
    const PlayerInfoCtrl& player = playerState();
    // Each resource is judged by itself, so that a caller can tell which one falls short. Having
    // exactly the cost is enough.
    return {.metal = player.stock(Resource::Metal) >= cost.metal,
            .he3 = player.stock(Resource::He3) >= cost.he3,
            .funds = player.stock(Resource::Funds) >= cost.funds};
}

void BuildInfoCtrl::do_MSG_RESP_CREATEBUILD(const MSG_RESP_CREATEBUILD& answer) {
    PlayerInfoCtrl& player = playerState();
    player.reduceCommonResource(Resource::He3, answer.he3, Notify::Yes);
    player.reduceCommonResource(Resource::Metal, answer.metal, Notify::Yes);
    player.reduceCommonResource(Resource::Funds, answer.funds, Notify::Yes);

    Building fresh{.index = static_cast<uint16_t>(answer.index)};
    Building* known = GetBulidInfoInfoByID(answer.index);
    // Lets the same lines fill either the entry already in the list or a new one that is appended
    // below.
    Building& building = known ? *known : fresh;
    building.kind = static_cast<BuildingKind>(answer.kind);
    building.level = static_cast<int8_t>(answer.level);
    building.remainingSeconds = answer.remainingSeconds;
    // remainingSeconds counts from this moment, so the two have to be set together.
    setTimeBase(answer.index, engine::clock::now());
    // A known index means work on an existing building, which is changed in place and announces no
    // new one.
    if (known) return;
    if (list_.count < kMostAppended) appendEntry(list_, fresh);
    PlayerInfoCtrl::SendClientMessage(MSG_LOCAL_BUILD_CREATED);
}

void BuildInfoCtrl::do_MSG_RESP_BUILDCOMPLETE(const MSG_RESP_BUILDCOMPLETE& notice) {
    endWork(notice.index);
    if (Building* building = GetBulidInfoInfoByID(notice.index)) {
        raiseLevel(*building);
        // Level 0 just after the raise means that the founding has ended, so the building now
        // counts as standing. An upgrade from 3 to 4 can only lift the highest level.
        tally(*building, building->level == 0);
        if (building->kind == BuildingKind::CivicCenter || building->kind == BuildingKind::SpaceStation) {
            BuildUpgradeComplete::showOnHud(building->kind, building->level);
        }
    }
    PlayerInfoCtrl::SendClientMessage(MSG_LOCAL_BUILDQUEUE_CHANGED);
    PlayerInfoCtrl::SendClientMessage(MSG_LOCAL_BUILD_CREATED);
}

void BuildInfoCtrl::do_MSG_RESP_CANCELBUILD(const MSG_RESP_CANCELBUILD& answer) {
    if (answer.result == MSG_RESP_CANCELBUILD::kCancelled) {
        MSG_RESP_PLAYERRESOURCE& resources = playerState().getPlayerResourceInfo();
        addStock(resources, Resource::He3, answer.he3);
        addStock(resources, Resource::Metal, answer.metal);
        addStock(resources, Resource::Funds, answer.funds);
        playerState().setPlayerResourceInfo(resources);
        endWork(answer.index);
    }
    // Sent for a refusal too, although only a cancelled build gives resources back and ends the
    // work.
    PlayerInfoCtrl::SendClientMessage(MSG_LOCAL_BUILDQUEUE_CHANGED);
}

void BuildInfoCtrl::do_MSG_RESP_DELETEBUILD(const MSG_RESP_DELETEBUILD& answer) {
    Building* building = GetBulidInfoInfoByID(answer.index);
    if (!building) return;
    // Moves each later entry one place forward, which keeps the order; std::copy allows this
    // overlap because it writes ahead of what it reads. Pointers to the removed entry or to later
    // ones then no longer point to the same buildings.
    std::copy(building + 1, std::to_address(buildings().end()), building);
    --list_.count;
}

void BuildInfoCtrl::do_MSG_RESP_SPEEDBUILDING(const MSG_RESP_SPEEDBUILDING& answer) {
    shortenWork(answer.index, answer.secondsSaved);
    playerState().reduceCommonResource(resourceOf(answer.payment), answer.price, Notify::Yes);
}

void BuildInfoCtrl::do_MSG_RESP_CONSORTIABUILDING(const MSG_RESP_CONSORTIABUILDING& answer) {
    if (Building* building = GetBulidInfoInfoByID(answer.index)) raiseLevel(*building);
    PlayerInfoCtrl::SendClientMessage(MSG_LOCAL_BUILDQUEUE_CHANGED);
}

void BuildInfoCtrl::do_MSG_RESP_SPEEDFRIENDBUILDING(const MSG_RESP_SPEEDFRIENDBUILDING& answer) {
    if (answer.result != 0 || answer.isOwn != 1) return;
    // Here 0 seconds saved means that the work is finished, so it ends instead of being shortened
    // by nothing.
    if (answer.secondsSaved == 0) return endWork(answer.index);
    shortenWork(answer.index, answer.secondsSaved);
}

void BuildInfoCtrl::do_MSG_RESP_MOVEBUILD(const MSG_RESP_MOVEBUILD& answer) {
    if (Building* building = GetBulidInfoInfoByID(answer.index)) {
        building->x = answer.x;
        building->y = answer.y;
    }
}

void BuildInfoCtrl::do_MSG_RESP_BUILDINGDEATHCOMPLETE(const MSG_RESP_BUILDINGDEATHCOMPLETE& notice) {
    if (Building* building = GetBulidInfoInfoByID(notice.index)) building->remainingSeconds = 0;
}

BuildInfoCtrl::Tally BuildInfoCtrl::tallyOf(BuildingKind kind) const {
    const auto slot = static_cast<size_t>(kind);
    return slot < tallies_.size() ? tallies_[slot] : Tally{};
}

void BuildInfoCtrl::tally(const Building& building, bool isNew) {
    const auto slot = static_cast<size_t>(building.kind);
    // The kind can come straight from a server's number, so one beyond the table is left
    // uncounted.
    if (slot >= tallies_.size()) return;
    if (isNew) ++tallies_[slot].standing;
    if (building.level > tallies_[slot].highestLevel) tallies_[slot].highestLevel = building.level;
}

void BuildInfoCtrl::setTimeBase(int index, engine::clock::TimePoint time) {
    if (static_cast<size_t>(index) < timeBases_.size()) timeBases_[index] = time;
}

void BuildInfoCtrl::shortenWork(int index, int seconds) {
    Building* building = GetBulidInfoInfoByID(index);
    // The time base stays, so time that has already passed still counts. With 100 seconds at the
    // base, 30 passed and 20 saved, 80 are stored and secondsLeft() gives 50.
    if (building && seconds > 0) building->remainingSeconds = reduced(building->remainingSeconds, seconds);
}

void BuildInfoCtrl::endWork(int index) {
    if (Building* building = GetBulidInfoInfoByID(index)) building->remainingSeconds = 0;
    // Cleared even when no building in the list has that index.
    setTimeBase(index, {});
}
