/*
 * Runs the player's shipyard: it keeps ship designs, turns paid orders into free ships over time,
 * and raises hull and part blueprints. Request handlers check and pay first, then put work into
 * the order queue or the upgrade map with an absolute end time. tick compares those times with the
 * clock, moves finished ships into stock and replaces finished blueprints. Costs and build times
 * come from design, which also finds deleted designs, so an order outlives the deletion of its
 * design.
 */
#include "Ctrl/Arithmetic.h"
#include "Net/Records/Fleets.h"
#include "SourceCtrl/SourceCtrl.h"
#include "sandbox/World.h"

namespace sandbox {

namespace {

constexpr int kMostShipsPerOrder = 3000;
constexpr size_t kMostOrders = 5;
constexpr int kRecyclePercent = 30;
/// The seconds that one mall point or voucher takes off.
constexpr int kOrderSecondsPerPoint = 1200, kUpgradeSecondsPerPoint = 600;

int secondsUntil(int64_t time) { return reduced(0, World::now() - time); }

// Rounds up, so a started span costs a whole point: 1201 seconds at 1200 a point give (1201 +
// 1199) / 1200 = 2, and 0 seconds give 0.
int priceToFinish(int64_t endsAt, int secondsPerPoint) {
    return (secondsUntil(endsAt) + secondsPerPoint - 1) / secondsPerPoint;
}

std::vector<MSG_RESP_SHIPMODELINFO_TEMP> listed(const std::map<int, ShipModelInfo>& designs) {
    std::vector<MSG_RESP_SHIPMODELINFO_TEMP> entries;
    entries.reserve(designs.size());
    for (const auto& [id, design] : designs) entries.push_back({design, id});
    return entries;
}

}  // namespace

Ships::Ships(World& owner) : Area(owner) {
    answer(&Ships::saveDesign, &Ships::deleteDesign, &Ships::describeDesign, &Ships::order, &Ships::cancelOrder,
           &Ships::finishOrder, &Ships::sendQueue, &Ships::recycle, &Ships::upgrade, &Ships::finishUpgrade,
           &Ships::sendUpgrades);
}

void Ships::populate(Profile profile) {
    if (profile == Profile::NewPlayer) {
        const ShipModelInfo first = stockDesign(0);
        addDesign(first);
        learn(BlueprintKind::Hull, first.hullId);
        for (const int partId : first.parts()) {
            // A design may carry the same part several times, and learn appends without looking,
            // so each part is checked against the list learned so far.
            if (!isBlueprintLearned(BlueprintKind::Part, partId, learned[BlueprintKind::Part]))
                learn(BlueprintKind::Part, partId);
        }
        return;
    }
    learned[BlueprintKind::Hull] = {4, 7, 11, 22, 25, 40};
    learned[BlueprintKind::Part] = {4, 7, 10, 17, 21, 32, 45, 69, 70, 79, 80, 86, 95, 106, 114, 117};
    for (const auto& [stockId, ships] : {std::pair{2, 1200}, {6, 850}, {11, 400}, {21, 260}, {25, 90}, {40, 0}}) {
        // Ids are given in list order from kFirstDesignId, so stock design 40 becomes 105. The
        // order below relies on that, and the designs must be added before enqueue reads their
        // build time.
        stock[addDesign(stockDesign(stockId))] = ships;
    }
    enqueue(kFirstDesignId + 5, 40);
    upgrades_[BlueprintKind::Part] = {32, World::now() + 1500};
}

void Ships::tick() {
    // From the back, so that an order which ends does not move those still to be reported.
    for (int index = static_cast<int>(queue_.size()) - 1; index >= 0; --index) {
        Order& order = queue_[index];
        // The ships still to build need secondsEach apiece, so one is finished as soon as the time
        // left covers only the others. With 3 ships of 10 seconds, the first is done at 20 seconds
        // left, since 20 <= 2 * 10, and the last at 0. Late ticks catch up on several ships at
        // once.
        while (order.ships > 0 && secondsUntil(order.endsAt) <= (order.ships - 1) * order.secondsEach) {
            --order.ships;
            ++stock[order.designId];
            world.send(MSG_RESP_SHIPCREATINGCOMPLETE{.queueIndex = index});
        }
        if (order.ships == 0) queue_.erase(queue_.begin() + index);
    }
    // The predicate may change learned but not upgrades_, which is being walked. An end time equal
    // to now counts as over, and finishUpgrade relies on that. The next level of a blueprint has
    // the next id, so 32 gives way to 33.
    std::erase_if(upgrades_, [this](const auto& running) {
        const auto& [kind, upgrade] = running;
        if (upgrade.endsAt > World::now()) return false;
        std::erase(learned[kind], upgrade.blueprintId);
        learn(kind, upgrade.blueprintId + 1);
        world.send(MSG_RESP_SHIPBODYUPGRADECOMPLETE{.blueprintId = upgrade.blueprintId, .kind = kind});
        return true;
    });
}

void Ships::sendStartUp() {
    world.send(MSG_RESP_SHIPMODELINFO{}, listed(designs));
    world.send(MSG_RESP_SHIPMODELINFODEL{}, listed(deletedDesigns));

    const std::vector<int>&hulls = learned[BlueprintKind::Hull], &parts = learned[BlueprintKind::Part];
    MSG_RESP_SHIPBODYINFO blueprints{.hullCount = static_cast<int16_t>(hulls.size())};
    auto hullId = hulls.begin();
    for (auto& hull : firstOf(blueprints.hulls, blueprints.hullCount)) hull.id = static_cast<int16_t>(*hullId++);
    world.send(blueprints, std::vector<Unaligned<int16_t>>(parts.begin(), parts.end()));
    sendUpgrades();
    sendQueue();
}

void Ships::sendStock() {
    std::vector<MSG_SHIPTEAM_NUM> entries;
    // The client merges a list into what it has, so an empty one goes first.
    world.send(MSG_RESP_ARRANGESHIPTEAM{}, entries);
    for (const auto& [designId, ships] : stock) {
        if (ships > 0) entries.push_back({designId, ships});
    }
    if (!entries.empty()) world.send(MSG_RESP_ARRANGESHIPTEAM{}, entries);
}

ShipModelInfoEx Ships::design(int designId) const {
    const auto& holder = designs.contains(designId) ? designs : deletedDesigns;
    ShipModelInfoEx found{holder.contains(designId) ? holder.at(designId) : stockDesign(designId), designId};
    computeDesignValues(found);
    return found;
}

int Ships::addDesign(const ShipModelInfo& design) {
    // The counter only rises, so the id of a deleted design is not given out again.
    designs[nextDesignId_] = design;
    return nextDesignId_++;
}

void Ships::saveDesign(const MSG_REQUEST_CREATESHIPMODEL& request) {
    const ShipModelInfo saved = makeDesign(request.name, request.hullId, firstOf(request.partIds, request.partCount));
    MSG_RESP_CREATESHIPMODEL reply{
        .designId = addDesign(saved), .name = saved.name, .hullId = saved.hullId, .partCount = saved.partCount};
    std::ranges::copy(saved.parts(), reply.partIds);
    world.send(reply);
}

void Ships::deleteDesign(const MSG_REQUEST_DELETESHIPMODEL& request) {
    // A known design moves over under its old id. Extracting an unknown id yields an empty node,
    // and inserting that does nothing.
    deletedDesigns.insert(designs.extract(int{request.designId}));
}

void Ships::describeDesign(const MSG_REQUEST_SHIPMODELINFO& request) {
    world.send(MSG_RESP_TRADESHIPMODELINFO{.designId = request.designId, .design = design(request.designId)});
}

void Ships::enqueue(int designId, int ships) {
    // A build time below 1 counts as 1. Orders do not wait for each other: each ends ships *
    // secondsEach after its own start, so 40 ships of 30 seconds end in 1200.
    const int secondsEach = std::max(design(designId).createTime, 1);
    queue_.push_back({designId, ships, secondsEach, World::now() + ships * secondsEach});
}

void Ships::order(const MSG_REQUEST_CREATESHIP& request) {
    const int ships = request.ships;
    if (!designs.contains(int{request.designId}) || ships < 1 || ships > kMostShipsPerOrder ||
        queue_.size() == kMostOrders)
        return;
    const ShipModelInfoEx ship = design(request.designId);
    const std::pair<Resource, int> costs[] = {{Resource::He3, ship.he3 * ships},
                                              {Resource::Metal, ship.metal * ships},
                                              {Resource::Funds, ship.funds * ships}};
    // All three stocks are checked before the first payment, so a shortage of one resource cannot
    // leave the others already paid.
    for (const auto& [resource, cost] : costs) {
        if (stockOf(world.player.resources, resource) < cost) return;
    }
    for (const auto& [resource, cost] : costs) world.player.pay(resource, cost);
    enqueue(ship.id, ships);
    world.send(MSG_RESP_CREATESHIP{.designId = ship.id,
                                   .seconds = secondsUntil(queue_.back().endsAt),
                                   .ships = ships,
                                   .he3 = costs[0].second,
                                   .metal = costs[1].second,
                                   .funds = costs[2].second});
}

MSG_RESP_DESTROYSHIP Ships::refund(int designId, int ships, int percent) {
    const ShipModelInfoEx ship = design(designId);
    const auto give = [&](Resource resource, int64_t cost) {
        // cost is 64 bits wide, so the product is too. Dividing last drops the fraction only once:
        // 3 ships at 25 with 30 percent give 2250 / 100 = 22.
        const int amount = saturated(cost * ships * percent / 100);
        addStock(world.player.resources, resource, amount);
        return amount;
    };
    return {.he3 = give(Resource::He3, ship.he3),
            .metal = give(Resource::Metal, ship.metal),
            .funds = give(Resource::Funds, ship.funds)};
}

void Ships::cancelOrder(const MSG_REQUEST_CANCELSHIP& request) {
    MSG_RESP_CANCELSHIP reply{.queueIndex = request.queueIndex};
    if (request.queueIndex < 0 || request.queueIndex >= std::ssize(queue_)) return world.send(reply);
    const auto order = queue_.begin() + request.queueIndex;
    // tick lowers ships as they are built, so only the rest is refunded: an order of 40 with 15
    // built pays back 25. This must come before erase, which invalidates the iterator.
    refund(order->designId, order->ships, 100);
    queue_.erase(order);
    reply.result = reply.kCancelled;
    world.send(reply);
    world.player.sendResources();
}

void Ships::finishOrder(const MSG_REQUEST_SPEEDSHIP& request) {
    MSG_RESP_SPEEDSHIP reply{.result = 1, .queueIndex = request.queueIndex};
    if (request.queueIndex < 0 || request.queueIndex >= std::ssize(queue_)) return world.send(reply);
    const auto order = queue_.begin() + request.queueIndex;
    if (!world.player.pay(resourceOf(request.payment), priceToFinish(order->endsAt, kOrderSecondsPerPoint)))
        return world.send(reply);
    // Only the ships not yet built are added, as tick has already put the others into stock.
    stock[order->designId] += order->ships;
    queue_.erase(order);
    reply.result = reply.kDone;
    world.send(reply);
    // That answer carries neither the price nor the ships.
    world.player.sendResources();
    sendStock();
}

void Ships::sendQueue(const MSG_REQUEST_CREATESHIPINFO&) {
    std::vector<MSG_RESP_CREATESHIPINFO_TEMP> entries;
    for (const Order& order : queue_) entries.push_back({order.designId, secondsUntil(order.endsAt), order.ships, 0});
    world.send(MSG_RESP_CREATESHIPINFO{.maxShipsPerOrder = kMostShipsPerOrder}, entries);
}

void Ships::recycle(const MSG_REQUEST_DESTROYSHIP& request) {
    for (const MSG_SHIPTEAM_NUM& entry : entriesOf(request)) {
        int& free = stock[int{entry.designId}];
        // Limits the request to what is free: asking for 500 with 120 free recycles 120, and a
        // negative count becomes 0.
        const int ships = std::clamp(int{entry.count}, 0, free);
        free -= ships;
        world.send(refund(entry.designId, ships, kRecyclePercent));
    }
}

void Ships::upgrade(const MSG_REQUEST_SHIPBODYUPGRADE& request) {
    const BlueprintKind kind = request.kind;
    const int id = request.blueprintId;
    const PropertyMap& row = tables().FindPropertyMapBySecond(tableOf(kind), id);
    const MSG_RESP_SHIPBODYUPGRADE reply{.blueprintId = id,
                                         .seconds = row.integer("UpgradeTime"),
                                         .kind = kind,
                                         .action = request.action,
                                         .funds = row.integer("UpgradeMoney")};
    if (request.action == BlueprintAction::Upgrade) {
        const bool possible =
            std::ranges::count(learned[kind], id) > 0 && row.integer("GroupLV") < row.integer("MaxLV");
        // pay stands last because it takes the money: by then the blueprint is known to be learned
        // and below its top level, and its kind has no upgrade running.
        if (!possible || upgrades_.contains(kind) || !world.player.pay(Resource::Funds, reply.funds)) return;
        upgrades_[kind] = {id, World::now() + reply.seconds};
    } else {
        // Any other action cancels, but only the upgrade that is running under this id. Its full
        // price goes back.
        if (!upgrades_.contains(kind) || upgrades_[kind].blueprintId != id) return;
        upgrades_.erase(kind);
        addStock(world.player.resources, Resource::Funds, reply.funds);
    }
    world.send(reply);
}

void Ships::finishUpgrade(const MSG_REQUEST_SPEEDSHIPBODYUPGRADE& request) {
    if (!upgrades_.contains(request.kind)) return;
    Upgrade& running = upgrades_[request.kind];
    // With 1500 seconds left, the price is (1500 + 599) / 600 = 3.
    const int price = priceToFinish(running.endsAt, kUpgradeSecondsPerPoint);
    if (!world.player.pay(resourceOf(Payment{request.payment}), price)) return;
    running.endsAt = World::now();
    world.send(MSG_RESP_SPEEDSHIPBODYUPGRADE{
        .blueprintId = running.blueprintId, .price = price, .kind = request.kind, .payment = request.payment});
    // tick sees the end time just set, swaps the blueprint and reports it after the answer above.
    // It also erases the entry that running refers to, so running must not be used afterwards.
    tick();
}

void Ships::sendUpgrades(const MSG_REQUEST_SHIPBODYUPGRADEINFO&) {
    MSG_RESP_SHIPBODYUPGRADEINFO reply{};
    std::vector<MSG_RESP_SHIPBODYUPGRADEINFO_TEMP> parts;
    // Only the chosen side of the conditional runs, so a list entry is added just for kinds other
    // than Hull; the hull has its own place in the record.
    for (const auto& [kind, running] : upgrades_) {
        (kind == BlueprintKind::Hull ? reply.hull : parts.emplace_back()) = {running.blueprintId,
                                                                             secondsUntil(running.endsAt)};
    }
    reply.hullCount = upgrades_.contains(BlueprintKind::Hull);
    world.send(reply, parts);
}

}  // namespace sandbox
