#pragma once

#include "sandbox/Area.h"

namespace sandbox {

/// The player's fleets and free ships.
class Fleets : public Area {
public:
    explicit Fleets(World& owner);

    void sendStartUp();
};

}  // namespace sandbox
