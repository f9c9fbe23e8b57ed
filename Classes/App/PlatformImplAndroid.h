/*
 * Declares the platform that PlatformImpl::getInstance() falls back on while the host has set
 * none. Its one piece of state is the version text, which is filled on demand and then reused; the
 * other calls keep nothing between them.
 */
#pragma once

#include <mutex>

#include "App/PlatformImpl.h"

/// Passes each request over the Java bridge.
class PlatformImplAndroid : public PlatformImpl {
public:
    static PlatformImplAndroid* getInstance();

    void bindGoogleAndGameCenterAccount(const std::string& accountId, const std::string& sessionKey) override;
    void bindFacebookAccount(const std::string& accountId, const std::string& sessionKey) override;
    void retrieveTempServer(std::string& host, int& port) override;
    void retrieveGuestAuth() override;
    void retrieveGoogleAndGameCenterAuth() override;
    void requestUrl(UrlKind kind, const std::string& address) override;
    int32_t requestRemainSpace() override;
    void postADXInformation(bool isNewRole, int value) override;
    std::string getExternalWritePath() override;
    void requestShowOffers() override;
    void requestShowMetapsOffers(const std::string& userId) override;
    void requestSendEmail(const std::string& address) override;
    void requestFacebookLogin() override;
    std::string getAppVersion() override;

private:
    // Guards version_, which getAppVersion() both tests and fills. The caller gets a copy, so it
    // needs no lock.
    std::mutex versionMutex_;
    std::string version_;
};
