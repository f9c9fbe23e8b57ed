#pragma once

#include "sandbox/Area.h"

namespace sandbox {

/// The bag, the warehouse, the mall and the lucky draw.
class Items : public Area {
public:
    explicit Items(World& owner);

    void sendStartUp();
};

}  // namespace sandbox
