#pragma once

#include <functional>

#include "SourceCtrl/BuildingKind.h"
#include "SourceCtrl/PropertyMap.h"

// What the tables and the learned technologies make of a building's price, time and limit.

/// Gives a technology's learned level, 0 for none.
using TechLevels = std::function<int(int techId)>;

/// The technologies that the rules name.
namespace tech {
inline constexpr int kDefenceCost = 89, kDefenceTime = 90, kDefenceLimit = 93, kThorLimit = 95;
inline constexpr int kBuildQueues = 100, kBuildingCost = 101, kBuildingTime = 102;
}  // namespace tech

/// The row of a technology at a level, or its own row without one. Empty for an unknown id.
const PropertyMap& technologyRow(int techId);
const PropertyMap& technologyRow(int techId, int level);
/// A figure of a technology at its learned level; 0 when it is not learned.
double technologyEffect(const TechLevels& levels, int techId, std::string_view name);

enum class BuildingClass { Planet = 0, SpacePort = 1 };

struct BuildCost {
    int metal = 0, he3 = 0, funds = 0;
    bool operator==(const BuildCost&) const = default;
};

const PropertyMap& buildingRow(BuildingKind kind, int level);
BuildingClass buildingClassOf(BuildingKind kind);

/// The price of reaching a level.
BuildCost buildCost(BuildingKind kind, int level, BuildingClass where, const TechLevels& levels);
int buildSeconds(BuildingKind kind, int level, BuildingClass where, const TechLevels& levels);
/// How many of a kind may stand, given the levels of the two main buildings.
int buildLimit(BuildingKind kind, int civicCenterLevel, int spaceStationLevel, const TechLevels& levels);

inline constexpr int kMostBuildQueues = 5;
/// How many buildings may be worked on at once.
int buildQueues(int queueTechLevel, bool hasExtraQueues);
