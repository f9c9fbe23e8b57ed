/*
 * Turns the end of a sign-in or binding into a step of loading or a local message. While
 * MainUICtrl::s_bIsChangeAccount is set, the outcome of an account sign-in is posted through
 * PlayerInfoCtrl as a CLIENT_ACCOUNT_CHANGE_RESULT. Otherwise success fills the player state, and
 * failure goes to MainViewCtrl. The guest functions do not look at that flag, and a binding
 * travels in a message of its own without touching the player state here.
 */
#include "App/SignIn.h"

#include "App/MainViewCtrl.h"
#include "Ctrl/PlayerInfoCtrl.h"
#include "UI/MainUI/MainUICtrl.h"
#include "engine/core/Log.h"

namespace {

using ChangeResult = CLIENT_ACCOUNT_CHANGE_RESULT::Result;

void announceChange(const CLIENT_ACCOUNT_CHANGE_RESULT& change) {
    PlayerInfoCtrl::SendClientMessage(MSG_LOCAL_ACCOUNT_CHANGE_RESULT, bytesOf(change));
}

// Searches the table in order. A code that is not listed, such as 7, gets the general text at the
// end.
std::string_view bindMessage(int code) {
    static constexpr std::pair<int, std::string_view> kMessages[] = {
        {kBindSucceeded, ""},
        {-1, "No Account"},
        {-3, "Get bind info error"},
        {kBindRefused, "Bind error"},
        {kBindGoogleUnavailable, "Google service not available"},
        {-6, "Get token error"},
    };
    for (const auto& [known, message] : kMessages) {
        if (code == known) return message;
    }
    return "Bind Account Error!";
}

}  // namespace

void guestSignInSucceeded(uint64_t accountId, std::string_view sessionKey) {
    engine::log::info("appVunId=", accountId);
    // A guest sign-in brings no name, so the one already in the player state is passed back in.
    const std::string name = playerState().getRegetstName();
    playerState().SetPlayerInfo(accountId, name, sessionKey);
    rememberLoginType(LoginType::Guest);
}

void guestSignInFailed() {
    engine::log::info("GuestLoginFailed!");
    MainViewCtrl::shareMainViewCtrl()->scheduleshowRetryGetServer(0);
}

void providerSignInSucceeded(LoginType provider, uint64_t accountId, std::string_view name,
                             std::string_view sessionKey) {
    enterAccount(accountId, name, sessionKey);
    rememberLoginType(provider);
}

void providerSignInFailed(LoginType provider, int code) {
    // Must come first: during an account change the HUD takes the failure, and the loading flow
    // below must stay untouched.
    if (failAccountChange(code == kSignInCancelled)) return;
    if (code == kSignInCancelled) {
        if (provider == LoginType::Facebook) engine::log::info("FacebookLoginFailed!: user canceled");
        MainViewCtrl::shareMainViewCtrl()->ScheduleShowLoginUI();
    } else {
        if (provider == LoginType::Facebook) engine::log::info("FacebookLoginFailed! errCode=", code);
        MainViewCtrl::shareMainViewCtrl()->scheduleshowRetryGetServer(0);
    }
}

void enterAccount(uint64_t accountId, std::string_view name, std::string_view sessionKey) {
    if (!MainUICtrl::s_bIsChangeAccount) return playerState().SetPlayerInfo(accountId, name, sessionKey);
    CLIENT_ACCOUNT_CHANGE_RESULT change{};
    change.result = ChangeResult::SignedIn;
    change.accountId = accountId;
    change.accountName = name;
    change.sessionToken = sessionKey;
    announceChange(change);
}

bool failAccountChange(bool wasCancelled) {
    if (!MainUICtrl::s_bIsChangeAccount) return false;
    CLIENT_ACCOUNT_CHANGE_RESULT change{};
    change.result = wasCancelled ? ChangeResult::Cancelled : ChangeResult::Failed;
    announceChange(change);
    return true;
}

void postAccountBindResult(int code) {
    // Leaves before the log and the message, so nothing that waits for a bind result hears from
    // here.
    if (code == kBindAbandoned) return;
    engine::log::info("+++ m_errorString=(", code, ", ", bindMessage(code), ')');
    announceBinding(code == kBindSucceeded, bindMessage(code));
}

void announceBinding(bool isBound, std::string_view message) {
    const CLIENT_ACCOUNT_BIND_RESULT binding{message, isBound ? CLIENT_ACCOUNT_BIND_RESULT::kBound : 0};
    PlayerInfoCtrl::SendClientMessage(MSG_LOCAL_ACCOUNT_BIND_RESULT, bytesOf(binding));
}
