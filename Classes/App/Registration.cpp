#include "Common/Layout/Area.h"

#include "App/SwitchButton.h"

void registerApp(Area& area) { area.control<SwitchButton>("SwitchButton"); }
