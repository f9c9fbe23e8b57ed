#include "Common/Layout/Area.h"

void registerBattle([[maybe_unused]] Area& area) {}
