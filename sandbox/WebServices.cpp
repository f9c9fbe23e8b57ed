/*
 * Answers HTTP GET requests on loopback from settings and accounts that other threads may change
 * under the same mutex. The handler set up in the constructor tries an outage first, then a file
 * for the path, then the JSON services, and ends with a 404. For the services it wraps each
 * request in a Call, whose answer() picks a method by path; that method reads the query, looks up
 * or changes accounts and returns a Json to be printed. The server listens on a thread of its own
 * from the end of the constructor until the destructor has joined it.
 */
#include "sandbox/WebServices.h"

#include <cjson/cJSON.h>
#include <httplib.h>
#include <openssl/evp.h>

#include <csignal>

#include "Common/Format.h"
#include "engine/core/Strings.h"
#include "sandbox/Sockets.h"

namespace sandbox {
namespace {

/// A JSON object under construction. The services give nearly every value as a text.
class Json {
public:
    // cJSON copies both key and text, so temporary strings may be passed.
    Json(std::initializer_list<std::pair<const char*, std::string>> texts = {}) {
        for (const auto& [key, text] : texts) cJSON_AddStringToObject(node_.get(), key, text.c_str());
    }

    // The with() functions work on a temporary and return a reference to that same object, so a
    // chain has to be used or moved from within one expression.
    Json&& with(const char* key, int number) && {
        cJSON_AddNumberToObject(node_.get(), key, number);
        return std::move(*this);
    }
    Json&& with(const char* key, Json member) && {
        // The parent takes the node over and deletes it with itself; without the release it would
        // be freed twice.
        cJSON_AddItemToObject(node_.get(), key, member.node_.release());
        return std::move(*this);
    }
    Json&& with(const char* key, std::vector<Json> elements) && {
        cJSON* array = cJSON_AddArrayToObject(node_.get(), key);
        for (Json& element : elements) cJSON_AddItemToArray(array, element.node_.release());
        return std::move(*this);
    }

    std::string text() const {
        // The printed text is allocated by cJSON. It is copied into the returned string before the
        // temporary pointer frees it.
        return std::unique_ptr<char, void (*)(void*)>(cJSON_PrintUnformatted(node_.get()), cJSON_free).get();
    }

private:
    std::unique_ptr<cJSON, void (*)(cJSON*)> node_{cJSON_CreateObject(), cJSON_Delete};
};

std::string flag(bool value) { return value ? "1" : "0"; }

// Gives the digest as 32 lower-case hexadecimal digits, the form in which logInGuest() compares
// it.
std::string md5(std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    EVP_Digest(text.data(), text.size(), digest, &size, EVP_md5(), nullptr);
    std::string digits;
    for (const unsigned char byte : std::span(digest, size)) digits += formatText("%02x", byte);
    return digits;
}

// The envelope of the account service: errCode 0 with an empty errStr here, 1 with a reason in
// refusal(). The configuration goes out without it.
Json success(Json result) { return Json{{"errStr", ""}}.with("errCode", 0).with("result", std::move(result)); }

Json refusal(const char* reason, Json result = {{"login", "0"}}) {
    return Json{{"errStr", reason}}.with("errCode", 1).with("result", std::move(result));
}

// A list here is an object whose only key is "0", not a JSON array.
Json listOf(Json only) { return Json().with("0", std::move(only)); }

// Both ids are the account number as text. The access_key is what bindGuest() later finds the
// account by.
Json sessionOf(const Account& account) {
    const std::string id = std::to_string(account.accountId);
    return {{"login", "1"},
            {"vunid", id},
            {"platformUid", id},
            {"access_key", account.sessionKey},
            {"hasbind", flag(account.isBound())}};
}

/// One request to a service.
struct Call {
    const httplib::Request& request;
    const WebSettings& settings;
    Accounts& accounts;

    std::string value(const char* key) const { return request.get_param_value(key); }
    Account* accountById() const {
        // A missing or unreadable number becomes 0, so the search is then for account 0.
        return accounts.find(&Account::accountId, std::strtoull(value("m_id").c_str(), nullptr, 10));
    }

    /// Why the name and password cannot be those of a new account; null when they can.
    const char* objection() const {
        if (value("m_name").empty() || value("m_pass").empty()) return "Enter a name and a password.";
        // Names are compared with those of all accounts, so whoever wants to reuse one has to free
        // it first, as bindGuest() does.
        return accounts.find(&Account::name, value("m_name")) ? "That name is already taken." : nullptr;
    }
    void bind(Account& account) const {
        account.name = value("m_name");
        account.password = value("m_pass");
    }

    Json configuration() const {
        std::vector<Json> servers;
        for (const std::string& host : settings.loginServers) servers.push_back(Json{{"host", host}});
        const auto& update = settings.update;
        // A notice that is set but empty still means maintenance. An update is announced whenever
        // there is a URL; the versions are only passed on, and comparing them is left to the
        // client.
        return Json{{"isMaintain", flag(settings.maintenanceNotice.has_value())},
                    {"maintainMsg", settings.maintenanceNotice.value_or("")}}
            .with("clientUpdate", Json{{"isUpdate", flag(!update.url.empty())},
                                       {"url", update.url},
                                       {"version", update.version},
                                       {"content", update.content},
                                       {"newVersion", update.version},
                                       {"minVersion", update.minVersion}})
            .with("loginServer", std::move(servers));
    }

    Json logInGuest() const {
        const std::string device = value("m_guest");
        // The signature covers the device, the signing key and the request's own m_key, joined in
        // that order. An empty device is turned away because signUp() sets none, and a search for
        // an empty one could find such an account.
        if (device.empty() || value("m_data") != md5(device + settings.signingKey + value("m_key"))) {
            return refusal("This device could not be verified.", Json());
        }
        // A known device gets its account back; an unknown one opens a new account with the
        // profile set at that moment.
        Account* account = accounts.find(&Account::deviceId, device);
        if (!account) account = &accounts.add(settings.profile);
        account->deviceId = device;
        return success(listOf(sessionOf(*account)));
    }

    Json signUp() const {
        if (const char* reason = objection()) return refusal(reason);
        if (value("m_pass") != value("m_pass2")) return refusal("The two passwords differ.");
        // The account is added only after the checks, so a refused sign-up leaves nothing behind.
        Account& account = accounts.add(settings.profile);
        bind(account);
        return success(sessionOf(account));
    }

    Json logIn() const {
        const Account* account = accounts.find(&Account::name, value("m_name"));
        // An unknown name and a wrong password get the same answer.
        if (!account || account->password != value("m_pass")) return refusal("The name or the password is wrong.");
        return success(sessionOf(*account));
    }

    /// A registered account that has no game yet gives its name up to the guest who knows its password.
    void freeUnplayedName() const {
        Account* holder = accounts.find(&Account::name, value("m_name"));
        // Only the name is cleared. The account itself stays, and can still be found by its id,
        // device or session key.
        if (holder && !holder->hasPlayed() && holder->password == value("m_pass")) holder->name.clear();
    }

    Json bindGuest() const {
        Account* account = accounts.find(&Account::sessionKey, value("access_key"));
        // This has to come before objection(), which would otherwise report the name as taken. A
        // session that is unknown or already bound frees no name.
        if (account && !account->isBound()) freeUnplayedName();
        // The order matters: the account is tested for null before it is used, and a null reason
        // at the end means that there is an account and it may be bound.
        const char* reason = !account             ? "Your session has ended. Sign in again."
                             : account->isBound() ? "This account is already bound."
                                                  : objection();
        if (reason) return refusal(reason, listOf({{"result", "0"}}));
        bind(*account);
        return success(listOf({{"result", "1"}}));
    }

    Json checkBinding() const {
        const Account* account = accountById();
        // An unknown account is reported as not bound, not as an error.
        return success(listOf({{"return", flag(account && account->isBound())}}));
    }

    Json userInfo() const {
        const Account* account = accountById();
        if (!account) return refusal("There is no such account.", Json());
        return success(listOf({{"m_id", std::to_string(account->accountId)},
                               {"m_fullname", account->world->player.role.name.str()},
                               {"m_gender", ""},
                               {"m_photo", ""},
                               {"username", account->name}}));
    }

    std::optional<Json> answer() const {
        static constexpr std::pair<std::string_view, Json (Call::*)() const> kAccountService[] = {
            {"/public/guest_user_login_vun", &Call::logInGuest},
            {"/public/vun_register", &Call::signUp},
            {"/public/vun_login", &Call::logIn},
            {"/public/GuestBindVUNAccountByKey", &Call::bindGuest},
            {"/public/CheckHasBind", &Call::checkBinding},
            {"/public/getUserInfoByVunId", &Call::userInfo},
        };
        // Whatever stands between the two parts is ignored. They may share a slash, so
        // "/appconf/server_config" matches as well.
        if (request.path.starts_with("/appconf/") && request.path.ends_with("/server_config")) return configuration();
        for (const auto& [path, method] : kAccountService) {
            if (request.path == path) return (this->*method)();
        }
        // The caller turns this into a 404 and notes the path as unanswered.
        return std::nullopt;
    }
};

/// The library ignores SIGPIPE for the whole process, which would hide a client's dying of it.
std::unique_ptr<httplib::Server> makeHttpServer() {
    // The constructor of the library's server changes the signal's handling, so the earlier one is
    // saved before it and put back after it.
    struct sigaction before {};
    sigaction(SIGPIPE, nullptr, &before);
    auto server = std::make_unique<httplib::Server>();
    sigaction(SIGPIPE, &before, nullptr);
    return server;
}

void blockBrokenPipesOnThisThread() {
    // The mask belongs to one thread and is inherited by the threads it starts. With the signal
    // blocked, a write to a closed connection fails with an error and does not end the process.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

}  // namespace

WebServices::WebServices(uint16_t port, Accounts& accounts, std::recursive_mutex& mutex)
    : mutex_(mutex), http_(makeHttpServer()) {
    constexpr size_t kWorkers = 2;
    http_->new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
    // A connection that is kept open would hold up the stop.
    http_->set_keep_alive_max_count(1).set_keep_alive_timeout(1);
    // The library's own options would let two sandboxes share a port.
    http_->set_socket_options([](int socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    http_->Get(".*", [this, &accounts](const httplib::Request& request, httplib::Response& response) {
        // Held for the whole request, since the methods of Call use references to settings and
        // accounts that other threads may change.
        const std::lock_guard lock(mutex_);
        // Noted before anything is decided, so requests that meet an outage are listed too.
        settings_.requested.push_back(request.path);
        if (settings_.outage) {
            response.status = 503;
            response.set_content("The service is unavailable.", "text/plain");
        } else if (const auto file = settings_.files.find(request.path); file != settings_.files.end()) {
            response.set_content(file->second, "application/octet-stream");
        } else if (const auto json = Call{request, settings_, accounts}.answer()) {
            response.set_content(json->text(), "application/json");
        } else {
            settings_.unanswered.push_back(request.path);
            response.status = 404;
            response.set_content("The sandbox has no such page.", "text/plain");
        }
    });

    // One library call returns the port and the other only whether it worked. Both are brought to
    // one form: the port, or -1 on failure.
    const int bound = port == 0 ? http_->bind_to_any_port(kLoopback) : http_->bind_to_port(kLoopback, port) ? port : -1;
    if (bound < 0) throw std::runtime_error(engine::concat("cannot listen on port ", port));
    url_ = engine::concat("http://", kLoopback, ':', bound);
    thread_ = std::thread([this] {
        // This must come before listening, which starts the pool's workers from this thread, so
        // that they inherit the mask.
        blockBrokenPipesOnThisThread();
        http_->listen_after_bind();
    });
    // A stop that came before this would be missed.
    while (!http_->is_running()) std::this_thread::yield();
}

WebServices::~WebServices() {
    // Listening ends only after the stop, so joining first would wait for ever. The thread uses
    // this object's members and must be gone before they are.
    http_->stop();
    thread_.join();
}

}  // namespace sandbox
