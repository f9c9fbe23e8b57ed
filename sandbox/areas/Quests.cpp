#include "sandbox/World.h"

namespace sandbox {

Quests::Quests(World& owner) : Area(owner) {}

void Quests::sendStartUp() {}

}  // namespace sandbox
