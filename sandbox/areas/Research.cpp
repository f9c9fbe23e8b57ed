#include "sandbox/World.h"

namespace sandbox {

Research::Research(World& owner) : Area(owner) {}

void Research::sendStartUp() {}

}  // namespace sandbox
