#pragma once

#include "SourceCtrl/BuildingKind.h"
#include "engine/core/Geometry.h"

/// Whether a footprint of so many cells, `offset` from the middle of the home planet, lies on the diamond that
/// reaches `margin` up and down and twice as far to the sides.
bool isOnHomeGround(engine::Point offset, engine::Size cells, float margin);

/// The kinds of building that say so when they have nothing to do.
inline constexpr BuildingKind kBuildingsWithTips[] = {BuildingKind::RepairDock, BuildingKind::CommanderCenter,
                                                      BuildingKind::Shipyard, BuildingKind::TechnologyCenter,
                                                      BuildingKind::BlueprintCenter};

/// Whether the player could give such a building work now.
bool awaitsOrders(BuildingKind kind);
