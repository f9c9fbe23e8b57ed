#pragma once

#include "UI/Home/BuildingScene.h"

/// The home planet.
class HomeCtrl : public BuildingScene {
public:
    static HomeCtrl* sharedHomeCtrl() { return &engine::service<HomeCtrl>(); }
};
