#pragma once

#include "sandbox/Area.h"

namespace sandbox {

/// The corps of the galaxy and the player's place in one.
class Corps : public Area {
public:
    explicit Corps(World& owner);

    void sendStartUp();
};

}  // namespace sandbox
