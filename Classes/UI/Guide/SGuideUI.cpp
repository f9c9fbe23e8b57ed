/*
 * Clear() only hands its own name to notBuilt() from Diagnostics.
 */
#include "UI/Guide/SGuideUI.h"

#include "Common/Diagnostics.h"

void SGuideUI::Clear() { notBuilt("SGuideUI::Clear"); }
