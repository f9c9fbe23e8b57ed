/*
 * Lets layouts and dialog ids create this folder's settings classes.
 */
#include "App/SettingUI.h"
#include "App/SwitchButton.h"
#include "Common/Layout/Area.h"

void registerApp(Area& area) {
    area.dialog<SettingUI>(DLG_SettingUI);
    area.control<SwitchButton>("SwitchButton");
}
