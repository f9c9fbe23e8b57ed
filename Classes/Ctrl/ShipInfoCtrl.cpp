#include "Ctrl/ShipInfoCtrl.h"

#include "Common/Diagnostics.h"

const ShipModelInfoEx* ShipInfoCtrl::GetShipModelInfo(int, bool) {
    notBuilt("ShipInfoCtrl::GetShipModelInfo");
    return nullptr;
}

bool ShipInfoCtrl::IsLearnBody(int) const {
    notBuilt("ShipInfoCtrl::IsLearnBody");
    return false;
}

bool ShipInfoCtrl::IsLearnPart(int) const {
    notBuilt("ShipInfoCtrl::IsLearnPart");
    return false;
}
