#pragma once

#include <vector>

#include "Ctrl/BuildingRules.h"
#include "Ctrl/PlayerInfo.h"

/// What makes one resource, and what raises the yield.
struct Industry {
    Resource resource;
    BuildingKind building;
    std::string_view output;
    int technology;
    std::string_view technologyBonus;
    std::vector<enPlayerTimeQueueType> effects;
};

/// Null for a resource that no building makes.
const Industry* industryOf(Resource resource);

/// What a timed effect adds while it runs.
int percentOf(enPlayerTimeQueueType effect);

/// What research and the running effects add to the yield of a resource, in percent.
int productionBonus(Resource resource, const TechLevels& levels,
                    const std::function<bool(enPlayerTimeQueueType)>& isRunning);
