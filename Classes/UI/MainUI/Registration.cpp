#include "Common/Layout/Area.h"

void registerMainUI([[maybe_unused]] Area& area) {}
