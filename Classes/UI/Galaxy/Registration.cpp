#include "Common/Layout/Area.h"

void registerGalaxy([[maybe_unused]] Area& area) {}
