#include "Common/Layout/Area.h"

void registerHome([[maybe_unused]] Area& area) {}
