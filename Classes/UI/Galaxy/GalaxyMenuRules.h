#pragma once

#include "Net/Records/Galaxy.h"

/// Mode 1 is for a star, 2 for a corps' resource planet.
enum class GalaxyMenuMode { Star = 1, ResourcePlanet = 2 };

/// Which keys of a galaxy's menu may be pressed. A resource planet's menu has no mail key at all.
struct GalaxyMenuKeys {
    bool enter = false, send = false, mail = false, friendship = false;
    bool operator==(const GalaxyMenuKeys&) const = default;
};

/// `corpsJob` is the player's, from the role record.
GalaxyMenuKeys galaxyMenuKeys(GalaxyMenuMode mode, GalaxyRelation relation, FightFlag fight, int corpsJob);
