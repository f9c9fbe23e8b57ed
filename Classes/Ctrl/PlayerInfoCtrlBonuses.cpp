/*
 * Works out what timed effects and research add, and what the player's buildings produce with it.
 * An effect counts for as long as its seconds, measured from the arrival of the list, have not run
 * out. Production sums the table's output for each building of the right kind, then applies the
 * bonus.
 */
#include "Ctrl/Arithmetic.h"
#include "Ctrl/PlayerInfoCtrl.h"
#include "Ctrl/ProductionRules.h"
#include "SourceCtrl/SourceCtrl.h"

using Effect = enPlayerTimeQueueType;

bool PlayerInfoCtrl::isHaveTimeQueueStateByType(Effect type) const {
    const auto& queues = timeQueues_.entries;
    return std::any_of(queues.begin(), queues.end(), [=](const auto& queue) { return queue.type == type; });
}

int PlayerInfoCtrl::getAvableLuckyDrawTimes() const {
    // With Prosperity listed and one draw used, 2 are left.
    const int64_t allowed = isHaveTimeQueueStateByType(Effect::Prosperity) ? 3 : 1;
    return saturated(allowed - player_.role.drawsUsed);
}

int PlayerInfoCtrl::runningBonus(Effect type) const {
    // Rounded down to match the whole seconds of the clock. After 30 seconds, a queue that had 30
    // left has ended and one that had 31 still runs.
    const auto received = std::chrono::floor<std::chrono::seconds>(timeQueues_.receivedAt).time_since_epoch();
    const int64_t elapsed = engine::clock::seconds() - received.count();
    for (const auto& queue : timeQueues_.entries) {
        if (queue.type == type && queue.remainingSeconds > elapsed) return percentOf(type);
    }
    return 0;
}

int PlayerInfoCtrl::GetAddPersent(Resource resource) const {
    return productionBonus(resource, technologies_.levels(), [this](Effect each) { return runningBonus(each) > 0; });
}

int PlayerInfoCtrl::baseProduction(Resource resource, int level) {
    // The resource must be one that has an industry, as the result is dereferenced at once.
    const Industry& industry = *industryOf(resource);
    return tables()
        .FindPropertyMap(Table::Building, static_cast<int>(industry.building), level)
        .integer(industry.output);
}

int PlayerInfoCtrl::production(Resource resource) {
    const BuildingKind producer = industryOf(resource)->building;
    int64_t sum = 0;
    for (const auto& building : buildings_.buildings()) {
        if (building.kind == producer) sum += baseProduction(resource, building.level);
    }
    // The bonus goes on the total, so rounding down happens once: 150 with 15 percent gives 172.
    return saturated(sum * (100 + GetAddPersent(resource)) / 100);
}
