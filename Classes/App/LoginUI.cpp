#include "App/LoginUI.h"

#include "Common/Diagnostics.h"

void LoginUI::afterInit() { notBuilt("LoginUI"); }
