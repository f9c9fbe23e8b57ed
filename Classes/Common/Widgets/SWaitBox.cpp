#include "Common/Widgets/SWaitBox.h"

#include "Common/Diagnostics.h"

void SWaitBox::show(int, float) { notBuilt("SWaitBox::show"); }

void SWaitBox::hide() { notBuilt("SWaitBox::hide"); }
