#pragma once

#include <thread>

#include "sandbox/Accounts.h"
#include "sandbox/Locked.h"

namespace httplib {
class Server;
}

namespace sandbox {

/// What the web services say. It may be changed at any time.
struct WebSettings {
    struct Update {
        std::string version;     ///< below it an update is offered
        std::string minVersion;  ///< below it one is forced
        std::string url, content;
    };

    Profile profile = Profile::Established;  ///< of the accounts that they open
    std::vector<std::string> loginServers;   ///< each "address:port"
    std::optional<std::string> maintenanceNotice;
    Update update{"0.0.0", "0.0.0", "", ""};
    /// Every request gets an error page that is no JSON.
    bool outage = false;
    /// What a guest login by device has to be signed with.
    std::string signingKey = "5a4db0c55a4db0c55a4db0c55a4db0c5";
    /// Files to serve, by paths such as "/update/fileversion.xml".
    std::map<std::string, std::string> files;
    /// The paths that have been asked for, without their queries, which hold secrets.
    std::vector<std::string> requested;
    /// Those of them that had no page, which were answered 404.
    std::vector<std::string> unanswered;
};

/// The configuration service, the account service and a file server, under one address.
class WebServices {
public:
    /// Port 0 is any free one. Throws std::runtime_error when it cannot be had. The mutex guards the accounts.
    WebServices(uint16_t port, Accounts& accounts, std::recursive_mutex& mutex);
    ~WebServices();

    const std::string& url() const { return url_; }
    Locked<WebSettings> settings() { return {mutex_, settings_}; }

private:
    std::recursive_mutex& mutex_;
    WebSettings settings_;
    std::unique_ptr<httplib::Server> http_;
    std::string url_;
    std::thread thread_;
};

}  // namespace sandbox
