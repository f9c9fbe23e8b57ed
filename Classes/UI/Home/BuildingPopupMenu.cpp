#include "UI/Home/BuildingPopupMenu.h"

#include "Common/Diagnostics.h"

void BuildingPopupMenu::setBuildingInfo(const MSG_RESP_BUILDINFO_TEMP&) {
    notBuilt("BuildingPopupMenu::setBuildingInfo");
}

void BuildingPopupMenu::setTouchEnable(bool) { notBuilt("BuildingPopupMenu::setTouchEnable"); }

void BuildingPopupMenu::showUp() {
    notBuilt("BuildingPopupMenu::showUp");
    shown_ = true;
}
