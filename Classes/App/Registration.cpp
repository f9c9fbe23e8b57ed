#include "Common/Layout/Area.h"

void registerApp([[maybe_unused]] Area& area) {}
