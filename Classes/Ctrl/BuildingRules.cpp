/*
 * Works out what a building costs, how long it takes and how many may stand, from rows of the
 * static tables and the player's learned technologies. Nothing is stored here: the caller hands in
 * learned levels through the TechLevels callback, so the same rules serve any source of levels.
 * Prices and times take a base figure from the building's row at a level and then a percentage off
 * from technologyEffect, which in turn finds its row through technologyRow.
 */
#include "Ctrl/BuildingRules.h"

#include <cstdlib>
#include <optional>

#include "Ctrl/Arithmetic.h"
#include "SourceCtrl/SourceCtrl.h"

namespace {

// The id alone decides which table holds a technology: 89 lies in DefenceTech, 101 in
// BuildingTech. Ids in the gaps, such as 65 or 98, and negative ones give no table, and both
// technologyRow overloads then return NULL_MAP.
std::optional<Table> technologyTable(int techId) {
    if (techId >= 0 && techId <= 63) return Table::WeaponTech;
    if (techId >= 70 && techId <= 96) return Table::DefenceTech;
    if (techId >= 100 && techId <= 110) return Table::BuildingTech;
    return std::nullopt;
}

// A discount of 20 turns 250 into 250 * (1 - 0.2) = 200; a discount of 0 leaves the amount as it
// is.
int lessPercent(int amount, double percent) { return saturated(amount * (1 - percent / 100)); }

}  // namespace

const PropertyMap& technologyRow(int techId) {
    const auto table = technologyTable(techId);
    return table ? tables().FindPropertyMap(*table, techId) : NULL_MAP;
}

const PropertyMap& technologyRow(int techId, int level) {
    const auto table = technologyTable(techId);
    return table ? tables().FindPropertyMap(*table, techId, level) : NULL_MAP;
}

// An unlearned technology yields 0 without a table look-up. Text that does not start with a number
// also yields 0, because atof does.
double technologyEffect(const TechLevels& levels, int techId, std::string_view name) {
    const int level = levels(techId);
    return level > 0 ? std::atof(technologyRow(techId, level).text(name).c_str()) : 0;
}

const PropertyMap& buildingRow(BuildingKind kind, int level) {
    return tables().FindPropertyMap(Table::Building, static_cast<int>(kind), level);
}

BuildingClass buildingClassOf(BuildingKind kind) {
    return BuildingClass{tables().FindPropertyMap(Table::Building, static_cast<int>(kind)).integer("BuildingClass")};
}

// The class of the site picks one technology for all three discounts; each resource then reads its
// own column of that technology's row.
BuildCost buildCost(BuildingKind kind, int level, BuildingClass where, const TechLevels& levels) {
    const int techId = where == BuildingClass::Planet ? tech::kBuildingCost : tech::kDefenceCost;
    const auto cost = [&](std::string_view price, std::string_view discount) {
        return lessPercent(buildingRow(kind, level).integer(price), technologyEffect(levels, techId, discount));
    };
    return {.metal = cost("CostMetal", "DecreaseMetalConsume"),
            .he3 = cost("CostHelium_3", "DecreaseHe3Consume"),
            .funds = cost("CostFunds", "DecreaseMoneyConsume")};
}

int buildSeconds(BuildingKind kind, int level, BuildingClass where, const TechLevels& levels) {
    const int techId = where == BuildingClass::Planet ? tech::kBuildingTime : tech::kDefenceTime;
    return lessPercent(buildingRow(kind, level).integer("Time"), technologyEffect(levels, techId, "IncreaseBuilding"));
}

// Resource sites and houses are capped by the civic center's row, defences by the space station's.
// AddBuiltNum is a fraction, not a percentage: a table figure of 4 with an effect of 0.5 allows 4
// * 1.5 = 6.
int buildLimit(BuildingKind kind, int civicCenterLevel, int spaceStationLevel, const TechLevels& levels) {
    const PropertyMap& sites = buildingRow(BuildingKind::CivicCenter, civicCenterLevel);
    const auto defences = [&](std::string_view name) {
        return saturated(buildingRow(BuildingKind::SpaceStation, spaceStationLevel).integer(name) *
                         (1 + technologyEffect(levels, tech::kDefenceLimit, "AddBuiltNum")));
    };
    switch (kind) {
        case BuildingKind::He3Refinery:
            return sites.integer("He3ResourcesNum");
        case BuildingKind::MetalMine:
            return sites.integer("MetalResourcesNum");
        case BuildingKind::House:
            return sites.integer("HouseNum");
        case BuildingKind::Meteor:
            return defences("MeteorNum");
        case BuildingKind::ParticleCannon:
            return defences("ParticleCannonNum");
        case BuildingKind::AntiaircraftGun:
            return defences("AntiaircraftGunNum");
        case BuildingKind::ThorCannon:
            // AddThorNum is a flat number, added after the fraction has been applied, so it is not
            // multiplied itself.
            return saturated(defences("ThorCannonNum") + technologyEffect(levels, tech::kThorLimit, "AddThorNum"));
        default:
            return 1;
    }
}

// Level 0 without extras gives one queue. Level 2 with extras would give 2 + 1 + 3 = 6 and is cut
// to kMostBuildQueues, 5.
int buildQueues(int queueTechLevel, bool hasExtraQueues) {
    constexpr int kExtraQueues = 3;
    return std::min(queueTechLevel + 1 + (hasExtraQueues ? kExtraQueues : 0), kMostBuildQueues);
}
