/*
 * Leaves the area as it was, since the body is empty.
 */
#include "Common/Layout/Area.h"

void registerCorps([[maybe_unused]] Area& area) {}
