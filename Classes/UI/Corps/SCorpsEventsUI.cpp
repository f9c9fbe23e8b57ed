/*
 * Ignores the page and only passes the method's name to notBuilt.
 */
#include "UI/Corps/SCorpsEventsUI.h"

#include "Common/Diagnostics.h"

void SCorpsEventsUI::show(int) { notBuilt("SCorpsEventsUI::show"); }
