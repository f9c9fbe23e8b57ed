#include "sandbox/World.h"

namespace sandbox {

Fleets::Fleets(World& owner) : Area(owner) {}

void Fleets::sendStartUp() {}

}  // namespace sandbox
