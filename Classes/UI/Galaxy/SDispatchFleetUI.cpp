#include "UI/Galaxy/SDispatchFleetUI.h"

#include "Common/Diagnostics.h"

void SDispatchFleetUI::show(int, int) { notBuilt("SDispatchFleetUI::show"); }
