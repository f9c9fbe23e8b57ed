#pragma once

#include "sandbox/Area.h"

namespace sandbox {

/// The galaxy map and the fleets under way on it.
class Galaxy : public Area {
public:
    explicit Galaxy(World& owner);

    void sendStartUp();
};

}  // namespace sandbox
