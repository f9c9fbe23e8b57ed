/*
 * Turns platform requests into calls on the Java bridge, with strings passed as C strings and the
 * kind of address as its number. The server address and the write path are answered without the
 * bridge, from the settings and the engine's file service. Sign-in and binding calls give nothing
 * back to their caller, so their outcome has to be awaited elsewhere.
 */
#include "App/PlatformImplAndroid.h"

#include "App/JavaBridge.h"
#include "engine/core/Files.h"

PlatformImplAndroid* PlatformImplAndroid::getInstance() { return &engine::service<PlatformImplAndroid>(); }

void PlatformImplAndroid::bindGoogleAndGameCenterAccount(const std::string& accountId, const std::string& sessionKey) {
    androidRequestBindGoogleAccount(accountId.c_str(), sessionKey.c_str());
}

void PlatformImplAndroid::bindFacebookAccount(const std::string& accountId, const std::string& sessionKey) {
    androidRequestBindFacebookAccount(accountId.c_str(), sessionKey.c_str());
}

void PlatformImplAndroid::retrieveTempServer(std::string& host, int& port) { fillDefaultServer(host, port); }

void PlatformImplAndroid::retrieveGuestAuth() { androidRequestGuestLogin(); }

void PlatformImplAndroid::retrieveGoogleAndGameCenterAuth() { androidRequestGoogleLogin(); }

// The enum's value is what crosses the bridge: Support goes over as 5.
void PlatformImplAndroid::requestUrl(UrlKind kind, const std::string& address) {
    androidRequestOpenUrl(static_cast<int>(kind), address.c_str());
}

int32_t PlatformImplAndroid::requestRemainSpace() { return androidRequestSpaceRemain(); }

void PlatformImplAndroid::postADXInformation(bool isNewRole, int value) { androidPostADX(isNewRole, value); }

std::string PlatformImplAndroid::getExternalWritePath() { return engine::files().writablePath(); }

void PlatformImplAndroid::requestShowOffers() { androidShowOffers(); }

void PlatformImplAndroid::requestShowMetapsOffers(const std::string& userId) {
    androidShowMetapsOffers(userId.c_str());
}

void PlatformImplAndroid::requestSendEmail(const std::string& address) { androidSendEmail(address.c_str()); }

void PlatformImplAndroid::requestFacebookLogin() { androidRequestFacebookLogin(); }

std::string PlatformImplAndroid::getAppVersion() {
    const std::lock_guard lock(versionMutex_);
    // The lock covers both the test and the fetch, so threads that arrive together cannot fill the
    // string at once. An empty answer is not remembered, and the next call asks again.
    if (version_.empty()) version_ = androidGetAppVersion();
    return version_;
}
