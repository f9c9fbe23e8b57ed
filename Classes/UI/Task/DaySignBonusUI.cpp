/*
 * Answers a request for the calendar by passing its name to notBuilt.
 */
#include "UI/Task/DaySignBonusUI.h"

#include "Common/Diagnostics.h"

void DaySignBonusUI_Show() { notBuilt("DaySignBonusUI_Show"); }
