#pragma once

#include <list>

#include "Net/Records/Account.h"
#include "Net/Records/Login.h"
#include "sandbox/Sockets.h"
#include "sandbox/WebServices.h"

namespace sandbox {

enum class Port { Login, Game };

/// The ways in which the two servers can be made to misbehave. Each lasts until it is taken back, but for a cut.
struct Faults {
    /// The failure code with which the game server answers a login.
    int8_t refuseLogin = 0;
    /// This server takes requests in and does nothing about them.
    std::optional<Port> silent;
    /// How much is written and read at a time, about a millisecond apart.
    size_t bytesPerWrite = SIZE_MAX, bytesPerRead = SIZE_MAX;
    /// Sees every answer before it leaves, on the server's thread, and may change it. Emptying it withholds it.
    std::function<void(int id, std::string& bytes)> alterAnswer;
    /// Where either server would send an answer of this kind, it ends the link in good order: what came before
    /// goes out, and neither this nor what follows does. That takes the fault back.
    std::optional<int> cutBefore;
};

/// No part of the game's protocol. The game server sends it straight back, behind its answers to all
/// that came before, which tells a test that those have arrived.
struct [[gnu::packed]] Echo : MsgHead {
    static constexpr uint16_t kId = 2599;
    uint32_t number;
    uint32_t traffic;  ///< in the answer: how many other records have passed so far, either way
};

/// A request as it arrived.
struct Received {
    Port port;
    int id;
    std::string bytes;
};

/// The login server, the game server and the web services, on loopback and on threads of their own.
/// Any thread may call it.
class Server {
public:
    static constexpr int kGameServerId = 0;

    struct Options {
        uint16_t webPort = 0;  ///< 0 for any free one
        bool keepRequests = true;
    };

    /// Throws std::runtime_error when a port cannot be had.
    explicit Server(Options options);
    Server() : Server(Options{}) {}
    ~Server() { stop(); }
    /// Ends the login and game servers, and with them the ticking of the worlds.
    void stop();

    /// The base address of every web service.
    const std::string& servicesUrl() const { return web_.url(); }
    uint16_t port(Port which) const;

    /// Opens an account without the account service.
    Credentials addAccount(Profile profile);
    /// The world of the account that logged in or was added last. What it sends goes to the client.
    Locked<World> world();
    Locked<Accounts> accounts() { return {mutex_, accounts_}; }
    Locked<WebSettings> web() { return web_.settings(); }
    Locked<Faults> faults() { return {mutex_, faults_}; }

    /// Sends to the client that connected last. The arguments are those of toWire().
    template <std::derived_from<MsgHead> Record>
    void push(const Record& record, const auto&... rest) {
        push(toWire(record, rest...));
    }
    void push(std::string_view bytes);

    /// Takes the oldest request of that kind from those received, if one has arrived.
    template <class Request>
    std::optional<Request> next() {
        const auto message = takeRequest(Request::kId);
        return message ? message->template read<Request>() : std::nullopt;
    }
    /// The requests that have arrived and have not been taken, oldest first.
    std::vector<Received> requests() const;
    std::vector<Received> takeRequests();

    /// How many connections have been accepted, and how many are open.
    int connectionsMade(Port which) const;
    int connectionsOpen() const;
    /// How many logins the game server has accepted.
    int logins() const;
    /// How many records have passed either way on both servers, heartbeats and echoes aside.
    uint32_t traffic() const;

    /// What was wrong with the client's requests. Each is also an error line in the log.
    std::vector<std::string> complaints() const;
    std::vector<std::string> takeComplaints();

    /// End every connection: in good order, or with an error at the client's end.
    void dropLinks();
    void resetLinks();
    /// A closed port refuses new connections.
    void setPortOpen(Port which, bool open);
    /// The two ways of telling the client to connect to the game server again: 1023, and 1015 with a result.
    void orderReconnect();
    void sendReconnectResult(int8_t result = 0);

private:
    struct Session {
        Port port;
        Link link;
        Account* account = nullptr;  ///< once logged in to the game server
        bool greeted = false;        ///< its first request has been answered
    };

    struct Door {
        Listener listener;
        int connections = 0;
    };

    void run(const std::stop_token& stop);
    void serve(Session& session);
    void receive(Session& session, const SMessage& request);
    template <class Request>
    bool route(Session& session, const SMessage& request, void (Server::*method)(Session&, const Request&));
    void send(Session& session, std::string_view records);
    void forwardOutbox(Session& session);
    void complain(std::string complaint);
    engine::Ref<SMessage> takeRequest(int id);

    void refuse(Session& session, int8_t code);
    Account* admit(Session& session, uint64_t accountId, std::string_view sessionKey);
    void onLoginInfo(Session& session, const MSG_REQUEST_LOGININFO& request);
    void onLoginServerLogin(Session& session, const MSG_CLIENT_LOGINTOL& request);
    void onGameServerLogin(Session& session, const MSG_CLIENT_LOGINTOG& request);
    void onPlayerInfo(Session& session, const MSG_REQUEST_PLAYERINFO& request);
    void onServerList(Session& session, const MSG_REQUEST_GAMESERVERLIST& request);
    void onDeleteCharacter(Session& session, const MSG_REQUEST_DELETESERVER& request);
    void onHeartbeat(Session&, const MSG_GAME_CLIENTACTIVE&) {}
    void onClose(Session& session, const MSG_GAME_CLOSECLIENT&) { session.link.close(); }
    void onEcho(Session& session, const Echo& request);

    const Options options_;
    mutable std::recursive_mutex mutex_;
    Accounts accounts_;
    Account* current_ = nullptr;
    Faults faults_;
    std::map<Port, Door> doors_;
    std::list<Session> sessions_;
    std::vector<Received> requests_;
    std::vector<std::string> complaints_;
    int logins_ = 0;
    uint32_t traffic_ = 0;
    WebServices web_;
    std::jthread thread_;
};

}  // namespace sandbox
