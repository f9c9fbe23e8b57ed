/*
 * Gives the social area a registration hook that leaves it unchanged.
 */
#include "Common/Layout/Area.h"

void registerSocial([[maybe_unused]] Area& area) {}
