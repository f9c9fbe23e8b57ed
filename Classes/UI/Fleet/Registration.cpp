#include "Common/Layout/Area.h"

void registerFleet([[maybe_unused]] Area& area) {}
