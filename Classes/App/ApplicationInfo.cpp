#include "App/ApplicationInfo.h"

#include <curl/curl.h>

#include <cstdlib>

#include "App/PlatformImpl.h"
#include "App/ServiceSettings.h"
#include "Common/Format.h"
#include "Ctrl/PlayerInfoCtrl.h"
#include "Net/NetCtrl.h"

namespace {

constexpr uint64_t kChineseGameId = 1014319904;
constexpr uint64_t kEnglishGameId = 1014309904;

bool isChinese() { return GetCurrentLanguage() == Language::Chinese; }

std::array<long long, 3> versionNumbers(const std::string& text) {
    std::array<long long, 3> numbers{};
    const char* next = text.c_str();
    for (long long& number : numbers) {
        char* end = nullptr;
        number = std::strtoll(next, &end, 10);
        if (end == next || *end != '.') break;
        next = end + 1;
    }
    return numbers;
}

std::string queryValue(std::string_view text) { return percentEncoded(text); }
auto queryValue(std::integral auto number) { return number; }

std::string address(WebService service, std::string_view format, const auto&... values) {
    return serviceBase(service) + formatText(format, queryValue(values)...);
}

std::string sessionKey() { return net().loginData().sessionKey; }

/// The services read it as a signed number.
int64_t accountId() { return static_cast<int64_t>(playerState().getVunId()); }

}  // namespace

int versionCompare(const std::string& a, const std::string& b) {
    const auto first = versionNumbers(a), second = versionNumbers(b);
    return (first > second) - (first < second);
}

std::string percentEncoded(std::string_view text) {
    if (text.empty()) return {};  // libcurl would measure it by itself
    const std::unique_ptr<char, void (*)(void*)> encoded(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    return encoded ? encoded.get() : "";
}

ApplicationInfo* ApplicationInfo::getInstance() { return &engine::service<ApplicationInfo>(); }

ApplicationInfo::ApplicationInfo() : gameId(isChinese() ? kChineseGameId : kEnglishGameId) {}

std::string ApplicationInfo::getVersionStr() const { return PlatformImpl::getInstance()->getAppVersion(); }

std::string ApplicationInfo::getNewsUrl() const {
    return address(isChinese() ? WebService::EventsChinese : WebService::EventsEnglish,
                   "/event/index.php?g_id=%llu&signed_key=%s", gameId, sessionKey());
}

std::string ApplicationInfo::getOnlieSubmitUrl() const {
    if (isChinese()) {
        return address(WebService::CustomerService, "/?login&gid=%llu&signed_key=%s&dev_ver=%s&game_ver=%s&l=%s",
                       gameId, sessionKey(), platformName, getVersionStr(), "cht");
    }
    return address(WebService::GameService,
                   "/game/service/%llu?signed_key=%s&mobile=1&dev_ver=%s&game_ver=%s&l=%s&login", gameId, sessionKey(),
                   platformName, getVersionStr(), "en");
}

std::string ApplicationInfo::getLiveSupportUrl() const {
    return address(WebService::LiveSupport, "/livesupport2/livesupport.php?id=181&username=%lld&uid=%lld", accountId(),
                   accountId());
}

std::string ApplicationInfo::getBbsUrl() const {
    return address(WebService::GameService, "/game/forum/%lld?signed_key=%s", static_cast<int64_t>(gameId),
                   sessionKey());
}

std::string ApplicationInfo::getPayLiveSupportUrl() const {
    return address(WebService::GameService, "/game/livechat/%llu/payment?username=%lld&uid=%lld&signed_key=%s", gameId,
                   accountId(), accountId(), sessionKey());
}

std::string ApplicationInfo::getAppStoreAppraiseUrl() const {
    return isChinese() ? "market://details?id=com.vun.orvantas_tw" : "market://details?id=com.vun.orvantas";
}

std::string ApplicationInfo::getServerInfoUrl() const {
    return address(WebService::Configuration, "/appconf/%llu/server_config", gameId);
}

std::string ApplicationInfo::getBindGuestToGoogleUrl(std::string_view googleKey) const {
    return address(WebService::Account,
                   "/public/GuestBind3rdByKey?access_key=%s&3rd_access_key=%s&s_type=GooglePlus&m_game_id=%llu",
                   sessionKey(), googleKey, gameId);
}

std::string ApplicationInfo::getBindVUNUrl(std::string_view name, std::string_view password) const {
    return address(WebService::Account,
                   "/public/GuestBindVUNAccountByKey?access_key=%s&m_name=%s&m_pass=%s&m_device_type=%s", sessionKey(),
                   name, password, platformName);
}

std::string ApplicationInfo::getVunRegisterUrl(std::string_view name, std::string_view password,
                                               std::string_view repeatedPassword, std::string_view mail) const {
    return address(WebService::Account, "/public/vun_register?m_name=%s&m_pass=%s&m_pass2=%s&email=%s", name, password,
                   repeatedPassword, mail);
}

std::string ApplicationInfo::getVunLoginUrl(std::string_view name, std::string_view password) const {
    return address(WebService::Account, "/public/vun_login?m_name=%s&m_pass=%s&m_game_id=%llu", name, password, gameId);
}

std::string ApplicationInfo::getCheckHasBindUrl() const {
    return address(WebService::Account, "/public/CheckHasBind?m_id=%lld&m_game_id=%llu", accountId(), gameId);
}
