#include "sandbox/World.h"

namespace sandbox {

Buildings::Buildings(World& owner) : Area(owner) {}

}  // namespace sandbox
