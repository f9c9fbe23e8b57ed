#pragma once

#include <cstdint>
#include <string>

#include "Ctrl/CModuleBase.h"

/// A ship design.
struct ShipModelInfoEx {
    int32_t id = 0;
    std::string name;
};

/// What the client knows of the player's ships: designs, and the hulls and parts that are learned.
class ShipInfoCtrl : public CModuleBase {
public:
    /// Null for an unknown design.
    const ShipModelInfoEx* GetShipModelInfo(int designId, bool recalculate);

    bool IsLearnBody(int hullId) const;
    bool IsLearnPart(int partId) const;
};
