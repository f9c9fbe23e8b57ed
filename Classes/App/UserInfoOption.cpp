#include "App/UserInfoOption.h"

#include <openssl/evp.h>

#include <charconv>

#include "App/ApplicationInfo.h"
#include "App/ServiceSettings.h"
#include "App/WebAnswer.h"
#include "Common/Format.h"
#include "engine/core/Clock.h"

namespace {

std::string md5Digits(std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    EVP_Digest(text.data(), text.size(), digest, &size, EVP_md5(), nullptr);
    std::string digits;
    for (const unsigned char byte : std::span(digest, size)) digits += formatText("%02x", byte);
    return digits;
}

VunBaseInfo readDeviceAccount(JsonView result) {
    const auto members = result.members();
    if (members.empty()) return {};
    const JsonView account = members.front();
    VunBaseInfo info;
    if (!account["vunid"].read(info.vunId) || !account["access_key"].read(info.accessKey)) return {};
    account["platformUid"].read(info.platformUid);
    info.isLogin = account["login"].text() == "1";
    info.hasBind = account["hasbind"].text() == "1";
    return info;
}

std::vector<BaseUserInfo> readProfiles(JsonView result) {
    std::vector<BaseUserInfo> profiles;
    for (const JsonView member : result.members()) {
        BaseUserInfo& profile = profiles.emplace_back();
        const bool isWhole = member["m_id"].read(profile.m_id) && member["m_fullname"].read(profile.m_fullname) &&
                             member["m_photo"].read(profile.m_photo) && member["username"].read(profile.username);
        if (!isWhole) return {};
    }
    return profiles;
}

}  // namespace

std::optional<uint64_t> parseAccountId(std::string_view text) {
    uint64_t id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return id;
}

bool UserInfoOption::getUserInfoByVunId(std::string_view accountId, std::string_view accountType,
                                        GetVunUserInfoDelegate* delegate) {
    if (userInfoLoader_) return false;
    if (delegate) userInfoDelegate_ = delegate;
    if (accountId.empty()) return true;
    userInfoLoader_ = requestJson(engine::concat(serviceBase(WebService::Account), "/public/getUserInfoByVunId?m_id=",
                                                 percentEncoded(accountId), "&s_type=", percentEncoded(accountType)),
                                  {this, &UserInfoOption::onReceiveUserInfoByVunId});
    return true;
}

void UserInfoOption::onReceiveUserInfoByVunId() {
    const WebAnswer answer(userInfoLoader_);
    if (userInfoDelegate_) userInfoDelegate_->onGetVunUserInfoFinishCall(readProfiles(answer["result"]));
}

void UserInfoOption::getVunIdByDeviceId(std::string_view deviceId, GetVunIdByDeviceIdDelegate* delegate) {
    if (delegate) deviceDelegate_ = delegate;
    const ApplicationInfo& info = *ApplicationInfo::getInstance();
    const int64_t time = engine::clock::seconds();
    const std::string signature = md5Digits(engine::concat(deviceId, serviceSigningKey(), time));
    deviceLoader_ =
        requestJson(engine::concat(serviceBase(WebService::Account), "/public/guest_user_login_vun?m_guest=",
                                   percentEncoded(deviceId), "&m_key=", time, "&m_data=", signature,
                                   "&m_device_type=", percentEncoded(info.platformName), "&m_game_id=", info.gameId),
                    {this, &UserInfoOption::onReceiveVunIdByDeviceId});
}

void UserInfoOption::onReceiveVunIdByDeviceId() {
    VunBaseInfo account = readDeviceAccount(WebAnswer(deviceLoader_)["result"]);
    if (deviceDelegate_) deviceDelegate_->onGetVunIdByDeviceIdFinishCall(&account);
}
