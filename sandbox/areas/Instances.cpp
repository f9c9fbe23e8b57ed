#include "sandbox/World.h"

namespace sandbox {

Instances::Instances(World& owner) : Area(owner) {}

void Instances::sendStartUp() {}

}  // namespace sandbox
