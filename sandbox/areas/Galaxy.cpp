/*
 * Draws the galaxy map for the client from computed neighbours, the player's role and a set of
 * fights, and moves fleets across it by the clock. Map replies are built from the cells that
 * cellAt puts together on demand, so a change of home, corps or fight shows in the next answer.
 * Fleets under way live in one list: launch adds an entry, recall turns it round, and tick lands
 * what is due. That list and each fleet's own galaxyId must change together, which is why both
 * launch and recall also call relocate.
 */
#include <array>
#include <cmath>

#include "Net/Records/Fleets.h"
#include "SourceCtrl/SourceCtrl.h"
#include "sandbox/Neighbours.h"
#include "sandbox/World.h"

namespace sandbox {
namespace {

constexpr int kZones = (kGalaxySide / kZoneSide) * (kGalaxySide / kZoneSide);
// The player's own fleets count up from 1, so foreign ids this high don't collide with them in the
// shared list of movements.
constexpr int kFirstForeignFleet = 900'000;

// Galaxy 0 is not a valid target; the last one is kGalaxySide * kGalaxySide - 1.
bool isOnMap(int galaxyId) { return galaxyId > 0 && galaxyId < kGalaxySide * kGalaxySide; }
// Everything but Hostile and Allied counts as the player's, so fleets that have arrived
// (Stationed, Battle) are included and can still be recalled.
bool isOwn(const Galaxy::Movement& movement) {
    return movement.kind != MovementKind::Hostile && movement.kind != MovementKind::Allied;
}

}  // namespace

Galaxy::Galaxy(World& owner) : Area(owner) {
    answer(&Galaxy::onGalaxy, &Galaxy::onSpaceInfo, &Galaxy::onMapArea, &Galaxy::onScan, &Galaxy::onMoveHome,
           &Galaxy::onJump, &Galaxy::onMovements, &Galaxy::onViewFleet, &Galaxy::onRecall);
}

// Other profiles start with no movements and no fights. The hostile fleet has flown 3 of its 9
// hours and the allied one 2 of its 3, so the client has progress to show at once.
void Galaxy::populate(Profile profile) {
    if (profile != Profile::Established) return;
    constexpr int kHour = 3600;
    const int64_t now = World::now();
    movements = {
        {kFirstForeignFleet, nearestNeighbour(40).galaxyId, home(), MovementKind::Hostile, 9 * kHour, now + 6 * kHour},
        {kFirstForeignFleet + 1, nearestNeighbour(9).galaxyId, home(), MovementKind::Allied, 3 * kHour, now + kHour}};
    fights_ = {nearestNeighbour(6).galaxyId, nearestNeighbour(70).galaxyId};
}

// Works in two passes, because the entries to drop depend on the kinds set in the first. An own
// fleet that is due is put in its target galaxy and its kind changes, so later ticks leave it
// alone.
void Galaxy::tick() {
    const auto isDue = [](const Movement& each) { return each.arrivesAt <= World::now(); };
    for (Movement& each : movements) {
        if (!isDue(each) || each.kind != MovementKind::Own) continue;
        if (auto* fleet = world.fleets.find(each.fleetId)) world.fleets.relocate(*fleet, each.to);
        // Equal ends mean a way home. Such an entry keeps the kind Own and is dropped below, while
        // a fleet that reached a target stays listed so that recall can find it.
        if (each.to != each.from) each.kind = each.attack ? MovementKind::Battle : MovementKind::Stationed;
    }
    // Rests on the order of MovementKind: a due entry below Battle goes. The kinds given to
    // arrived fleets must not sort below it, or those fleets would be stranded without an entry.
    std::erase_if(movements, [&](const Movement& each) { return isDue(each) && each.kind < MovementKind::Battle; });
}

void Galaxy::sendStartUp() { world.send(MSG_RESP_MAPBLOCK{.blockCount = kZones}); }

int Galaxy::home() const { return world.player.role.homeGalaxyId; }

// The map

MSG_RESP_MAPAREA_TMP Galaxy::cellAt(int galaxyId) const {
    // Starts as a stranger's cell without an owner; the branches below then lay the home, a
    // neighbour or a resource planet's holder over it.
    MSG_RESP_MAPAREA_TMP cell{.ownerAccountId = -1,
                              .galaxyId = galaxyId,
                              .blackFlagMarker = 1,
                              .corpsLevel = MSG_RESP_MAPAREA_TMP::kNoCorps,
                              .kind = kindOfGalaxy(galaxyId),
                              .fightFlag = isFighting(galaxyId) ? FightFlag::Fight : FightFlag::None,
                              .relation = GalaxyRelation::Stranger,
                              .range = -1};
    const int ownCorps = world.player.role.corpsId;
    int corpsId = Neighbour::kNoCorps;
    if (galaxyId == home()) {
        cell.ownerName = world.player.role.name;
        cell.ownerAccountId = cell.ownerPlayerId = Player::kId;
        cell.kind = GalaxyKind::MediumStar;
        cell.relation = GalaxyRelation::Home;
        cell.range = 1;
        corpsId = ownCorps;
    } else if (const auto neighbour = neighbourAt(galaxyId)) {
        cell.ownerName = neighbour->name;
        cell.ownerAccountId = neighbour->accountId;
        cell.ownerPlayerId = neighbour->playerId;
        // Whole tens of the level: a neighbour of level 37 gets range 3.
        cell.range = static_cast<int8_t>(neighbour->level / 10);
        corpsId = neighbour->corpsId;
        // The test against kNoCorps comes first, so that a player and a neighbour who both lack a
        // corps are not taken for fellows.
        if (corpsId != Neighbour::kNoCorps && corpsId == ownCorps) cell.relation = GalaxyRelation::Corps;
        // Beginners are under truce, and some have dressed their stars.
        if (neighbour->level < 3 && !isFighting(galaxyId)) cell.fightFlag = FightFlag::Truce;
        // Levels 10 to 14, 25 to 29 and so on get a special face. Level 27 leaves 12 by 15 and 2
        // by 5, so its face is 12; level 20 leaves 5 by 15 and gets none.
        if (neighbour->level % 15 >= 10)
            cell.starFace = static_cast<MSG_RESP_MAPAREA_TMP::StarFace>(10 + neighbour->level % 5);
    }
    // The home galaxy never comes here, since its kind was set to MediumStar above.
    if (cell.kind == GalaxyKind::ResourcePlanet) {
        corpsId = holderOf(galaxyId);
        if (corpsId != Neighbour::kNoCorps && corpsId == ownCorps) cell.relation = GalaxyRelation::Corps;
        // The truce is zero during a fight, so this cannot overwrite the Fight flag set at the
        // start.
        if (truceSecondsOf(galaxyId) > 0) cell.fightFlag = FightFlag::Truce;
    }
    if (corpsId != Neighbour::kNoCorps) {
        // Only the player's corps has a stored emblem and level. Others take theirs from the id,
        // so corps 13 shows emblem 13 and level 3 every time.
        const bool isOwnCorps = corpsId == ownCorps;
        cell.corpsName = world.corps.nameOf(corpsId);
        cell.corpsEmblem = static_cast<uint8_t>(isOwnCorps ? world.corps.own.flag : corpsId);
        cell.corpsLevel = static_cast<int8_t>(isOwnCorps ? world.corps.own.level : corpsId % 5);
    }
    return cell;
}

int Galaxy::holderOf(int resourcePlanet) const {
    if (kindOfGalaxy(resourcePlanet) != GalaxyKind::ResourcePlanet) return Neighbour::kNoCorps;
    // Only a corps member's corps holds the nearest planet; for a player without one it falls back
    // to its seeded holder.
    if (resourcePlanet == nearestResourcePlanet() && world.corps.isMember()) return world.player.role.corpsId;
    return seededHolderOf(resourcePlanet);
}

int Galaxy::truceSecondsOf(int resourcePlanet) const {
    // A fixed length that does not run down: each call during peace gives the full six hours.
    constexpr int kTruce = 6 * 3600;
    const bool held = holderOf(resourcePlanet) != Neighbour::kNoCorps;
    return held && !isFighting(resourcePlanet) ? kTruce : 0;
}

std::vector<MSG_RESP_MAPAREA_TMP> Galaxy::cellsOfSquare(int number, int side) const {
    std::vector<MSG_RESP_MAPAREA_TMP> cells;
    const int perColumn = kGalaxySide / side;
    // The number comes from the client, so one outside the map yields no cells.
    if (number < 0 || number >= perColumn * perColumn) return cells;
    // Galaxy ids run down the columns: id = column * kGalaxySide + row. On a map 100 wide with
    // squares of 10, square 23 is the third column of squares and the fourth row, so its corner is
    // (2 * 100 + 3) * 10 = 2030, column 20 and row 30. The side must divide kGalaxySide evenly.
    const int corner = (number / perColumn * kGalaxySide + number % perColumn) * side;
    for (int i = 0; i < side * side; ++i) {
        const auto cell = cellAt(corner + i / side * kGalaxySide + i % side);
        // Plain empty space is left out to keep the reply short, but vacancies go to the client
        // although their kind is None.
        if (cell.kind != GalaxyKind::None || isVacancy(cell.galaxyId)) cells.push_back(cell);
    }
    return cells;
}

void Galaxy::onGalaxy(const MSG_REQUEST_GALAXY& request) {
    world.buildings.sendBuildingsOf(request.galaxyId);
    world.fleets.sendFleetsAt(request.galaxyId);
}

void Galaxy::onSpaceInfo(const MSG_REQUEST_SPACEINFO& request) {
    world.send(MSG_RESP_SPACEINFO{.state = isFighting(request.galaxyId) ? MSG_RESP_SPACEINFO::kFighting : 0});
    // The dispatch shows the target's port: its buildings first, since they replace all that it shows.
    world.buildings.sendPortOf(request.galaxyId);
    world.fleets.sendPortFleetsAt(request.galaxyId);
}

void Galaxy::onMapArea(const MSG_REQUEST_MAPAREA& request) {
    for (const int area : request.areas) {
        if (area == kNoArea) continue;
        // Each area gets its own reply, even when no cell in it is worth sending.
        MSG_RESP_MAPAREA reply{.areaId = static_cast<uint16_t>(area)};
        for (const auto& cell : cellsOfSquare(area, kAreaSide)) appendEntry(reply, cell);
        world.send(reply);
    }
}

void Galaxy::onScan(const MSG_REQUEST_MAPZONE_BY_RADAR& request) {
    std::vector<MSG_RESP_MAPZONE_TMP> found;
    for (const auto& cell : cellsOfSquare(request.zone, kZoneSide)) {
        if (cell.kind == GalaxyKind::None) continue;
        // The radar leaves out the ordinary stars of strangers. It reports kinds below SmallStar,
        // stars with a relation to the player, and whatever is being fought over.
        if (cell.kind < GalaxyKind::SmallStar || cell.relation != GalaxyRelation::Stranger ||
            isFighting(cell.galaxyId)) {
            found.push_back({cell.galaxyId, {}, cell.kind, cell.fightFlag, cell.relation});
        }
    }
    // At most 255 finds are kept, and the rest are cut from the end. The minimum also keeps resize
    // from padding a short list with blank entries.
    found.resize(std::min<size_t>(found.size(), UINT8_MAX));
    world.send(MSG_RESP_MAPZONE_BY_RADAR{.part = MSG_RESP_MAPZONE_BY_RADAR::kFirstOfScan}, found);
}

// The checks run from place to circumstances to payment, so a refusal takes neither an item nor
// points. A bound item is spent first, then an unbound one, and mall points are charged only when
// the bag holds neither.
void Galaxy::onMoveHome(const MSG_REQUEST_MOVEHOME& request) {
    constexpr int kMoveItem = 901;
    constexpr int kPlaceTaken = 1, kNotNow = 2;
    MSG_ROLE_INFO& role = world.player.role;
    MSG_RESP_MOVEHOME reply{.mapBlock = role.homeMapBlock, .galaxyId = request.galaxyId, .itemId = kMoveItem};
    if (!isOnMap(request.galaxyId) || cellAt(request.galaxyId).kind != GalaxyKind::None) {
        reply.result = kPlaceTaken;
    } else if (isFighting(home()) || std::ranges::any_of(movements, isOwn)) {
        reply.result = kNotNow;
    } else if (world.items.take(kMoveItem, 1, true)) {
        reply.bound = 1;
    } else if (!world.items.take(kMoveItem, 1, false)) {
        reply.bound = reply.kPaid;
        // The price is looked up only now, as no item was found to pay with.
        const int price = tables().FindPropertyMapBySecond(Table::Props, kMoveItem).integer("Cash");
        if (!world.player.pay(Resource::MallPoints, price)) reply.result = kNotNow;
    }
    if (reply.result == 0) {
        role.homeGalaxyId = request.galaxyId;
        // No own movement can be left at this point, so this drops only foreign fleets, whose
        // target was the old home.
        movements.clear();
        // Sets the galaxy directly instead of calling relocate, which would take each fleet off
        // the grid where it stands.
        for (auto& [id, fleet] : world.fleets.all) fleet.galaxyId = request.galaxyId;
    }
    world.send(reply);
}

void Galaxy::beginFight(int galaxyId) {
    // The insertion tells whether the fight is new, so beginning one twice sends a single message;
    // endFight does the same with erase.
    if (fights_.insert(galaxyId).second) world.send(MSG_FIGHTGALAXYBEGIN{.galaxyId = galaxyId});
}

void Galaxy::endFight(int galaxyId) {
    if (fights_.erase(galaxyId)) world.send(MSG_FIGHTGALAXYOVER{.galaxyId = galaxyId});
}

// Fleets under way

int Galaxy::travelSeconds(int from, int to) {
    constexpr int kLeast = 120, kPerGalaxy = 30;
    // Integer division gives the column and the remainder the row. Three columns and four rows
    // apart is a distance of 5, which takes 120 + 30 * 5 = 270 seconds.
    const double distance = std::hypot(from / kGalaxySide - to / kGalaxySide, from % kGalaxySide - to % kGalaxySide);
    return kLeast + static_cast<int>(kPerGalaxy * distance);
}

bool Galaxy::isAway(int fleetId) const {
    return std::ranges::find(movements, fleetId, &Movement::fleetId) != movements.end();
}

void Galaxy::launch(int fleetId, int to, int seconds, bool attack) {
    auto* fleet = world.fleets.find(fleetId);
    // Keeps to one movement for each fleet, which recall and isAway rely on when they look only
    // for the first match.
    if (!fleet || isAway(fleetId)) return;
    world.fleets.relocate(*fleet, fleet->kUnderWay);
    movements.push_back({fleetId, home(), to, MovementKind::Own, seconds, World::now() + seconds, attack});
}

// Replaces the entry with one whose two ends are both the starting galaxy, the mark by which tick
// and later recalls know a way home.
bool Galaxy::recall(int fleetId) {
    const auto found = std::ranges::find(movements, fleetId, &Movement::fleetId);
    if (found == movements.end() || !isOwn(*found) || found->to == found->from) return false;
    // The way back takes as long as the fleet has flown: 600 seconds with 400 left gives 200. For
    // a fleet that has arrived the remainder is held at 0, so it needs the full 600.
    const int flown = found->seconds - static_cast<int>(std::max<int64_t>(found->arrivesAt - World::now(), 0));
    *found = {fleetId, found->from, found->from, MovementKind::Own, flown, World::now() + flown};
    // A fleet that had arrived still stands in the target galaxy and must leave its grid; for one
    // in flight the galaxy stays kUnderWay.
    if (auto* fleet = world.fleets.find(fleetId)) world.fleets.relocate(*fleet, fleet->kUnderWay);
    world.send(MSG_RESP_CANCELJUMPSHIPTEAM{.fleetId = fleetId, .returnSeconds = flown});
    return true;
}

void Galaxy::onJump(const MSG_REQUEST_JUMPSHIPTEAM& request) {
    const int fleets = request.count;
    const bool possible = isOnMap(request.galaxyId) && request.galaxyId != home() &&
                          world.player.resources.actionPoints >= jumpActionPoints(fleets);
    // Payment comes last in the condition, so mall points are taken only for a jump that is
    // otherwise possible.
    if (!possible || (request.spedUp && !world.player.pay(Resource::MallPoints, jumpMallPoints(fleets)))) {
        return world.player.sendResources();  // the client has charged itself already
    }
    world.player.resources.actionPoints -= jumpActionPoints(fleets);
    // Speeding up halves the stored duration, so a recall is measured against the shorter flight
    // too.
    const int seconds = travelSeconds(home(), request.galaxyId) / (request.spedUp ? 2 : 1);
    for (const int fleetId : entriesOf(request)) launch(fleetId, request.galaxyId, seconds, request.attack);
}

void Galaxy::onMovements(const MSG_REQUEST_JUMPSHIPTEAMINFO&) {
    std::vector<MSG_RESP_JUMPSHIPTEAMINFO_TEMP> listed;
    for (const Movement& each : movements) {
        // Shows the other side of the movement: the owner of the target for the player's fleets,
        // the owner of the origin for foreign ones.
        const auto other = cellAt(isOwn(each) ? each.to : each.from);
        listed.push_back({
            .ownerAccountId = other.ownerAccountId,
            .ownerName = other.ownerName,
            .fleetId = each.fleetId,
            .fromGalaxyId = each.from,
            .toGalaxyId = each.to,
            .remainingSeconds = static_cast<int>(std::max<int64_t>(each.arrivesAt - World::now(), 0)),
            .totalSeconds = each.seconds,
            .kind = each.kind,
        });
        if (other.ownerPlayerId == other.kNoOwner) listed.back().otherParty = listed.back().kNotAPlayer;
    }
    world.send(MSG_RESP_JUMPSHIPTEAMINFO{}, listed);
}

void Galaxy::onViewFleet(const MSG_REQUEST_VIEWJUMPSHIPTEAM& request) {
    // Only fleets in the list of movements can be viewed; a request for another one gets no
    // answer.
    const auto found = std::ranges::find(movements, int{request.fleetId}, &Movement::fleetId);
    if (found == movements.end()) return;
    const auto origin = cellAt(found->from);
    MSG_RESP_VIEWJUMPSHIPTEAM reply{.ownerAccountId = origin.ownerAccountId,
                                    .name = "Vanguard",
                                    .ownerName = origin.ownerName,
                                    .fleetId = request.fleetId};
    // Another player's fleet looks like the player's first.
    if (const auto* fleet = world.fleets.find(isOwn(*found) ? found->fleetId : 1)) {
        const MSG_RESP_SHIPTEAMINFO details = world.fleets.detailsOf(*fleet);
        std::ranges::copy(details.slots, reply.slots);
        reply.skillId = details.skillId;
        reply.commanderLevel = static_cast<int8_t>(details.commanderLevel);
        // The card's accuracy, dodge, speed and electronics, as its table gives them.
        const PropertyMap& card = tables().FindPropertyMapBySecond(Table::Commander, details.skillId);
        // The order is that of the reply's attribute array, so it must not be rearranged.
        constexpr std::array<const char*, 4> kAttributes{"Aim", "Blench", "Priority", "Electron"};
        // Without a commander card the attributes keep their defaults.
        if (details.skillId >= 0 && !card.empty()) {
            for (size_t i = 0; i < kAttributes.size(); ++i) {
                reply.commanderAttributes[i] = static_cast<float>(card.integer(kAttributes[i]));
            }
        }
        // A foreign fleet borrows only the ships and commander of the player's first, and keeps
        // the name given above.
        if (isOwn(*found)) reply.name = details.name;
    }
    world.send(reply);
}

}  // namespace sandbox
