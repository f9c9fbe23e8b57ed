/*
 * Answers a request to open the choice with a notBuilt report.
 */
#include "UI/Battle/SBattleSelectUI.h"

#include "Common/Diagnostics.h"

void SBattleSelectUI::show() { notBuilt("SBattleSelectUI::show"); }
