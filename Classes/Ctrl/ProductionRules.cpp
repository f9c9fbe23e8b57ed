/*
 * Adds up, in percent, what raises the yield of one resource. The resource picks a row of a fixed
 * table, the row names a technology and the timed effects that count, and the caller's level and
 * effect look-ups say which of these apply. The shares are added together, not multiplied, and
 * nothing is kept between calls.
 */
#include "Ctrl/ProductionRules.h"

using Effect = enPlayerTimeQueueType;

int percentOf(Effect effect) {
    switch (effect) {
        // No industry lists this effect, so its 300 never enters a production bonus.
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
        // The table is static, so the pointer stays valid after the call and callers need not copy
        // the row.
        if (industry.resource == resource) return &industry;
    }
    return nullptr;
}

// With no research, Metal under Prosperity and MetalBoost gets 20 + 30 = 50.
int productionBonus(Resource resource, const TechLevels& levels, const std::function<bool(Effect)>& isRunning) {
    const Industry* industry = industryOf(resource);
    if (!industry) return 0;
    const int level = levels(industry->technology);
    // Level 0 means not researched: it adds nothing, and no technology row is looked up.
    int percent = level > 0 ? technologyRow(industry->technology, level).integer(industry->technologyBonus) : 0;
    for (const Effect effect : industry->effects) percent += isRunning(effect) ? percentOf(effect) : 0;
    return percent;
}
