#pragma once

#include "engine/scene/Layer.h"

/// What the home planet and the space port share: a ground with buildings, of which one may be selected.
class BuildingScene : public engine::Layer {
public:
    BuildingScene();

    /// Drops the selection, or the new building that is being placed.
    void unselectBuilding();
};
