#pragma once

#include <thread>

#include "Net/Heartbeat.h"
#include "Net/MessageFramer.h"
#include "Net/QenSocket.h"
#include "Net/Requests/LoginRequests.h"
#include "Net/SendPool.h"

struct ServerAddress {
    std::string host;  ///< dotted IPv4
    uint16_t port = 0;
};

/// The network thread and all that it shares with the main thread. It reaches the login server, moves
/// on to the game server when told to, and starts over when the link is lost. It never calls the
/// engine or the player's state: what it has to say waits here until NetCtrl fetches it.
/// The public functions are for the main thread.
class Connection {
public:
    enum class State { Idle = 0, Connecting = 1, Connected = 3, SwitchToGameServer = 4 };
    /// Why the thread gave up.
    enum class Failure { None, LoginServerUnreachable, GameServerUnreachable };

    ~Connection() { stop(); }

    /// Ends the thread before, if there is one, and starts another.
    void start(ServerAddress loginServer);
    /// Returns once the thread has ended. Messages that have not been fetched are dropped.
    void stop();
    /// Resets what belongs to one link, as far as both threads share it.
    void resetSharedData();

    State state() const { return state_; }
    /// Counts the starts, to tell one connection from the next.
    int generation() const { return generation_; }
    Failure takeFailure() { return failure_.exchange(Failure::None); }

    /// The thread waits from the moment it has messages until resume().
    bool isHandingOver() const { return handingOver_; }
    MessageBatch takeReceived();
    void resume() { handingOver_ = false; }

    void setLoginData(LoginData login);
    void setLoginStep(LoginStep step) { loginStep_ = step; }
    /// While the player chooses a game server, the thread does not ask the login server for one.
    void setChoosingServer(bool choosing) { choosingServer_ = choosing; }
    void setGameServer(ServerAddress server);
    void requestSwitchToGameServer();
    /// Sends past the pool, if there is a link.
    void sendNow(std::string_view request);

    SendPool& sendPool() { return sendPool_; }
    Heartbeat& heartbeat() { return heartbeat_; }

private:
    // These run on the network thread.
    Failure run();
    bool connectToLoginServer();
    bool switchToGameServer();
    bool open(const ServerAddress& server, bool nonBlocking);
    void close();
    /// Each is false when the link is lost.
    bool pass();
    bool receive();
    void advanceLogin();
    void sendWhole(std::string_view request);
    void handOver(MessageBatch batch);
    LoginData loginData();

    std::thread thread_;
    int generation_ = 0;

    std::atomic<State> state_ = State::Idle;
    std::atomic<LoginStep> loginStep_ = LoginStep::AskForLoginInfo;
    std::atomic<Failure> failure_ = Failure::None;
    std::atomic<bool> choosingServer_ = false;
    std::atomic<bool> running_ = false;
    std::atomic<bool> stopping_ = false;
    std::atomic<bool> handingOver_ = false;
    SendPool sendPool_;
    Heartbeat heartbeat_;

    std::mutex mutex_;  ///< for the next three
    LoginData login_;
    ServerAddress gameServer_;
    MessageBatch received_;

    /// Held by the network thread to open or close the socket, and by the main thread to use it.
    std::mutex socketMutex_;
    QenSocket socket_;

    // The network thread's own, while it runs.
    ServerAddress loginServer_;
    MessageFramer framer_;
    bool inGamePhase_ = false;
};
