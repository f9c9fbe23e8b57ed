#include "sandbox/World.h"

namespace sandbox {

Social::Social(World& owner) : Area(owner) {}

void Social::sendStartUp() {}

}  // namespace sandbox
