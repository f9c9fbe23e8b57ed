#pragma once

#include "App/SingleDialog.h"

class CursorTextField;

/// What the login button does with the account.
enum SignUpType { SIGNUP_LOGIN = 0, SIGNUP_BIND = 1, SIGNUP_CHANGE_ACCOUNT = 2 };

/// The dialog for the maker's own accounts: one panel to log in, and one to register.
class SignUpUI : public SingleDialog<SignUpUI> {
public:
    SignUpUI() : SingleDialog("SignUpUI.xml", kTopmostPopupPriority) {}

    void setSignUpType(SignUpType type);
    SignUpType getSignUpType() const { return type_; }

    /// True shows the login panel, false the sign-up panel.
    void setLayerVisible(bool showsLogin);
    /// Shows the login panel with the remembered name and password.
    void setDefaultUser(float = 0);
    void ScheduleSetDefaultUser();

    void onEnter() override;

private:
    void afterInit() override;
    void showMode();
    void closeKeyboard();

    void onLogin();
    void onSignUp();
    void onRegister();
    void onCancel();
    void onBack();

    engine::Ref<engine::Node> loginPanel_, signUpPanel_;
    engine::Ref<CursorTextField> loginName_, loginPassword_;
    engine::Ref<CursorTextField> newName_, newPassword_, newPasswordAgain_, newMail_;
    SignUpType type_ = SIGNUP_LOGIN;
};
