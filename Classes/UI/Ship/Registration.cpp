/*
 * Registers nothing; registerShip leaves the area it gets unchanged.
 */
#include "Common/Layout/Area.h"

void registerShip([[maybe_unused]] Area& area) {}
