#include "sandbox/World.h"

namespace sandbox {

Commanders::Commanders(World& owner) : Area(owner) {}

void Commanders::sendStartUp() {}

}  // namespace sandbox
