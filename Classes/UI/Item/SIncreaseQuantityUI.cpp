/*
 * Reports the window as not built, whichever page is asked for.
 */
#include "UI/Item/SIncreaseQuantityUI.h"

#include "Common/Diagnostics.h"

void SIncreaseQuantityUI::show(int) { notBuilt("SIncreaseQuantityUI::show"); }
