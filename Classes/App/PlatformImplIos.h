/*
 * Implements the platform without calling any system service for sign-in, binding, pages, offers
 * or mail: those requests do nothing, and no outcome follows from here. The server address and the
 * write path come from the same sources as on Android.
 */
#pragma once

#include "App/PlatformImpl.h"
#include "engine/core/Files.h"

/// The fixed answers of an iOS build.
class PlatformImplIos : public PlatformImpl {
public:
    void bindGoogleAndGameCenterAccount(const std::string&, const std::string&) override {}
    void bindFacebookAccount(const std::string&, const std::string&) override {}
    void retrieveTempServer(std::string& host, int& port) override { fillDefaultServer(host, port); }
    void retrieveGuestAuth() override {}
    void retrieveGoogleAndGameCenterAuth() override {}
    void requestUrl(UrlKind, const std::string&) override {}
    // A constant, with no measurement behind it.
    int32_t requestRemainSpace() override { return 0; }
    void postADXInformation(bool, int) override {}
    std::string getExternalWritePath() override { return engine::files().writablePath(); }
    void requestShowOffers() override {}
    void requestShowMetapsOffers(const std::string&) override {}
    void requestSendEmail(const std::string&) override {}
    void requestFacebookLogin() override {}
    std::string getAppVersion() override { return ""; }
};
