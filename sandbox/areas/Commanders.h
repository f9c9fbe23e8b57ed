#pragma once

#include "sandbox/Area.h"

namespace sandbox {

/// The player's commanders.
class Commanders : public Area {
public:
    explicit Commanders(World& owner);

    void sendStartUp();
};

}  // namespace sandbox
