#include "sandbox/World.h"

namespace sandbox {

Galaxy::Galaxy(World& owner) : Area(owner) {}

void Galaxy::sendStartUp() {}

}  // namespace sandbox
