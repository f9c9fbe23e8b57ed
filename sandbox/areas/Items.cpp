#include "sandbox/World.h"

namespace sandbox {

Items::Items(World& owner) : Area(owner) {}

void Items::sendStartUp() {}

}  // namespace sandbox
