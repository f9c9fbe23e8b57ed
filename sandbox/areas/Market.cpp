#include "sandbox/World.h"

namespace sandbox {

Market::Market(World& owner) : Area(owner) {}

}  // namespace sandbox
