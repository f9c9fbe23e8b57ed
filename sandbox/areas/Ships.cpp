#include "sandbox/World.h"

namespace sandbox {

Ships::Ships(World& owner) : Area(owner) {}

void Ships::sendStartUp() {}

}  // namespace sandbox
