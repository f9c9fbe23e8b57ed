#pragma once

#include "sandbox/Area.h"

namespace sandbox {

/// The buildings of the home planet and the space port.
class Buildings : public Area {
public:
    explicit Buildings(World& owner);
};

}  // namespace sandbox
