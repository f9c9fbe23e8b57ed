#pragma once

#include "App/SingleDialog.h"

/// Asks how to sign in, when no sign-in can run by itself.
class LoginUI : public SingleDialog<LoginUI> {
public:
    LoginUI() : SingleDialog("LoginUI.xml", kTopmostPopupPriority) {}

private:
    void afterInit() override;

    void onFacdbookLogin();
    void onGoogleLogin();
    void onGameCenterLogin();
    void onVunLogin();
    void returnToLoading();
};
