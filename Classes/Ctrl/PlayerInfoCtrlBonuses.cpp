#include "Ctrl/Arithmetic.h"
#include "Ctrl/PlayerInfoCtrl.h"
#include "SourceCtrl/SourceCtrl.h"

namespace {

using Effect = enPlayerTimeQueueType;

int percentOf(Effect effect) {
    switch (effect) {
        case Effect::BuildQueues:
            return 300;
        case Effect::DoubleFunds:
            return 100;
        case Effect::MetalBoost:
        case Effect::He3Boost:
        case Effect::FundsBoost:
            return 30;
        case Effect::Prosperity:
            return 20;
        case Effect::FundsStar:
        case Effect::MetalStar:
        case Effect::He3Star:
        case Effect::BountyStar:
            return 5;
        default:
            return 0;
    }
}

/// What makes one resource, and what raises the yield.
struct Industry {
    Resource resource;
    BuildingKind building;
    std::string_view output;
    int technology;
    std::string_view technologyBonus;
    std::vector<Effect> effects;
};

const Industry* industryOf(Resource resource) {
    using enum enPlayerTimeQueueType;
    // clang-format off
    static const Industry industries[] = {
        {Resource::Funds, BuildingKind::House, "OutMoney", 108, "IncreaseMoneyOut",
         {Prosperity, BountyStar, FundsBoost, FundsStar, DoubleFunds}},
        {Resource::Metal, BuildingKind::MetalMine, "OutMetal", 106, "IncreaseMetalOut",
         {Prosperity, BountyStar, MetalBoost, MetalStar}},
        {Resource::He3, BuildingKind::He3Refinery, "OutHelium_3", 107, "IncreaseHe3Out",
         {Prosperity, BountyStar, He3Boost, He3Star}},
    };
    // clang-format on
    for (const Industry& industry : industries) {
        if (industry.resource == resource) return &industry;
    }
    return nullptr;
}

}  // namespace

bool PlayerInfoCtrl::isHaveTimeQueueStateByType(Effect type) const {
    const auto& queues = timeQueues_.entries;
    return std::any_of(queues.begin(), queues.end(), [=](const auto& queue) { return queue.type == type; });
}

int PlayerInfoCtrl::getAvableLuckyDrawTimes() const {
    const int64_t allowed = isHaveTimeQueueStateByType(Effect::Prosperity) ? 3 : 1;
    return saturated(allowed - player_.role.drawsUsed);
}

int PlayerInfoCtrl::runningBonus(Effect type) const {
    const auto received = std::chrono::floor<std::chrono::seconds>(timeQueues_.receivedAt).time_since_epoch();
    const int64_t elapsed = engine::clock::seconds() - received.count();
    for (const auto& queue : timeQueues_.entries) {
        if (queue.type == type && queue.remainingSeconds > elapsed) return percentOf(type);
    }
    return 0;
}

int PlayerInfoCtrl::GetAddPersent(Resource resource) const {
    const Industry* industry = industryOf(resource);
    if (!industry) return 0;
    int percent = 0;
    if (const int level = technologies_.getLevelFromID(industry->technology); level > 0) {
        const PropertyMap& row = tables().FindPropertyMap(Table::BuildingTech, industry->technology, level);
        percent = row.integer(industry->technologyBonus);
    }
    for (const Effect effect : industry->effects) percent += runningBonus(effect);
    return percent;
}

int PlayerInfoCtrl::baseProduction(Resource resource, int level) {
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
    return saturated(sum * (100 + GetAddPersent(resource)) / 100);
}
