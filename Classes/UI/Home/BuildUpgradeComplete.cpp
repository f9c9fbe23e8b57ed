#include "UI/Home/BuildUpgradeComplete.h"

#include "Common/Diagnostics.h"

void BuildUpgradeComplete::showOnHud(BuildingKind, int) { notBuilt("BuildUpgradeComplete::showOnHud"); }
