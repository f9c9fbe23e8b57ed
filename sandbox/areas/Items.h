#pragma once

#include "Ctrl/ItemStacks.h"
#include "sandbox/Area.h"

namespace sandbox {

/// The bag, the warehouse, the mall and the lucky draw.
class Items : public Area {
public:
    explicit Items(World& owner);

    void sendStartUp();

    /// These two change the bag and send nothing. Taking fails when there are too few.
    void give(int itemId, int count, bool bound) { bag.add(itemId, count, bound); }
    bool take(int itemId, int count, bool bound);

    ItemStacks bag, warehouse;
};

}  // namespace sandbox
