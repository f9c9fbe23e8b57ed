/*
 * Both openers ignore their arguments and pass their own names to notBuilt().
 */
#include "UI/Fleet/ForceUIOpeners.h"

#include "Common/Diagnostics.h"

void ForceUI_ShowFleetModifyPage(int, int, EShipTeamEditType, bool) { notBuilt("ForceUI_ShowFleetModifyPage"); }

void ForceUI_ShowFleetSupplies(int, bool) { notBuilt("ForceUI_ShowFleetSupplies"); }
