/*
 * Runs the account dialog, whose login button logs in, binds or changes accounts according to
 * type_. Both panels are looked up once in afterInit(), and setLayerVisible() switches between
 * them. The type may be set before or after the dialog enters the scene, since onEnter() and
 * setSignUpType() both lead to showMode(). The requests go to ApplicationHelper, and their answers
 * are not handled here.
 */
#include "App/SignUpUI.h"

#include "App/ApplicationHelper.h"
#include "App/BindUI.h"
#include "App/LoginUI.h"
#include "App/MainViewCtrl.h"
#include "App/MakerAccount.h"
#include "Common/LocalizedString.h"
#include "Common/QylUtils.h"
#include "Common/Widgets/Alert.h"
#include "Common/Widgets/CursorTextField.h"
#include "UI/MainUI/MainUICtrl.h"
#include "UI/MainUI/SWaitBox.h"
#include "engine/text/Label.h"

namespace {

constexpr int kNoAwaitedMessage = 0;
constexpr float kRegisterWaitSeconds = 10;

std::string trimmedText(const CursorTextField& field) {
    std::string text = field.getString();
    return QylUtils::trim(text, " \f\n\t\r\v");
}

}  // namespace

void SignUpUI::afterInit() {
    loginPanel_ = control("2/1");
    signUpPanel_ = control("2/2");
    loginName_ = control<CursorTextField>("2/1/1/1");
    loginPassword_ = control<CursorTextField>("2/1/2/1");
    newName_ = control<CursorTextField>("2/2/1/1");
    newPassword_ = control<CursorTextField>("2/2/2/1");
    newPasswordAgain_ = control<CursorTextField>("2/2/3/1");
    newMail_ = control<CursorTextField>("2/2/4/1");
    for (CursorTextField* field : {loginPassword_, newPassword_, newPasswordAgain_}) field->setPasswordMode(true);

    onTap("2/1/3", &SignUpUI::onLogin);
    onTap("2/1/4", &SignUpUI::onSignUp);
    onTap("2/2/5", &SignUpUI::onRegister);
    onTap("2/2/6", &SignUpUI::onCancel);
    onTap("1/2/1", &SignUpUI::onBack);
}

void SignUpUI::onEnter() {
    SDialogBase::onEnter();
    showMode();
}

void SignUpUI::setSignUpType(SignUpType type) {
    type_ = type;
    // Before the dialog is running the type is just stored, and onEnter() applies it.
    if (isRunning()) showMode();
}

void SignUpUI::showMode() {
    // Fills in the remembered account for each type. A binding then clears it again, because the
    // player has to name the account to bind.
    setDefaultUser();
    if (type_ != SIGNUP_BIND) return;
    loginName_->clear();
    loginPassword_->clear();
    control<engine::Label>("2/1/3/1")->setText(LocalizedString("BindUI_8"));
}

void SignUpUI::setLayerVisible(bool showsLogin) {
    closeKeyboard();
    loginPanel_->setVisible(showsLogin);
    signUpPanel_->setVisible(!showsLogin);
}

void SignUpUI::closeKeyboard() {
    // Covers the fields of both panels, so a field about to be hidden does not keep the keyboard.
    for (CursorTextField* field : {loginName_, loginPassword_, newName_, newPassword_, newPasswordAgain_, newMail_}) {
        if (field->isIMEOn()) field->closeIME();
    }
}

void SignUpUI::setDefaultUser(float) {
    setLayerVisible(true);
    const MakerAccount account = rememberedAccount();
    loginName_->setString(account.name);
    loginPassword_->setString(account.password);
}

// Leaves the refill to the scheduler instead of doing it inside the caller's own call.
void SignUpUI::ScheduleSetDefaultUser() { scheduleOnce(&SignUpUI::setDefaultUser, 0); }

void SignUpUI::onLogin() {
    // The name is trimmed but the password is taken as typed: " bob " becomes "bob", while a
    // password of one space passes the check for empty input.
    const MakerAccount account{trimmedText(*loginName_), loginPassword_->getString()};
    if (account.name.empty() || account.password.empty()) return toast("SettingText28");
    closeKeyboard();

    ApplicationHelper& service = *ApplicationHelper::getInstance();
    switch (type_) {
        case SIGNUP_LOGIN:
            // Only here is there no working account to lose, and a mistyped one comes back to be corrected.
            rememberAccount(account);
            service.vunLogin(account.name, account.password);
            MainViewCtrl::shareMainViewCtrl()->setSplashScreenVisible(true);
            // Has to be the last step, as closing may release this dialog. The other two types
            // leave it open here.
            return destroyUI();
        case SIGNUP_BIND:
            // The wait is set up before the request goes out, so an answer cannot come ahead of
            // it.
            BindUI::awaitBinding();
            return service.bindVUNAccount(account.name, account.password);
        case SIGNUP_CHANGE_ACCOUNT:
            BindUI::awaitAccountChange();
            return service.vunLogin(account.name, account.password);
    }
}

void SignUpUI::onSignUp() {
    for (CursorTextField* field : {newName_, newPassword_, newPasswordAgain_, newMail_}) field->clear();
    setLayerVisible(false);
}

// Checks nothing itself: both passwords go to the service as typed, and the name and mail are
// trimmed. The wait box is up before the request starts.
void SignUpUI::onRegister() {
    closeKeyboard();
    SWaitBox::show(kNoAwaitedMessage, kRegisterWaitSeconds);
    ApplicationHelper::getInstance()->vunRegister(trimmedText(*newName_), newPassword_->getString(),
                                                  newPasswordAgain_->getString(), trimmedText(*newMail_));
}

void SignUpUI::onCancel() { setLayerVisible(true); }

// Returns to the dialog that fits the type: the login choice on the main view, or the bind dialog
// on the HUD. If the bind dialog cannot be made, this one still closes.
void SignUpUI::onBack() {
    if (type_ == SIGNUP_LOGIN) {
        MainViewCtrl& mainView = *MainViewCtrl::shareMainViewCtrl();
        LoginUI::openOn(mainView);
        mainView.setSplashScreenVisible(false);
    } else if (BindUI* choice = BindUI::openOn(*MainUICtrl::shareMainUICtrl())) {
        choice->setType(type_ == SIGNUP_BIND ? ACCOUNT_BIND : ACCOUNT_CHANGE);
    }
    destroyUI();
}
