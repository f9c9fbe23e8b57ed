/*
 * Runs the network thread, which logs in, moves to the game server and carries bytes both ways
 * until it is stopped. start() launches run(), which repeats pass(): send what is due, receive,
 * hand complete messages to the main thread and wait until it resumes. State and flags are
 * atomics, mutex_ guards the login data, the game server's address and the received messages, and
 * socketMutex_ keeps opening and closing apart from stop() and sendNow(). When a link is lost,
 * run() starts again at the login server.
 */
#include "Net/Connection.h"

#include <cerrno>

#include "engine/core/Log.h"

namespace {

constexpr int kConnectAttempts = 4;

void rest() { std::this_thread::sleep_for(std::chrono::milliseconds(1)); }

}  // namespace

void Connection::start(ServerAddress loginServer) {
    stop();
    loginServer_ = std::move(loginServer);
    ++generation_;
    stopping_ = false;
    running_ = true;
    state_ = State::Connecting;
    thread_ = std::thread([this] {
        const Failure failure = run();
        close();
        state_ = State::Idle;
        failure_ = failure;
        running_ = false;
    });
}

void Connection::stop() {
    // A thread that ended by itself is still joinable, so it is joined and its leftovers are
    // cleared here too.
    if (!thread_.joinable()) return;
    stopping_ = true;
    // More than once, because shutting down does not reach a connect that is only about to begin.
    for (; running_; rest()) {
        const std::lock_guard lock(socketMutex_);
        socket_.shutDown();
    }
    thread_.join();
    // Cleared after the join, because run() also returns LoginServerUnreachable when stopping_
    // cuts the connect attempts short.
    failure_ = Failure::None;
    handingOver_ = false;
    takeReceived();
    resetSharedData();
}

void Connection::resetSharedData() {
    heartbeat_.reset();
    sendPool_.reset();
    loginStep_ = LoginStep::AskForLoginInfo;
}

MessageBatch Connection::takeReceived() {
    const std::lock_guard lock(mutex_);
    return std::exchange(received_, {});
}

void Connection::setLoginData(LoginData login) {
    const std::lock_guard lock(mutex_);
    login_ = std::move(login);
}

LoginData Connection::loginData() {
    const std::lock_guard lock(mutex_);
    return login_;
}

void Connection::setGameServer(ServerAddress server) {
    const std::lock_guard lock(mutex_);
    gameServer_ = std::move(server);
}

void Connection::requestSwitchToGameServer() {
    // Only a live link can switch. In Idle or Connecting the exchange fails and the request has no
    // effect.
    State connected = State::Connected;
    state_.compare_exchange_strong(connected, State::SwitchToGameServer);
}

void Connection::sendNow(std::string_view request) {
    const std::lock_guard lock(socketMutex_);
    if (state_ == State::Connected) sendWhole(request);
}

Connection::Failure Connection::run() {
    while (!stopping_) {
        if (!connectToLoginServer()) return Failure::LoginServerUnreachable;
        do {
            if (stopping_) return Failure::None;
            // A successful open() puts the state back to Connected, so one request leads to one
            // switch.
            if (state_ == State::SwitchToGameServer && !switchToGameServer()) return Failure::GameServerUnreachable;
        } while (pass());
        if (!stopping_) engine::log::info("Lost the connection to ", socket_.address(), ':', socket_.port());
    }
    return Failure::None;
}

bool Connection::connectToLoginServer() {
    state_ = State::Connecting;
    inGamePhase_ = false;
    for (int attempt = 0; attempt < kConnectAttempts && !stopping_; ++attempt) {
        resetSharedData();
        if (open(loginServer_, false)) return true;
    }
    return false;
}

bool Connection::switchToGameServer() {
    resetSharedData();
    inGamePhase_ = true;
    sendPool_.reset(LoginBuilders::getMsgLoginToGame(loginData(), 0));
    std::unique_lock lock(mutex_);
    // Copied, so that mutex_ is free while the connect runs.
    const ServerAddress server = gameServer_;
    lock.unlock();
    return open(server, true);
}

bool Connection::open(const ServerAddress& server, bool nonBlocking) {
    framer_.reset();
    std::unique_lock lock(socketMutex_);
    const bool created = socket_.createSocket();
    lock.unlock();
    // The connect runs without socketMutex_, or stop() could not get the lock to shut the socket
    // down.
    if (!created || !socket_.connectGame(server.host, server.port)) {
        if (!stopping_) engine::log::info("Could not connect to ", server.host, ':', server.port);
        return false;
    }
    lock.lock();
    if (nonBlocking) socket_.setSocketBlock(true);
    state_ = State::Connected;
    return true;
}

void Connection::close() {
    const std::lock_guard lock(socketMutex_);
    socket_.CloseSocket();
}

bool Connection::pass() {
    rest();
    if (inGamePhase_) {
        sendPool_.sendOldest(socket_);
    } else {
        advanceLogin();
    }
    if (!receive()) return false;
    if (heartbeat_.advance()) {
        sendPool_.push(LoginBuilders::getMsgHeatbeat(loginData(), sendPool_.nextSequenceNumber()));
    }
    return true;
}

void Connection::advanceLogin() {
    // The exchange succeeds once for each LogIn step, so the login is not sent twice. When it
    // fails, `step` receives the actual value, and AskForLoginInfo repeats the question on every
    // pass until the main thread moves the step on.
    LoginStep step = LoginStep::LogIn;
    if (loginStep_.compare_exchange_strong(step, LoginStep::AwaitGameServer)) {
        sendWhole(LoginBuilders::getMsgLoginToL(loginData(), sendPool_.nextSequenceNumber()));
    } else if (step == LoginStep::AskForLoginInfo && !choosingServer_) {
        sendWhole(LoginBuilders::getMsgRequestServerInfo(loginData()));
    }
}

void Connection::sendWhole(std::string_view request) {
    while (!request.empty()) {
        const int sent = socket_.sendData(request);
        if (sent <= 0) return;  // left for the receive to find
        // If 60 of 100 bytes were taken, the remaining 40 go into the next round.
        request.remove_prefix(sent);
    }
}

bool Connection::receive() {
    const std::span<char> room = framer_.room();
    const int count = socket_.receiveData(room);
    // Having no data yet does not end the link; other errors do.
    if (count < 0) return QenSocket::getError() == EAGAIN || QenSocket::getError() == EINPROGRESS;
    if (count == 0) return false;
    // The framer is not told of these bytes, so the next receive writes over them.
    if (!inGamePhase_ && isPolicyText({room.data(), static_cast<size_t>(count)})) return true;

    MessageBatch batch;
    const bool sound = framer_.cut(count, batch);
    // Messages that were cut before a bad length are still delivered.
    if (!batch.empty()) handOver(std::move(batch));
    if (!sound) engine::log::error("The server sent a message shorter than its own header");
    return sound;
}

void Connection::handOver(MessageBatch batch) {
    {
        const std::lock_guard lock(mutex_);
        // Stored before the flag goes up, because the main thread fetches as soon as it sees the
        // flag.
        received_ = std::move(batch);
    }
    // Waiting lets the very next pass see whatever the answers change.
    handingOver_ = true;
    while (handingOver_ && !stopping_) rest();
}
