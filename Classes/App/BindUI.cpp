#include "App/BindUI.h"

#include "App/PlatformImpl.h"
#include "App/SignUpUI.h"
#include "Common/LocalizedString.h"
#include "Ctrl/PlayerInfoCtrl.h"
#include "Net/NetCtrl.h"
#include "UI/MainUI/MainUICtrl.h"
#include "UI/MainUI/SWaitBox.h"
#include "engine/text/Label.h"

namespace {

constexpr float kResultWaitSeconds = 20;

using Bind = void (PlatformImpl::*)(const std::string& accountId, const std::string& sessionKey);
using SignIn = void (PlatformImpl::*)();

void askProvider(AccountType purpose, Bind bind, SignIn signIn) {
    PlatformImpl& platform = *PlatformImpl::getInstance();
    if (purpose == ACCOUNT_BIND) {
        BindUI::awaitBinding();
        (platform.*bind)(std::to_string(static_cast<int64_t>(playerState().getVunId())), net().loginData().sessionKey);
    } else {
        BindUI::awaitAccountChange();
        (platform.*signIn)();
    }
}

}  // namespace

void BindUI::afterInit() {
    onTap("2/1", &BindUI::onFacdbookLogin);
    onTap("2/2", &BindUI::onGoogleLogin);
    onTap("2/3", &BindUI::onVunLogin);
    onTap("1/2/1", &BindUI::onBack);
}

void BindUI::setType(AccountType type) {
    type_ = type;
    const bool binds = type == ACCOUNT_BIND;
    control("2/10")->setVisible(binds);
    control("2/11")->setVisible(!binds);
    const std::string caption = LocalizedString(binds ? "BindUI_8" : "BindUI_3");
    for (const char* path : {"2/1/1", "2/2/1", "2/3/1"}) control<engine::Label>(path)->setText(caption);
}

void BindUI::awaitBinding() { SWaitBox::show(MSG_LOCAL_ACCOUNT_BIND_RESULT, kResultWaitSeconds); }

void BindUI::awaitAccountChange() {
    MainUICtrl::s_bIsChangeAccount = true;
    SWaitBox::show(MSG_LOCAL_ACCOUNT_CHANGE_RESULT, kResultWaitSeconds);
}

void BindUI::onFacdbookLogin() {
    askProvider(type_, &PlatformImpl::bindFacebookAccount, &PlatformImpl::requestFacebookLogin);
}

void BindUI::onGoogleLogin() {
    askProvider(type_, &PlatformImpl::bindGoogleAndGameCenterAccount, &PlatformImpl::retrieveGoogleAndGameCenterAuth);
}

void BindUI::onVunLogin() {
    if (SignUpUI* form = SignUpUI::openOn(*MainUICtrl::shareMainUICtrl())) {
        form->setSignUpType(type_ == ACCOUNT_BIND ? SIGNUP_BIND : SIGNUP_CHANGE_ACCOUNT);
    }
    destroyUI();
}

void BindUI::onBack() { destroyUI(); }
