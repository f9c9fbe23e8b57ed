#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

class JsonWebLoader;

/// The account that a device belongs to. It is empty when the service did not say.
struct VunBaseInfo : engine::Object {
    std::string vunId;
    std::string platformUid;
    std::string accessKey;
    bool isLogin = false;
    bool hasBind = false;
};

/// An account's public profile.
struct BaseUserInfo : engine::Object {
    std::string m_id;
    std::string m_fullname;
    std::string m_photo;
    std::string username;
};

class GetVunIdByDeviceIdDelegate {
public:
    /// The result is lent for the call.
    virtual void onGetVunIdByDeviceIdFinishCall(VunBaseInfo*) {}

protected:
    ~GetVunIdByDeviceIdDelegate() = default;
};

class GetVunUserInfoDelegate {
public:
    virtual void onGetVunUserInfoFinishCall(const std::vector<BaseUserInfo>&) {}

protected:
    ~GetVunUserInfoDelegate() = default;
};

/// An account id as the service writes it. Nothing unless the whole text is such a number.
std::optional<uint64_t> parseAccountId(std::string_view text);

/// Two look-ups at the account service. A delegate is this object's owner, or outlives it; a null one leaves the last
/// in place. It is called on a later frame, with an empty result when the look-up failed.
class UserInfoOption : public engine::Object {
public:
    /// False while an earlier one is pending.
    bool getUserInfoByVunId(std::string_view accountId, std::string_view accountType, GetVunUserInfoDelegate* delegate);
    /// The signed guest login. It takes the place of one that is pending.
    void getVunIdByDeviceId(std::string_view deviceId, GetVunIdByDeviceIdDelegate* delegate);

private:
    void onReceiveUserInfoByVunId();
    void onReceiveVunIdByDeviceId();

    engine::Ref<JsonWebLoader> userInfoLoader_;
    engine::Ref<JsonWebLoader> deviceLoader_;
    GetVunUserInfoDelegate* userInfoDelegate_ = nullptr;
    GetVunIdByDeviceIdDelegate* deviceDelegate_ = nullptr;
};
