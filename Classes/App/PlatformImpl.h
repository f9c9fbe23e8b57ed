#pragma once

#include <cstdint>
#include <string>

/// What an address leads to. The numbers are agreed with the Java side.
enum class UrlKind { Store = 0, Information = 4, Support = 5 };

/// The one seam between the game and the application that hosts it.
class PlatformImpl {
public:
    /// The Android one, unless the host has brought its own.
    static PlatformImpl* getInstance();
    /// Borrows the host's own platform, until it is called with null.
    static void setInstance(PlatformImpl* platform);

    /// The outcome of a binding arrives as MSG_LOCAL_ACCOUNT_BIND_RESULT.
    virtual void bindGoogleAndGameCenterAccount(const std::string& accountId, const std::string& sessionKey) = 0;
    virtual void bindFacebookAccount(const std::string& accountId, const std::string& sessionKey) = 0;
    virtual void retrieveTempServer(std::string& host, int& port) = 0;
    /// A sign-in ends, on a later frame, in one of the outcomes of SignIn.h.
    virtual void retrieveGuestAuth() = 0;
    virtual void retrieveGoogleAndGameCenterAuth() = 0;
    virtual void requestUrl(UrlKind kind, const std::string& address) = 0;
    /// Safe on any thread, as is getExternalWritePath().
    virtual int32_t requestRemainSpace() = 0;
    /// Install tracking.
    virtual void postADXInformation(bool isNewRole, int value) = 0;
    virtual std::string getExternalWritePath() = 0;
    virtual void requestShowOffers() = 0;
    virtual void requestShowMetapsOffers(const std::string& userId) = 0;
    /// Takes a "mailto:" address.
    virtual void requestSendEmail(const std::string& address) = 0;
    virtual void requestFacebookLogin() = 0;
    virtual std::string getAppVersion() = 0;

protected:
    virtual ~PlatformImpl() = default;

    static void fillDefaultServer(std::string& host, int& port);
};
