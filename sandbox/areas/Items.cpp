#include "sandbox/World.h"

namespace sandbox {

Items::Items(World& owner) : Area(owner) {}

void Items::sendStartUp() {}

bool Items::take(int itemId, int count, bool bound) {
    return count > 0 && bag.count(itemId, bound) >= count && bag.remove(itemId, count, bound);
}

}  // namespace sandbox
