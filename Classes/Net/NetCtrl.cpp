/*
 * Gives the main thread its access to the connection, mostly by passing calls on to it. Each
 * update() first posts the messages that the network thread is holding, then lets that thread go
 * on, and finally deals with a failure if the thread gave up. Login data is copied to the
 * connection before a start and before each resume, since the thread works from that copy alone.
 */
#include "Net/NetCtrl.h"

#include "Ctrl/PlayerInfoCtrl.h"
#include "Net/Connection.h"
#include "engine/core/NotificationCenter.h"

NetCtrl::NetCtrl() : connection_(std::make_unique<Connection>()) { observeAnswers(); }

NetCtrl::~NetCtrl() = default;

bool NetCtrl::excuteConnect(std::string_view address, uint16_t port) {
    // Only an established link refuses the call. An attempt still under way is ended by
    // retryConnect() and replaced.
    if (isConnected()) return false;
    loginAddress_ = address;
    loginPort_ = port;
    retryConnect();
    return true;
}

void NetCtrl::retryConnect() {
    closeNetworkThread();
    // Set before the start, because the thread may build its first request at once.
    connection_->setLoginData(loginData());
    connection_->start({loginAddress_, loginPort_});
    scheduleUpdate();
}

void NetCtrl::closeNetworkThread() { connection_->stop(); }

void NetCtrl::setChoosingServer(bool choosing) { connection_->setChoosingServer(choosing); }

bool NetCtrl::isConnected() const { return connection_->state() == Connection::State::Connected; }

void NetCtrl::initSocketData() { connection_->resetSharedData(); }

void NetCtrl::pushSendDataToPool(RequestBuffer request) { connection_->sendPool().push(std::move(request)); }

std::deque<RequestBuffer> NetCtrl::takeSendPool() { return connection_->sendPool().take(); }

// Without a link the request is dropped, not queued.
void NetCtrl::excuteSend(const RequestBuffer& request) { connection_->sendNow(request); }

uint32_t NetCtrl::nextSequenceNumber() { return connection_->sendPool().nextSequenceNumber(); }

void NetCtrl::setStartHeartBeatTag(bool running) { connection_->heartbeat().setRunning(running); }

void NetCtrl::setHeartBeatDis(int distance) { connection_->heartbeat().setDistance(distance); }

void NetCtrl::resetHeartBeatTag() { connection_->heartbeat().reset(); }

void NetCtrl::update(float) {
    if (connection_->isHandingOver()) disposeMessage();
    // Taking the failure also clears it, so each one is handled in a single frame.
    switch (connection_->takeFailure()) {
        case Connection::Failure::None:
            break;
        case Connection::Failure::LoginServerUnreachable:
            retryConnectLoading();
            break;
        case Connection::Failure::GameServerUnreachable:
            closeNetworkThread();
            showRetryDialog();
            break;
    }
}

void NetCtrl::disposeMessage() {
    const int generation = connection_->generation();
    MessageBatch batch = connection_->takeReceived();
    // The network thread stands still meanwhile, so observers can change the login step or the
    // server before its next pass.
    postMessages(batch);
    // An observer may have ended the connection, or even begun the next.
    if (connection_->generation() != generation || !connection_->isHandingOver()) return;
    // The answers just posted may have changed the name, the ids or the check-out text, and the
    // next request must carry the new values.
    connection_->setLoginData(loginData());
    connection_->resume();
}

void NetCtrl::postMessages(std::span<engine::Ref<SMessage>> messages) {
    const int generation = connection_->generation();
    for (engine::Ref<SMessage>& queued : messages) {
        // What an old server said must not steer a new login.
        if (connection_->generation() != generation) return;
        // Taking the reference out of the batch releases it at the end of each round, not when the
        // whole batch is done.
        const engine::Ref<SMessage> message = std::move(queued);
        engine::notifications().post(message->GetMsgID(), message);
        PlayerInfoCtrl& player = playerState();
        // Asked after the post, so the observers have had the message before loading can finish. A
        // rejected message does not count towards it.
        if (!message->wasRejected() && player.CheckInitMsg(message->GetMsgIDInt())) player.SetLoadingFinish();
    }
}
