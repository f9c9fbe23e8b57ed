#include "App/BindUI.h"

#include "Common/Diagnostics.h"

void BindUI::afterInit() { notBuilt("BindUI"); }
void BindUI::setType(AccountType type) { type_ = type; }
