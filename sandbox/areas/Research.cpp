/*
 * Runs at most one research project at a time and keeps the level reached in each technology.
 * start() takes the price and sets a finishing time, and tick() raises the level once that time
 * has come. cancel() and speedUp() act only when the request names the running project. Bought
 * build queues are stored as levels of a technology too, but skip the project and take effect at
 * once.
 */
#include "Ctrl/Arithmetic.h"
#include "Net/Records/Account.h"
#include "sandbox/World.h"

namespace sandbox {

Research::Research(World& owner) : Area(owner) {
    answer(&Research::start, &Research::showQueue, &Research::cancel, &Research::speedUp, &Research::buyBuildQueue);
}

void Research::populate(Profile profile) {
    // A bought queue raises this technology, so every player has it.
    learned = {{tech::kBuildQueues, 1}};
    if (profile == Profile::NewPlayer) return;
    learned.insert({{0, 3}, {16, 2}, {32, 2}, {48, 1}, {70, 2}, {101, 2}, {102, 3}, {103, 1}, {106, 2}, {107, 1}});
    // Technology 106 is at level 2 above, so this project leads to level 3. Nothing was paid, so
    // cancelling it returns nothing.
    running = Project{.techId = 106, .readyAt = World::now() + technologyRow(106, 3).integer("Time"), .paid = 0};
}

void Research::tick() {
    if (!running || running->readyAt > World::now()) return;
    // A technology not yet in the map starts from 0 and so becomes level 1. The project is cleared
    // last because the message still reads it.
    ++learned[running->techId];
    world.send(MSG_RESP_CREATETECHCOMPLETE{.techId = running->techId});
    running.reset();
}

void Research::sendStartUp() {
    MSG_RESP_TECHINFO state{};
    for (const auto& [techId, level] : learned) {
        // The client counts levels from 0, so level 3 is sent as 2.
        appendEntry(state, MSG_RESP_TECHINFO_TEMP{static_cast<int16_t>(techId), static_cast<int16_t>(level - 1)});
    }
    world.send(state);
    sendQueue();
}

void Research::sendQueue() {
    MSG_RESP_TECHUPGRADEINFO queue{.speedUpPercent = static_cast<int16_t>(speedUpPercent())};
    if (running) {
        appendEntry(queue,
                    MSG_RESP_TECHUPGRADEINFO_TEMP{saturated(running->readyAt - World::now()), running->techId, 0});
    }
    world.send(queue);
}

int Research::levelOf(int techId) const {
    const auto found = learned.find(techId);
    return found == learned.end() ? 0 : found->second;
}

void Research::start(const MSG_REQUEST_CREATETECH& request) {
    const PropertyMap& next = technologyRow(request.techId, levelOf(request.techId) + 1);
    const int price = next.integer("Money");
    // The payment comes last, so a request refused for a running project or a missing next level
    // costs nothing.
    if (running || next.empty() || !world.player.pay(Resource::Funds, price)) return;
    // The percentage raises the speed and does not shorten the time directly: 1000 seconds at 25
    // percent become 1000 / 1.25 = 800.
    const int seconds = saturated(next.integer("Time") / (1 + speedUpPercent() / 100.0));
    running = Project{request.techId, World::now() + seconds, price};
    world.send(MSG_RESP_CREATETECH{.techId = request.techId, .remainingSeconds = seconds, .funds = price});
}

void Research::cancel(const MSG_REQUEST_CANCELTECH& request) {
    if (!running || running->techId != request.techId) return;
    addStock(world.player.resources, Resource::Funds, running->paid);
    world.send(MSG_RESP_CANCELTECH{.techId = request.techId, .funds = running->paid});
    running.reset();
}

void Research::speedUp(const MSG_REQUEST_SPEEDTECH& request) {
    if (!running || running->techId != request.techId) return;
    const int price = finishingPrice(running->readyAt - World::now());
    if (!world.player.pay(resourceOf(request.payment), price)) return;
    world.send(MSG_RESP_SPEEDTECH{.payment = request.payment, .price = price});
    // Moving the end to now lets tick() complete the project in the usual way, after the client
    // has had the price.
    running->readyAt = World::now();
    tick();
}

void Research::buyBuildQueue(const MSG_REQUEST_BUYBUILDQUEUE&) {
    constexpr int kPrices[] = {100, 600, 1500};
    // Level 1 means none bought, so the first costs 100 and level 4 is past the last price. A
    // level of 0 would wrap to a huge index, which the size check refuses.
    const size_t bought = levelOf(tech::kBuildQueues) - 1;
    if (bought >= std::size(kPrices) || !world.player.pay(Resource::MallPoints, kPrices[bought])) {
        return world.send(MSG_RESP_BUYBUILDQUEUE{.result = MSG_RESP_BUYBUILDQUEUE::kRefused});
    }
    world.send(
        MSG_RESP_BUYBUILDQUEUE{.price = kPrices[bought], .queues = buildQueues(++learned[tech::kBuildQueues], false)});
}

int Research::speedUpPercent() const { return world.buildings.valueOf(BuildingKind::TechnologyCenter); }

}  // namespace sandbox
