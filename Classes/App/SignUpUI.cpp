#include "App/SignUpUI.h"

#include "Common/Diagnostics.h"

void SignUpUI::afterInit() { notBuilt("SignUpUI"); }
void SignUpUI::setSignUpType(SignUpType type) { type_ = type; }
void SignUpUI::setLayerVisible(bool) {}
void SignUpUI::setDefaultUser(float) {}
void SignUpUI::ScheduleSetDefaultUser() {}
void SignUpUI::onEnter() { SDialogBase::onEnter(); }
