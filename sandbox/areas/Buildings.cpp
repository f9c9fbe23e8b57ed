/*
 * Keeps the buildings of the player's own planet in `home`, and one shared colony in `elsewhere`
 * that stands for every other planet. Requests change these lists, take or return resources
 * through the player, and answer through the world. Construction is a state of the building:
 * readyAt is 0 while it is idle and otherwise the second at which it is done, and tick() raises
 * the level once that has come. Level -1 marks a building that is still being founded. Output is
 * not added up as time passes but worked out from collectedAt when somebody asks.
 */
#include "Ctrl/Arithmetic.h"
#include "Ctrl/ProductionRules.h"
#include "SourceCtrl/SourceCtrl.h"
#include "sandbox/Neighbours.h"
#include "sandbox/World.h"

namespace sandbox {
namespace {

using Building = Buildings::Building;
using Kind = BuildingKind;

constexpr int kHour = 3600;

/// A place in a colony: a cell of the space port, or on the planet one of 7 by 7 plots counted from the middle.
struct Site {
    Kind kind;
    int level, a, b;
};

// clang-format off
constexpr Site kNewColony[] = {
    {Kind::CivicCenter, 0, 0, 0}, {Kind::He3Refinery, 0, -1, 1}, {Kind::MetalMine, 0, -2, 0}, {Kind::House, 0, 0, -2},
    {Kind::Warehouse, 0, -1, -1}, {Kind::CommanderCenter, 0, 0, 2}, {Kind::Shipyard, 0, 2, 0},
    {Kind::MissionBoard, 0, 1, -1}, {Kind::SpaceStation, 0, 12, 12},
};

constexpr Site kGrownColony[] = {
    {Kind::CivicCenter, 5, 0, 0},
    {Kind::He3Refinery, 9, -3, 1}, {Kind::He3Refinery, 8, -3, 2}, {Kind::He3Refinery, 3, -2, 2},
    {Kind::MetalMine, 10, -3, -1}, {Kind::MetalMine, 8, -3, -2}, {Kind::MetalMine, 4, -2, -2},
    {Kind::House, 9, -1, -3}, {Kind::House, 8, 0, -3}, {Kind::House, 5, 1, -3},
    {Kind::Warehouse, 5, -2, 0}, {Kind::CommanderCenter, 4, 0, 2}, {Kind::AllianceCenter, 2, -1, 3},
    {Kind::Shipyard, 4, 2, 0}, {Kind::MergingCenter, 1, 1, 3}, {Kind::TechnologyCenter, 4, 1, -1},
    {Kind::BlueprintCenter, 3, 2, -2}, {Kind::TradeCenter, 2, -1, 1}, {Kind::RecyclingPlant, 1, 3, -1},
    {Kind::Radar, 3, 2, 2}, {Kind::RepairDock, 2, 3, 1}, {Kind::MissionBoard, 0, -1, -1},
    {Kind::Fountain, 0, -1, 0}, {Kind::Park, 0, 0, -2}, {Kind::Beacon, 0, 3, 3},
    {Kind::SpaceStation, 5, 12, 12},
    {Kind::Meteor, 2, 7, 10}, {Kind::Meteor, 2, 7, 11}, {Kind::Meteor, 1, 7, 12},
    {Kind::ParticleCannon, 3, 9, 8}, {Kind::ParticleCannon, 2, 16, 15},
    {Kind::AntiaircraftGun, 1, 9, 15}, {Kind::ThorCannon, 0, 16, 8},
};
// clang-format on

std::vector<Building> colony(std::span<const Site> sites) {
    constexpr int kMiddleX = 1000, kMiddleY = 900, kPlot = 124;
    std::vector<Building> buildings;
    for (const auto& [kind, level, a, b] : sites) {
        const bool inPort = buildingClassOf(kind) == BuildingClass::SpacePort;
        // Port cells are kept as they are. Plots lie in a diamond around the middle: the shipyard
        // at (2, 0) gets x = 1000 + 124 * 2 = 1248 and y = 900 + 124 * 2 / 2 = 1024. Collecting is
        // set an hour back, so that there is output to fetch from the start.
        buildings.push_back({.index = static_cast<int>(buildings.size()),
                             .kind = kind,
                             .level = level,
                             .x = static_cast<uint16_t>(inPort ? a : kMiddleX + kPlot * (a - b)),
                             .y = static_cast<uint16_t>(inPort ? b : kMiddleY + kPlot * (a + b) / 2),
                             .collectedAt = World::now() - kHour});
    }
    return buildings;
}

// Searches by index, because positions shift when a cancelled building is erased. The pointer goes
// into the vector and does not outlive an insertion or removal.
Building* find(std::vector<Building>& buildings, int index) {
    const auto found = std::ranges::find(buildings, index, &Building::index);
    return found == buildings.end() ? nullptr : &*found;
}

/// The client keeps timers for the first 200 indexes only, so those of cancelled buildings are used again.
int freeIndex(std::vector<Building>& buildings) {
    // The lowest number not in use: with 0, 1 and 3 taken it is 2.
    int index = 0;
    while (find(buildings, index)) ++index;
    return index;
}

int secondsLeft(const Building& building) { return reduced(0, World::now() - building.readyAt); }

// A sign of -1 takes the amounts away. It does not check the stock, so the caller has to.
void credit(MSG_RESP_PLAYERRESOURCE& resources, const BuildCost& amounts, int sign = 1) {
    addStock(resources, Resource::Metal, sign * amounts.metal);
    addStock(resources, Resource::He3, sign * amounts.he3);
    addStock(resources, Resource::Funds, sign * amounts.funds);
}

}  // namespace

// Counts every unit of time begun as a whole one: with a unit of 60 seconds, 60 seconds cost 1, 61
// cost 2 and none cost nothing. The lower bound of 1 keeps a table value of 0 from dividing by
// zero.
int finishingPrice(int64_t secondsLeft) {
    const int unit = std::max(1, tables().FindPropertyMap(Table::BuildingSpeed, 0, kFinishAtOnce).integer("Variable"));
    return saturated((secondsLeft + unit - 1) / unit);
}

Buildings::Buildings(World& owner) : Area(owner) {
    answer(&Buildings::build, &Buildings::list, &Buildings::cancel, &Buildings::speedUp, &Buildings::upgradeForCorps,
           &Buildings::collect, &Buildings::move, &Buildings::showWarehouse);
}

void Buildings::populate(Profile profile) {
    elsewhere = colony(kGrownColony);
    home = profile == Profile::Established ? elsewhere : colony(kNewColony);
    if (profile == Profile::Established) {
        // Leaves one upgrade running, to finish 900 seconds after the start. The result of the
        // search is used unchecked, so the grown colony has to contain a radar.
        std::ranges::find(home, Kind::Radar, &Building::kind)->readyAt = World::now() + kHour / 4;
    }
}

void Buildings::tick() {
    for (Building& building : home) {
        // Each building gains at most one level per construction, as readyAt is cleared when it is
        // done.
        if (building.readyAt == 0 || secondsLeft(building) > 0) continue;
        building.readyAt = 0;
        // Going from -1 to 0 means that it was founded just now, so its output counts from here
        // and not from the time of its construction. An upgrade leaves collectedAt alone.
        if (++building.level == 0) building.collectedAt = World::now();
        world.send(MSG_RESP_BUILDCOMPLETE{.index = building.index});
        if (building.kind == Kind::TechnologyCenter) world.research.sendQueue();
    }
}

void Buildings::sendBuildingsOf(int galaxyId) {
    const MSG_ROLE_INFO& role = world.player.role;
    MSG_RESP_BUILDINFO list{.mapBlock = role.homeMapBlock, .galaxyId = galaxyId};
    // A resource planet has no ground, only the defences of its space port.
    const bool portOnly = kindOfGalaxy(galaxyId) == GalaxyKind::ResourcePlanet;
    for (const Building& each : galaxyId == role.homeGalaxyId ? home : elsewhere) {
        if (portOnly && buildingClassOf(each.kind) != BuildingClass::SpacePort) continue;
        appendEntry(list, MSG_RESP_BUILDINFO_TEMP{secondsLeft(each), each.x, each.y, static_cast<uint16_t>(each.index),
                                                  each.kind, static_cast<int8_t>(each.level)});
    }
    world.send(list);
}

// Sends only the defences and the station of a planet's space port, under a head that does not
// name the planet.
void Buildings::sendPortOf(int galaxyId) {
    const MSG_ROLE_INFO& role = world.player.role;
    std::vector<MSG_RESP_BUILDINFO_TEMP> entries;
    for (const Building& each : galaxyId == role.homeGalaxyId ? home : elsewhere) {
        if (buildingClassOf(each.kind) != BuildingClass::SpacePort) continue;
        entries.push_back(MSG_RESP_BUILDINFO_TEMP{secondsLeft(each), each.x, each.y, static_cast<uint16_t>(each.index),
                                                  each.kind, static_cast<int8_t>(each.level)});
    }
    world.send(MSG_RESP_SPACEBUILDINFO{}, entries);
}

int Buildings::levelOf(BuildingKind kind) const {
    // Stays -1 when there is no such building, or only one still being founded, so an unfinished
    // building unlocks nothing. With several, the highest level counts.
    int level = -1;
    for (const Building& building : home) {
        if (building.kind == kind) level = std::max(level, building.level);
    }
    return level;
}

int Buildings::valueOf(BuildingKind kind) const { return buildingRow(kind, levelOf(kind)).integer("Value"); }

// The protocol has no refusal for this one: the client checks before it asks.
void Buildings::build(const MSG_REQUEST_CREATEBUILD& request) {
    // Starts at -1 so that the level to be built is 0, just as an upgrade from 4 builds 5.
    Building fresh{
        .index = freeIndex(home), .kind = static_cast<Kind>(request.kind), .level = -1, .x = request.x, .y = request.y};
    const bool isNew = request.index == MSG_REQUEST_CREATEBUILD::kNewBuilding;
    // For a new building the pointer leads to the local one, so both cases share the code below
    // and `home` stays untouched until everything has been checked.
    Building* building = isNew ? &fresh : find(home, request.index);
    // A building under construction cannot be given a second order. The limit on numbers applies
    // to new ones only, the queue to upgrades as well.
    if (!building || building->readyAt != 0 || !hasFreeQueue() || (isNew && !mayFound(fresh.kind))) return;

    const Kind kind = building->kind;
    const int level = building->level + 1;
    const BuildCost cost = buildCost(kind, level, buildingClassOf(kind), world.research.levels());
    MSG_RESP_PLAYERRESOURCE& resources = world.player.resources;
    // An empty row means that the level does not exist, as above the highest. All three stocks are
    // checked before any is charged, so a refusal takes nothing.
    if (buildingRow(kind, level).empty() || stockOf(resources, Resource::Metal) < cost.metal ||
        stockOf(resources, Resource::He3) < cost.he3 || stockOf(resources, Resource::Funds) < cost.funds) {
        return;
    }
    credit(resources, cost, -1);
    // Kept for cancel(), which returns exactly this sum even if research has changed the price
    // since.
    building->paid = cost;
    building->readyAt = World::now() + buildSeconds(kind, level, buildingClassOf(kind), world.research.levels());
    world.send(MSG_RESP_CREATEBUILD{.kind = static_cast<int>(kind),
                                    .level = building->level,
                                    .index = building->index,
                                    .remainingSeconds = secondsLeft(*building),
                                    .he3 = cost.he3,
                                    .metal = cost.metal,
                                    .funds = cost.funds});
    if (!isNew) return;
    // Copied in only now, after the cost and the finishing time have been set through the pointer.
    home.push_back(fresh);
    // The answer has no room for the position.
    world.send(MSG_RESP_MOVEBUILD{.index = fresh.index, .x = fresh.x, .y = fresh.y});
}

void Buildings::cancel(const MSG_REQUEST_CANCELBUILD& request) {
    Building* building = find(home, request.index);
    // The answer without kCancelled tells the client that nothing was cancelled, for an unknown
    // building and for an idle one.
    if (!building || building->readyAt == 0) return world.send(MSG_RESP_CANCELBUILD{.index = request.index});
    const BuildCost refund = building->paid;
    credit(world.player.resources, refund);
    building->readyAt = 0;
    world.send(MSG_RESP_CANCELBUILD{.index = request.index,
                                    .he3 = refund.he3,
                                    .metal = refund.metal,
                                    .funds = refund.funds,
                                    .result = MSG_RESP_CANCELBUILD::kCancelled});
    // A cancelled upgrade leaves the building at its old level. One that was being founded is
    // still at -1 and is removed, which frees its index.
    if (building->level >= 0) return;
    std::erase_if(home, [&](const Building& each) { return each.index == request.index; });
    world.send(MSG_RESP_DELETEBUILD{.index = request.index});
}

void Buildings::speedUp(const MSG_REQUEST_SPEEDBUILDING& request) {
    Building* building = find(home, request.index);
    if (!building || building->readyAt == 0) return;
    // Both are taken before the finishing time changes, since the answer reports the seconds saved
    // and the price.
    const int seconds = secondsLeft(*building), price = finishingPrice(seconds);
    if (!world.player.pay(resourceOf(request.payment), price)) return;
    // The present time and not 0, which would mean idle and make tick() pass it over.
    building->readyAt = World::now();
    world.send(MSG_RESP_SPEEDBUILDING{
        .index = request.index, .secondsSaved = seconds, .payment = request.payment, .price = price});
    // Finishes the building at once, so its completion follows the answer above.
    tick();
}

void Buildings::upgradeForCorps(const MSG_REQUEST_CONSORTIABUILDING& request) {
    Building* building = find(elsewhere, request.index);
    if (!building) return;
    // The station's levels are the planet's, which count from 1.
    const bool isStation = building->kind == Kind::SpaceStation;
    const int level = building->level + 1;
    // The station's stored level is one below the planet's: at a stored 5 it is to become 6, and
    // the row asked for is 7. Other buildings use the new level itself, under their kind.
    const PropertyMap& next =
        isStation ? tables().FindPropertyMap(Table::StarLevel, level + 1)
                  : tables().FindPropertyMap(Table::FortificationStar, static_cast<int>(building->kind), level);
    // The row is tested first, so that no wealth is spent where there is no further level. This
    // upgrade takes effect without any building time.
    if (next.empty() || !world.corps.spend(next.integer(isStation ? "NeedRiches" : "Wealth"))) return;
    ++building->level;
    world.send(MSG_RESP_CONSORTIABUILDING{.index = request.index, .wealth = world.corps.own.wealth});
}

void Buildings::collect(const MSG_REQUEST_GETSTORAGERESOURCE& request) {
    Building* building = find(home, request.index);
    if (!building) return;
    const BuildCost yield{produced(*building, Resource::Metal), produced(*building, Resource::He3),
                          produced(*building, Resource::Funds)};
    // The clock restarts only if something was fetched. Otherwise a slow building asked too often
    // would never yield: at 10 an hour one unit takes 360 seconds, and asking every minute would
    // throw away each fraction.
    if (yield != BuildCost{}) building->collectedAt = World::now();
    credit(world.player.resources, yield);
    world.send(MSG_RESP_GETSTORAGERESOURCE{.he3 = saturated<uint32_t>(yield.he3),
                                           .metal = saturated<uint32_t>(yield.metal),
                                           .funds = saturated<uint32_t>(yield.funds),
                                           .index = request.index});
}

void Buildings::move(const MSG_REQUEST_MOVEBUILD& request) {
    Building* building = find(home, request.index);
    if (!building) return;
    building->x = request.x;
    building->y = request.y;
    world.send(MSG_RESP_MOVEBUILD{.index = request.index, .x = request.x, .y = request.y});
}

void Buildings::showWarehouse(const MSG_REQUEST_STORAGERESOURCE&) {
    const int room = valueOf(Kind::Warehouse);
    const auto waiting = [&](Resource resource) {
        int sum = 0;
        for (const Building& building : home) sum += produced(building, resource);
        // Every building is already limited to the warehouse's room by produced(), and here the
        // sum is too. With room for 1000, two mines holding 700 each show 1000. The room applies
        // to each resource separately.
        return std::min(sum, room);
    };
    world.send(MSG_RESP_STORAGERESOURCE{
        {}, waiting(Resource::He3), room, waiting(Resource::Metal), room, waiting(Resource::Funds), room});
}

bool Buildings::mayFound(BuildingKind kind) const {
    // Buildings still being founded are in the list and count towards the limit, so it cannot be
    // passed by ordering several at once.
    return std::ranges::count(home, kind, &Building::kind) <
           buildLimit(kind, levelOf(Kind::CivicCenter), levelOf(Kind::SpaceStation), world.research.levels());
}

bool Buildings::hasFreeQueue() const {
    // Foundings and upgrades alike take up a queue until tick() or cancel() clears readyAt.
    return std::ranges::count_if(home, [](const Building& each) { return each.readyAt != 0; }) <
           buildQueues(world.research.levelOf(tech::kBuildQueues),
                       world.player.has(enPlayerTimeQueueType::BuildQueues));
}

int Buildings::produced(const Building& building, Resource resource) const {
    const int64_t hourly = buildingRow(building.kind, building.level).integer(industryOf(resource)->output);
    const int bonus =
        productionBonus(resource, world.research.levels(), [this](auto effect) { return world.player.has(effect); });
    // Divides last, so that parts of an hour and of a percent are not lost early. At 120 an hour
    // with a bonus of 50, half an hour gives 120 * 150 * 1800 / 360000 = 90. The 64-bit type
    // leaves room for the product.
    const int64_t amount = hourly * (100 + bonus) * (World::now() - building.collectedAt) / (100 * kHour);
    // Output beyond what the warehouse holds is lost, however long the building has waited.
    return std::min(saturated(amount), valueOf(Kind::Warehouse));
}

}  // namespace sandbox
