#include "sandbox/World.h"

namespace sandbox {

Corps::Corps(World& owner) : Area(owner) {}

void Corps::sendStartUp() {}

}  // namespace sandbox
