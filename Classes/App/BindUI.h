#pragma once

#include "App/SingleDialog.h"

enum AccountType { ACCOUNT_BIND = 0, ACCOUNT_CHANGE = 1 };

/// Offers the kinds of account that the game can be bound to, or that the player can change to.
class BindUI : public SingleDialog<BindUI> {
public:
    BindUI() : SingleDialog("BindUI.xml", kTopmostPopupPriority) {}
    static BindUI* createUI() { return create(); }

    void setType(AccountType type);

    /// Each shows the wait box until its result arrives. Call it before making the request.
    static void awaitBinding();
    static void awaitAccountChange();

private:
    void afterInit() override;

    void onFacdbookLogin();
    void onGoogleLogin();
    void onVunLogin();
    void onBack();

    AccountType type_ = ACCOUNT_BIND;
};
