#pragma once

#include "Common/Diagnostics.h"
#include "engine/scene/Layer.h"

/// The battle view.
class BattleMap : public engine::Layer {
public:
    static BattleMap* sharedBattleMap() { return &engine::service<BattleMap>(); }

    BattleMap() { notBuilt("BattleMap"); }
};
