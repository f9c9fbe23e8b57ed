/*
 * Keeps the player's fleets by id and carries out the orders for them, from forming and editing to
 * fuelling and disbanding. Ships pass between the stock and a formation through exchange, and He3
 * passes between the player's resources and a fleet's tank. A fleet and its commander refer to
 * each other, and appoint sets both ends. Journeys are handed to the galaxy area, while relocate
 * changes where a fleet is and sends the client the lists that this alters.
 */
#include "Ctrl/Arithmetic.h"
#include "SourceCtrl/SourceCtrl.h"
#include "sandbox/World.h"

namespace sandbox {

namespace {

constexpr int kNoCommander = -1;
constexpr int kCommanderSkillRows = 0;

// Cells off the grid go to the nearest edge, so -3 becomes 0. The clamp works on the int, because
// narrowing first would turn 256 into 0 instead of the last cell.
int8_t onGrid(int cell) { return static_cast<int8_t>(std::clamp(cell, 0, kFleetGridSide - 1)); }

}  // namespace

Fleets::Fleets(World& owner) : Area(owner) {
    answer(&Fleets::create, &Fleets::edit, &Fleets::rearrange, &Fleets::disband, &Fleets::listFreeShips,
           &Fleets::describe, &Fleets::move, &Fleets::turn, &Fleets::load, &Fleets::unload, &Fleets::listTanks,
           &Fleets::describeTarget, &Fleets::goToResourceStar, &Fleets::goHome, &Fleets::saveTemplate);
}

void Fleets::populate(Profile profile) {
    if (profile == Profile::NewPlayer) return;
    constexpr int kDesign = Ships::kFirstDesignId;
    const struct {
        const char* name;
        MSG_SHIPTEAM_NUM lead, wing;
        int fuelPercent;
    } fleets[] = {{"Home Guard", {kDesign + 5, 120}, {kDesign + 3, 300}, 100},
                  {"Long Watch", {kDesign + 4, 240}, {kDesign + 2, 450}, 60},
                  {"Outriders", {kDesign + 1, 600}, {kDesign, 500}, 15}};
    // Matches the ids that the commanders' own populate hands out from 1. Those commanders must
    // exist by now, since appoint leaves a fleet without one when the id is unknown.
    int commanderId = 1;
    for (const auto& each : fleets) {
        // The wing stack is used twice, on either side of the lead, so the Home Guard has 300 +
        // 120 + 300 = 720 ships. add does not touch the stock, so these ships are not taken from
        // it.
        Fleet& fleet = add(each.name, {{each.wing, each.lead, each.wing}}, commanderId++);
        // The tank's size follows from the formation, so the fuel can be set only after add. A
        // tank of 2000 at 60 percent holds 1200.
        fleet.he3 = tankSize(fleet) * each.fuelPercent / 100;
    }
    // The map is ordered by id, so this is the formation of the fleet added last, the Outriders.
    templates_[0] = all.rbegin()->second.formation;
}

void Fleets::sendStartUp() {
    world.send(MSG_SHIPTEAMHOLDGALAXY{});
    world.send(MSG_RESP_TEAMMODELINFO{}, templates_);
}

void Fleets::sendFleetsAt(int galaxyId) {
    // Remembers which galaxy the client is looking at, with no value standing for home. relocate
    // uses it to decide what to send again.
    visited_ = galaxyId == world.player.role.homeGalaxyId ? std::nullopt : std::optional(galaxyId);
    std::vector<MSG_RESP_GALAXYSHIP_TEMP> entries;
    for (const auto& [id, fleet] : all) {
        if (fleet.galaxyId == galaxyId) entries.push_back(summaryOf(fleet));
    }
    world.send(
        MSG_RESP_GALAXYSHIP{.mapBlock = static_cast<int16_t>(world.player.role.homeMapBlock), .galaxyId = galaxyId},
        entries);
}

void Fleets::sendPortFleetsAt(int galaxyId) {
    // visited_ is left alone here, unlike in sendFleetsAt, so a look at a port does not change
    // what relocate refreshes.
    std::vector<MSG_RESP_GALAXYSHIP_TEMP> entries;
    for (const auto& [id, fleet] : all) {
        if (fleet.galaxyId == galaxyId) entries.push_back(summaryOf(fleet));
    }
    const MSG_RESP_MAPAREA_TMP cell = world.galaxy.cellAt(galaxyId);
    // A resource planet counts as held even when no player owns it.
    const bool held = cell.ownerPlayerId != cell.kNoOwner || cell.kind == GalaxyKind::ResourcePlanet;
    if (held && !all.empty()) {
        // The guard looks like the player's first fleet, in a row across the port.
        constexpr int kGuards = 3, kFirstGuardId = 900'000;
        // The copy needs a first fleet, hence the test for an empty map above. Without fleets the
        // port shows no guards.
        MSG_RESP_GALAXYSHIP_TEMP guard = summaryOf(all.begin()->second);
        guard.side = FleetSide::Holder;
        // The guards stand at x 6, 9 and 12 in row 9. Their ids, 900000 to 900002, are not entered
        // in the map of fleets.
        for (int i = 0; i < kGuards; ++i) {
            guard.fleetId = kFirstGuardId + i;
            guard.x = onGrid(6 + 3 * i);
            guard.y = onGrid(9);
            entries.push_back(guard);
        }
    }
    world.send(MSG_RESP_SPACESHIPINFO{}, entries);
}

// Looks before indexing, because operator[] would add a blank fleet under an unknown id. The
// pointer holds until that fleet is erased.
Fleets::Fleet* Fleets::find(int fleetId) { return all.contains(fleetId) ? &all[fleetId] : nullptr; }

MSG_RESP_GALAXYSHIP_TEMP Fleets::summaryOf(const Fleet& fleet) const {
    MSG_RESP_GALAXYSHIP_TEMP summary{
        .fleetId = fleet.id, .facing = fleet.facing, .x = fleet.x, .y = fleet.y, .side = FleetSide::Own};
    // Starts below zero so that a hull of rank 0 can still be chosen. The highest rank gives the
    // fleet its look and a tie keeps the earlier slot: with ranks 2, 5 and 5 the second slot wins.
    int grandest = -1;
    for (const MSG_SHIPTEAM_NUM& slot : fleet.formation.slots) {
        // Empty slots are passed over before their design is looked up.
        if (slot.count <= 0) continue;
        summary.ships += slot.count;
        const int16_t hullId = world.ships.design(slot.designId).hullId;
        const int rank = tables().FindPropertyMapBySecond(Table::ShipBody, hullId).integer("ShowLevel");
        if (rank > grandest) summary.hullId = hullId;
        grandest = std::max(grandest, rank);
    }
    return summary;
}

MSG_RESP_SHIPTEAMINFO Fleets::detailsOf(const Fleet& fleet) const {
    MSG_RESP_SHIPTEAMINFO details{.fleetId = fleet.id,
                                  .he3 = fleet.he3,
                                  .commanderId = fleet.commanderId,
                                  .name = fleet.name,
                                  .ownerName = world.player.role.name,
                                  .skillId = -1,
                                  .attackRange = fleet.attackRange,
                                  .attackTarget = fleet.attackTarget};
    // Each stack keeps its cell number, so the client sees the gaps in the formation too.
    for (int cell = 0; cell < kFormationSlots; ++cell) {
        const MSG_SHIPTEAM_NUM& slot = fleet.formation.slots[cell];
        if (slot.count > 0) details.slots[cell] = {slot.designId, world.ships.design(slot.designId).hullId, slot.count};
    }
    // Without a commander the skill stays at -1 and the name and levels are not filled in.
    if (const auto* commander = world.commanders.find(fleet.commanderId)) {
        details.commanderName =
            tables().FindAttribute(Table::Commander, kCommanderSkillRows, commander->skillId, "Name");
        details.skillId = commander->skillId;
        details.commanderLevel = commander->level;
        details.cardLevel = static_cast<int8_t>(commander->cardLevel);
    }
    return details;
}

int Fleets::tankSize(const Fleet& fleet) const {
    // Worked out afresh on each call, so a changed formation counts at once. 120 ships with
    // storage 50 and 600 with storage 20 make 6000 + 12000 = 18000. The sum is kept in 64 bits
    // until the end.
    int64_t size = 0;
    for (const MSG_SHIPTEAM_NUM& slot : fleet.formation.slots) {
        if (slot.count > 0) size += int64_t{slot.count} * world.ships.design(slot.designId).storage;
    }
    return saturated(size);
}

void Fleets::relocate(Fleet& fleet, int galaxyId) {
    // The fleet is moved before any list is built, so that the lists already show it in its new
    // place.
    const int left = std::exchange(fleet.galaxyId, galaxyId);
    // Taken before anything is sent, because sendFleetsAt(home) clears visited_. Sending the
    // visited galaxy afterwards sets it again.
    const int home = world.player.role.homeGalaxyId, shown = visited_.value_or(home);
    const auto touches = [&](int each) { return each == left || each == galaxyId; };
    if (touches(home)) sendFleetsAt(home);
    // The client shows whichever list came last.
    if (shown != home && (touches(home) || touches(shown))) sendFleetsAt(shown);
}

Fleets::Fleet& Fleets::add(const NameText& name, const TeamModel& formation, int commanderId) {
    // Rows of six, just clear of the space station in the middle.
    const int id = nextId_++;
    // Id 1 stands at (11, 15) and id 6 at (10, 16); the places repeat after 48 ids. The ships must
    // already have been taken from the stock by the caller, if they are to come from there.
    Fleet& fleet = all[id] = {.id = id,
                              .galaxyId = world.player.role.homeGalaxyId,
                              .name = name,
                              .formation = formation,
                              .x = onGrid(10 + id % 6),
                              .y = onGrid(15 + id / 6 % 8)};
    // Comes last because appoint copies the fleet's id and formation into the commander's record.
    appoint(fleet, commanderId);
    return fleet;
}

bool Fleets::exchange(const TeamModel& returned, const TeamModel& taken) {
    // All the counting is done on a copy, so a refusal halfway through leaves the real stock as it
    // was.
    std::map<int, int> stock = world.ships.stock;
    for (const MSG_SHIPTEAM_NUM& slot : returned.slots) {
        // Returned ships are added first and can be used again at once: with 10 in stock, giving
        // back 100 and taking 110 works.
        if (slot.count > 0) stock[int{slot.designId}] += slot.count;
    }
    for (const MSG_SHIPTEAM_NUM& slot : taken.slots) {
        // The count runs on from slot to slot, so two slots of 300 against a stock of 500 give
        // 200, then -100, and are refused. A design that is not in stock starts from 0 and is
        // refused too.
        if (slot.count > 0 && (stock[int{slot.designId}] -= slot.count) < 0) return false;
    }
    world.ships.stock = stock;
    return true;
}

void Fleets::appoint(Fleet& fleet, int commanderId) {
    // The former commander is released before the new one is posted. In the other order,
    // appointing the same commander again would wipe the record just written.
    if (auto* former = world.commanders.find(fleet.commanderId)) {
        former->fleetId = kNoFleet;
        former->formation = {};
    }
    auto* commander = world.commanders.find(commanderId);
    fleet.commanderId = commander ? commanderId : kNoCommander;
    if (!commander) return;
    commander->fleetId = fleet.id;
    // The commander holds a copy of the formation, so a caller that changes the fleet's formation
    // must do so before calling appoint.
    commander->formation = fleet.formation;
}

void Fleets::create(const MSG_REQUEST_CREATESHIPTEAM& request) {
    const auto* commander = world.commanders.find(request.commanderId);
    // exchange stands last because it takes the ships; an unknown or posted commander is turned
    // away while the stock is still untouched. A refusal gets no answer.
    if (!commander || commander->fleetId != kNoFleet || !exchange({}, request.formation)) return;
    Fleet& fleet = add(request.name, request.formation, request.commanderId);
    fleet.attackTarget = request.attackTarget;
    fleet.attackRange = request.attackRange;
    world.send(MSG_RESP_CREATESHIPTEAM{.mapBlock = world.player.role.homeMapBlock,
                                       .galaxyId = fleet.galaxyId,
                                       .fleet = summaryOf(fleet),
                                       .commanderId = fleet.commanderId});
}

void Fleets::edit(const MSG_REQUEST_EDITSHIPTEAM& request) {
    Fleet* fleet = find(request.fleetId);
    // The fleet is changed only after the exchange succeeds, so a refused edit leaves its name,
    // formation and commander alone.
    if (!fleet || !exchange(fleet->formation, request.formation)) return;
    fleet->name = request.name;
    fleet->formation = request.formation;
    fleet->attackTarget = request.attackTarget;
    fleet->attackRange = request.attackRange;
    appoint(*fleet, request.commanderId);

    // The new formation may have a smaller tank, and what no longer fits goes back to the player:
    // 1400 He3 in a tank of 1000 returns 400. It has to be measured after the formation is
    // replaced.
    const int spare = std::max(fleet->he3 - tankSize(*fleet), 0);
    fleet->he3 -= spare;
    addStock(world.player.resources, Resource::He3, spare);
    world.send(MSG_RESP_EDITSHIPTEAM{.mapBlock = world.player.role.homeMapBlock,
                                     .galaxyId = fleet->galaxyId,
                                     .fleet = summaryOf(*fleet),
                                     .he3Returned = spare});
}

void Fleets::rearrange(const MSG_REQUEST_COMMANDEREDITSHIPTEAM& request) {
    Fleet* fleet = find(request.fleetId);
    // Unlike edit, this answers a refusal, with result 1.
    if (!fleet || !exchange(fleet->formation, request.formation))
        return world.send(MSG_RESP_COMMANDEREDITSHIPTEAM{.result = 1});
    fleet->formation = request.formation;
    fleet->attackTarget = request.attackTarget;
    fleet->attackRange = request.attackRange;
    // Appoints the commander the fleet already has, to bring the copy of the formation in the
    // commander's record up to date.
    appoint(*fleet, fleet->commanderId);
    world.send(MSG_RESP_COMMANDEREDITSHIPTEAM{.result = MSG_RESP_COMMANDEREDITSHIPTEAM::kChanged});
}

void Fleets::disband(const MSG_REQUEST_DISBANDSHIPTEAM& request) {
    Fleet* fleet = find(request.fleetId);
    if (!fleet) return;
    // Sent first, because appoint below resets the commander id that the message carries.
    world.send(MSG_RESP_DELSHIPTEAMBROADCAST{.fleetId = fleet->id, .commanderId = fleet->commanderId});
    // Nothing is taken, so this cannot be refused and the result needs no check.
    exchange(fleet->formation, {});
    // Frees the commander, who can then be given another fleet or be dismissed.
    appoint(*fleet, kNoCommander);
    addStock(world.player.resources, Resource::He3, fleet->he3);
    world.player.sendResources();
    // Comes last, since the fleet pointer used above refers to this entry.
    all.erase(int{request.fleetId});
}

void Fleets::listFreeShips(const MSG_REQUEST_ARRANGESHIPTEAM&) { world.ships.sendStock(); }

void Fleets::describe(const MSG_REQUEST_SHIPTEAMINFO& request) {
    if (const Fleet* fleet = find(request.fleetId)) world.send(detailsOf(*fleet));
}

void Fleets::move(const MSG_REQUEST_MOVESHIPTEAM& request) {
    Fleet* fleet = find(request.fleetId);
    if (!fleet) return;
    fleet->x = onGrid(request.x);
    fleet->y = onGrid(request.y);
    // Sends the clamped place rather than the requested one, so the client learns where the fleet
    // really stands.
    world.send(MSG_RESP_MOVESHIPTEAM{.fleetId = fleet->id, .x = fleet->x, .y = fleet->y});
}

void Fleets::turn(const MSG_REQUEST_DIRECTIONSHIPTEAM& request) {
    Fleet* fleet = find(request.fleetId);
    if (!fleet) return;
    fleet->facing = request.facing;
    world.send(MSG_RESP_DIRECTIONSHIPTEAM{.fleetId = fleet->id, .facing = fleet->facing});
}

void Fleets::load(const MSG_REQUEST_LOADSHIPTEAM& request) {
    Fleet* fleet = find(request.fleetId);
    if (!fleet) return;
    // Takes no more than the tank has room for: asking for 500 with 900 of 1000 filled loads 100.
    // The max gives a room of 0 if the fleet holds more than its tank size.
    const int he3 = saturated(std::min<int64_t>(request.he3, std::max(tankSize(*fleet) - fleet->he3, 0)));
    // The payment covers the reduced amount, and if it fails the tank stays as it was.
    if (!world.player.pay(Resource::He3, he3)) return;
    fleet->he3 += he3;
    world.send(MSG_RESP_LOADSHIPTEAM{.fleetId = fleet->id, .he3 = he3});
}

void Fleets::unload(const MSG_REQUEST_UNLOADSHIPTEAM& request) {
    Fleet* fleet = find(request.fleetId);
    if (!fleet) return;
    // No more can leave than is on board: asking for 500 from a fleet that holds 200 unloads 200.
    const int he3 = saturated(std::min<int64_t>(request.he3, fleet->he3));
    fleet->he3 -= he3;
    addStock(world.player.resources, Resource::He3, he3);
    world.send(MSG_RESP_UNLOADSHIPTEAM{.fleetId = fleet->id, .he3 = he3});
}

void Fleets::listTanks(const MSG_REQUEST_LOADSHIPTEAMALL&) {
    std::vector<MSG_RESP_LOADSHIPTEAMALL_TEMP> entries;
    for (const auto& [id, fleet] : all) {
        // Fleets away from the home galaxy are left out of the list.
        if (fleet.galaxyId != world.player.role.homeGalaxyId) continue;
        entries.push_back({.name = fleet.name, .fleetId = id, .tankSize = tankSize(fleet), .he3 = fleet.he3});
    }
    world.send(MSG_RESP_LOADSHIPTEAMALL{.startsList = 1}, entries);
}

// A resource planet takes fleets as a resource star; a galaxy that nobody owns can only be attacked; an ally's is
// only defended; anyone else's may be either, except under truce, when it may not be attacked.
void Fleets::describeTarget(const MSG_REQUEST_JUMPGALAXYSHIP& request) {
    using Reply = MSG_RESP_JUMPGALAXYSHIP;
    const MSG_RESP_MAPAREA_TMP cell = world.galaxy.cellAt(request.galaxyId);
    const bool truce = cell.fightFlag == FightFlag::Truce;
    // Starts as the answer for another player's ordinary galaxy; the branches below change what
    // differs.
    Reply reply{.target = Reply::Target::Ordinary, .access = Reply::Access::DefendOrAttack};
    // The dispatch kind is enough by itself, whatever the cell holds. This test precedes the one
    // for owners, so a resource planet without an owner is not reported as one to attack.
    if (request.dispatchKind == request.kToResourceStar || cell.kind == GalaxyKind::ResourcePlanet) {
        reply = {.target = Reply::Target::ResourceStar, .access = Reply::Access::Defend};
    } else if (cell.ownerPlayerId == cell.kNoOwner) {
        reply = {.target = Reply::Target::AttackOnly,
                 .access = truce ? Reply::Access::Protected : Reply::Access::Attack};
    } else if (cell.relation == GalaxyRelation::Corps || cell.relation == GalaxyRelation::Friend) {
        // Tested before the truce, so an ally's galaxy can be defended even while one holds.
        reply.access = Reply::Access::Defend;
    } else if (truce) {
        reply.access = Reply::Access::Protected;
    }
    world.send(reply);
}

void Fleets::goToResourceStar(const MSG_REQUEST_GOTORESOURCESTAR& request) {
    // The answer after the loop is sent once for all the fleets and says nothing about any single
    // launch.
    for (const int fleetId : entriesOf(request)) {
        world.galaxy.launch(fleetId, request.galaxyId, 0, false);
    }
    world.send(MSG_RESP_GOTORESOURCESTAR{});
}

void Fleets::goHome(const MSG_REQUEST_SHIPTEAMGOHOME& request) { world.galaxy.recall(request.fleetId); }

void Fleets::saveTemplate(const MSG_REQUEST_CREATETEAMMODEL& request) {
    // No answer: the client has made the change itself, and would append the list to its own.
    if (request.index < 0 || request.index >= std::ssize(templates_)) return;
    // Removing blanks the entry in place, so the other templates keep the index by which the
    // client names them. sendStartUp sends the list as it stands here.
    templates_[request.index] = request.change == TemplateChange::Remove ? TeamModel{} : request.formation;
}

}  // namespace sandbox
