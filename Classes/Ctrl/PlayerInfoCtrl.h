#pragma once

#include "Ctrl/ShipInfoCtrl.h"
#include "engine/core/Object.h"

/// The player's state, and the owner of the controllers of its parts.
class PlayerInfoCtrl {
public:
    static PlayerInfoCtrl& sharePlayerInfoCtrl() { return engine::service<PlayerInfoCtrl>(); }

    ShipInfoCtrl& GetShipInfoCtrl() { return ships_; }

private:
    ShipInfoCtrl ships_;
};
