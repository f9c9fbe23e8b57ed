#pragma once

#include "UI/Home/BuildingScene.h"

/// The space port.
class SpacePortCtrl : public BuildingScene {
public:
    static SpacePortCtrl* sharedSpacePortCtrl() { return &engine::service<SpacePortCtrl>(); }

private:
    void initBuildInfo() override {}
    engine::Point findFreePositionFromMap(QenBuild*) override { return {}; }
};
