#pragma once

#include "SourceCtrl/BuildingKind.h"

/// The box that announces a main building's new level and what it unlocks.
class BuildUpgradeComplete {
public:
    static void showOnHud(BuildingKind kind, int level);
};
