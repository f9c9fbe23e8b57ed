/*
 * Gives the territory area a registration hook that leaves it unchanged.
 */
#include "Common/Layout/Area.h"

void registerTerritory([[maybe_unused]] Area& area) {}
