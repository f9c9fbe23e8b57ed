#pragma once

#include "Common/Diagnostics.h"
#include "engine/scene/Layer.h"

enum class BattleType { None = 0, Instance = 1, Galaxy = 2, League = 3 };

/// The battle view.
class BattleMap : public engine::Layer {
public:
    static BattleMap* sharedBattleMap() { return &engine::service<BattleMap>(); }

    BattleMap() { notBuilt("BattleMap"); }

    /// Set by whoever enters the view, before entering. It stays as last set.
    static BattleType getBattleType() { return battleType_; }
    static void setBattleType(BattleType type) { battleType_ = type; }

private:
    static inline BattleType battleType_ = BattleType::None;
};
