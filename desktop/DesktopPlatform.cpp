#include "desktop/DesktopPlatform.h"

#include <random>

#include "App/SignIn.h"
#include "Common/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Settings.h"
#include "engine/platform/SecretStore.h"

namespace desktop {
namespace {

constexpr std::string_view kDeviceIdKey = "DeviceId";

/// The player asked for a sign-in that this host cannot give. Nothing was tried, so nothing failed: it ends as a
/// sign-in that the player backed out of, which leads back to the login screen rather than to a network error.
void declineSignIn(LoginType provider) {
    engine::log::info(provider == LoginType::Google ? "Google" : "Facebook",
                      " sign-in is not available on the desktop: sign in as a guest or with a name and a password");
    engine::scheduler().post([provider] { providerSignInFailed(provider, kSignInCancelled); });
}

void failBinding(int code) {
    engine::scheduler().post([code] { postAccountBindResult(code); });
}

bool isWebPage(const std::string& address) {
    return (address.starts_with("http://") || address.starts_with("https://")) &&
           std::none_of(address.begin(), address.end(), [](unsigned char letter) { return letter <= ' '; });
}

}  // namespace

DesktopPlatform::DesktopPlatform(PageOpener openPage) : openPage_(std::move(openPage)) { setInstance(this); }

DesktopPlatform::~DesktopPlatform() {
    if (getInstance() == this) setInstance(nullptr);
}

void DesktopPlatform::retrieveGuestAuth() { deviceLogin_.getVunIdByDeviceId(deviceId(), this); }

void DesktopPlatform::onGetVunIdByDeviceIdFinishCall(VunBaseInfo* account) {
    const auto accountId = parseAccountId(account->vunId);
    if (!account->isLogin || !accountId) return guestSignInFailed();
    guestSignInSucceeded(*accountId, account->accessKey);
}

void DesktopPlatform::retrieveGoogleAndGameCenterAuth() { declineSignIn(LoginType::Google); }

void DesktopPlatform::requestFacebookLogin() { declineSignIn(LoginType::Facebook); }

void DesktopPlatform::bindGoogleAndGameCenterAccount(const std::string&, const std::string&) {
    failBinding(kBindGoogleUnavailable);
}

void DesktopPlatform::bindFacebookAccount(const std::string&, const std::string&) { failBinding(kBindRefused); }

void DesktopPlatform::requestUrl(UrlKind, const std::string& address) {
    if (!isWebPage(address)) return engine::log::info("An address that is no web page was not opened");
    if (openPage_) openPage_(address);
}

std::string deviceId() {
    std::string id = engine::settings().getString(kDeviceIdKey);
    if (id.empty()) {
        // Whoever guesses it has the account, so it does not come from the game's own, repeatable, source of chance.
        std::random_device source;
        id = formatText("%08x%08x%08x%08x", source(), source(), source(), source());
        engine::settings().setString(kDeviceIdKey, id);
    }
    return id;
}

void chooseServableLoginType() {
    const LoginType type = rememberedLoginType();
    const bool isServable =
        type == LoginType::Guest || (type == LoginType::Maker && !engine::secrets().password().empty());
    if (!isServable) rememberLoginType(LoginType::Guest);
}

}  // namespace desktop
