/*
 * Leaves the area as it is and registers nothing in it.
 */
#include "Common/Layout/Area.h"

void registerItem([[maybe_unused]] Area& area) {}
