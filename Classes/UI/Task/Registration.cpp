/*
 * Gives the task area a registration hook that leaves it unchanged.
 */
#include "Common/Layout/Area.h"

void registerTask([[maybe_unused]] Area& area) {}
