/*
 * Registers nothing: the body is empty and the area stays unchanged.
 */
#include "Common/Layout/Area.h"

void registerCommander([[maybe_unused]] Area& area) {}
