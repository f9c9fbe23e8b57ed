/*
 * Connects the sign-in buttons to their handlers and hides those not on offer, which leaves the
 * Google button. The Facebook and Google handlers pass the request to the platform, close the
 * dialog and bring the loading display back. The account handler opens the sign-up screen instead
 * and leaves that display hidden.
 */
#include "App/LoginUI.h"

#include "App/MainViewCtrl.h"
#include "App/PlatformImpl.h"
#include "App/SignUpUI.h"

void LoginUI::afterInit() {
    onTap("2/1", &LoginUI::onFacdbookLogin);
    onTap("2/2", &LoginUI::onGoogleLogin);
    onTap("2/3", &LoginUI::onVunLogin);
    onTap("2/5", &LoginUI::onGameCenterLogin);
    for (const char* unoffered : {"2/1", "2/3", "2/5"}) control(unoffered)->setVisible(false);
}

void LoginUI::onFacdbookLogin() {
    PlatformImpl::getInstance()->requestFacebookLogin();
    returnToLoading();
}

void LoginUI::onGoogleLogin() {
    PlatformImpl::getInstance()->retrieveGoogleAndGameCenterAuth();
    returnToLoading();
}

void LoginUI::onGameCenterLogin() { onGoogleLogin(); }

void LoginUI::onVunLogin() {
    SignUpUI::openOn(*MainViewCtrl::shareMainViewCtrl());
    destroyUI();
}

void LoginUI::returnToLoading() {
    destroyUI();
    MainViewCtrl::shareMainViewCtrl()->setSplashScreenVisible(true);
}
