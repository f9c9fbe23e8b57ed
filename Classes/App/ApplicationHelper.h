#pragma once

#include "App/MakerAccount.h"
#include "App/UserInfoOption.h"

enum class UpdateType { None = 0, Optional = 1, Forced = 2 };

/// Runs the requests to the configuration service and the account service, and acts on their answers. A request
/// takes the place of a pending one of its kind. Main thread only.
class ApplicationHelper : public engine::Object, public GetVunIdByDeviceIdDelegate, public GetVunUserInfoDelegate {
public:
    static ApplicationHelper* getInstance();

    /// Fills ApplicationInfo and moves loading on, or shows the retry box.
    void retrieveServerInfos();
    UpdateType getUpdateType() const { return updateType_; }

    // The maker's own accounts. One that the service accepts is remembered for the next start.

    void vunLogin(std::string_view name, std::string_view password);
    void vunRegister(std::string_view name, std::string_view password, std::string_view repeatedPassword,
                     std::string_view mail);
    /// Makes the guest's account one with a name and a password.
    void bindVUNAccount(std::string_view name, std::string_view password);
    /// Tells the game server, and the player's state, if the account is bound.
    void checkHasBind();

    /// Whether any of the requests above is still waiting for its answer.
    bool isWaiting() const {
        return bindLoader_ || configurationLoader_ || registerLoader_ || loginLoader_ || bindCheckLoader_;
    }

    void retrieveAcountBindInfos();
    void retrieveUserInfoByVunId();

    void onGetVunIdByDeviceIdFinishCall(VunBaseInfo* account) override;
    void onGetVunUserInfoFinishCall(const std::vector<BaseUserInfo>& profiles) override;

private:
    void onServerInfoRetrieved();
    void onVunLoginRetrieved();
    void onVunRegisterRetrieved();
    void onBindVunResult();
    void onCheckBindRetrieved();

    engine::Ref<JsonWebLoader> bindLoader_;
    engine::Ref<JsonWebLoader> configurationLoader_;
    engine::Ref<JsonWebLoader> registerLoader_;
    engine::Ref<JsonWebLoader> loginLoader_;
    engine::Ref<JsonWebLoader> bindCheckLoader_;
    MakerAccount bindAttempt_, registerAttempt_, loginAttempt_;
    UpdateType updateType_ = UpdateType::None;
    UserInfoOption lookUps_;
};
