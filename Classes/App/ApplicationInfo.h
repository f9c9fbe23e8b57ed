#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct LoginServer {
    std::string host;
    int port = 0;

    bool operator==(const LoginServer&) const = default;
};

/// 1 when the dotted version `a` is newer than `b`, -1 when it is older, else 0. What cannot be read counts as 0.
int versionCompare(const std::string& a, const std::string& b);

/// Makes a text fit to be a value in a query.
std::string percentEncoded(std::string_view text);

/// Holds the server configuration, and builds every web address. Most addresses hold a secret: never log one.
class ApplicationInfo {
public:
    static ApplicationInfo* getInstance();

    ApplicationInfo();

    std::string getVersionStr() const;
    uint64_t getGameId() const { return gameId; }
    std::string getDevicdOS() const { return platformName; }

    // Pages for the player.

    std::string getNewsUrl() const;
    std::string getOnlieSubmitUrl() const;
    std::string getLiveSupportUrl() const;
    std::string getBbsUrl() const;
    std::string getPayLiveSupportUrl() const;
    std::string getAppStoreAppraiseUrl() const;

    // Requests to the services.

    std::string getServerInfoUrl() const;
    std::string getBindGuestToGoogleUrl(std::string_view googleKey) const;
    std::string getBindVUNUrl(std::string_view name, std::string_view password) const;
    std::string getVunRegisterUrl(std::string_view name, std::string_view password, std::string_view repeatedPassword,
                                  std::string_view mail) const;
    std::string getVunLoginUrl(std::string_view name, std::string_view password) const;
    std::string getCheckHasBindUrl() const;

    uint64_t gameId;
    std::string platformName = "android";
    bool isMaintain = false;
    std::string isUpdate;
    std::string maintainMsg;
    std::string version;  ///< the newest; below it an update is offered
    std::string updateUrl;
    std::string updateContent;
    std::vector<LoginServer> loginServers;
};
