#include "Ctrl/PropsInfoCtrl.h"

#include "Common/Diagnostics.h"

void PropsInfoCtrl::AddPropsCount(int, int, int) { notBuilt("PropsInfoCtrl::AddPropsCount"); }
