#pragma once

#include "sandbox/Area.h"

namespace sandbox {

/// Blueprints, designs and the shipyard.
class Ships : public Area {
public:
    explicit Ships(World& owner);

    void sendStartUp();
};

}  // namespace sandbox
