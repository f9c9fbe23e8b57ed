#pragma once

#include "sandbox/Area.h"

namespace sandbox {

/// Instances, the league and damaged ships.
class Instances : public Area {
public:
    explicit Instances(World& owner);

    void sendStartUp();
};

}  // namespace sandbox
