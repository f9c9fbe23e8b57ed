#include "UI/MainUI/MainUICtrl.h"

#include "Common/Diagnostics.h"

MainUICtrl* MainUICtrl::shareMainUICtrl() { return &engine::service<MainUICtrl>(); }

void MainUICtrl::resetUIData() { notBuilt("MainUICtrl::resetUIData"); }
