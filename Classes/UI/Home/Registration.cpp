/*
 * Registers three dialog classes with the given area, each under its own id.
 */
#include "Common/Layout/Area.h"
#include "UI/Home/BlueprintUI.h"
#include "UI/Home/BuildInfoUI.h"
#include "UI/Home/BuildUI.h"

void registerHome(Area& area) {
    area.dialog<BuildUI>(DLG_BuildUI);
    area.dialog<BuildInfoUI>(DLG_BuildInfoUI);
    area.dialog<BlueprintUI>(DLG_BlueprintUI);
}
