#pragma once

#include <functional>

#include "App/PlatformImplPC.h"
#include "App/UserInfoOption.h"

namespace desktop {

/// Does on a desktop what the Java side does on a phone. It is the game's platform for as long as it exists.
class DesktopPlatform : public PlatformImplPC, private GetVunIdByDeviceIdDelegate {
public:
    using PageOpener = std::function<void(const std::string& address)>;

    /// The program passes engine::openInBrowser. Without an opener no page is opened.
    explicit DesktopPlatform(PageOpener openPage = {});
    ~DesktopPlatform() override;

    /// Logs in by device.
    void retrieveGuestAuth() override;

    // There is no Google or Facebook here. A sign-in ends on the next frame as one that the player cancelled; a
    // binding fails with its reason.
    void retrieveGoogleAndGameCenterAuth() override;
    void requestFacebookLogin() override;
    void bindGoogleAndGameCenterAccount(const std::string& accountId, const std::string& sessionKey) override;
    void bindFacebookAccount(const std::string& accountId, const std::string& sessionKey) override;

    /// Web pages only, since some addresses come from a server.
    void requestUrl(UrlKind kind, const std::string& address) override;

private:
    void onGetVunIdByDeviceIdFinishCall(VunBaseInfo* account) override;

    PageOpener openPage_;
    UserInfoOption deviceLogin_;
};

/// What the guest account of this data folder is known by. It is drawn at first use and kept in the settings.
std::string deviceId();

/// Remembers the guest's login type in place of one that a desktop cannot serve, so that the login screen is no dead
/// end. Call it at start, once the writable folder is set.
void chooseServableLoginType();

}  // namespace desktop
