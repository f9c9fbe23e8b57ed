#pragma once

#include <deque>
#include <memory>

#include "Net/SendMsg.h"
#include "engine/scene/Node.h"

class Connection;
class SMessage;
struct MSG_RESP_LOGININFO;
struct MSG_RESP_LOGINTOL;
struct MSG_RESP_LOGINTOG;

/// The client's one connection to its servers, as the main thread sees it: requests go in here, and
/// every frame the messages that have arrived are posted under their ids.
class NetCtrl : public engine::Node, public RequestOperations {
public:
    static NetCtrl& shareNetCtrl() { return engine::service<NetCtrl>(); }

    NetCtrl();
    ~NetCtrl() override;

    /// Starts the whole login at a login server's dotted address. False while there is a connection.
    bool excuteConnect(std::string_view address, uint16_t port);
    /// Ends the connection, and returns once its thread has ended. An observer may call it.
    void closeNetworkThread();
    void disConnect() { closeNetworkThread(); }
    bool isConnected() const;
    /// Resets all that belongs to one connection.
    void initSocketData();

    void pushSendDataToPool(RequestBuffer request);
    void sendMsgWithMsgId(int id) { pushSendDataToPool(SendMsg::getSendMsg(id)); }
    /// Empties the send pool and gives what was waiting in it.
    std::deque<RequestBuffer> takeSendPool();
    /// Sends at once, past the pool.
    void excuteSend(const RequestBuffer& request);
    uint32_t nextSequenceNumber();

    /// Posts received messages in order, ends loading at the last one it waits for, and lets each go.
    void postMessages(std::span<engine::Ref<SMessage>> messages);

    void setSessionKey(std::string_view key) { sessionKey_ = key; }
    void setCheckOutText(std::string_view text) { checkOutText_ = text; }
    void setServiceIpAndPort(std::string_view address, uint16_t port);
    /// What the login records would carry now.
    LoginData loginData() const;
    void setLoginStep(LoginStep step);
    /// Holds the login until the player has chosen a game server.
    void setChoosingServer(bool choosing);

    void excuteServerInfo();
    void excuteLoginToL();
    void excuteLoginToG();
    void loginSucEnterGame();

    void loginFailed(int code);
    void showRetryDialog();
    /// Runs the whole login again, at the same login server.
    void retryConnect();
    /// Leaves the game for the loading screen, which fetches the server configuration again.
    void retryConnectLoading();

    void setStartHeartBeatTag(bool running);
    /// In passes of the network thread, until the next connect.
    void setHeartBeatDis(int distance);
    void resetHeartBeatTag();

    void update(float seconds) override;
    /// The connection goes on whatever is on stage.
    bool isPaused() const override { return false; }

private:
    void disposeMessage();
    void observeAnswers();
    void msgProcessorFunc(const SMessage& message);
    void onLoginInfo(const MSG_RESP_LOGININFO& info);
    void onHandedToGameServer(const MSG_RESP_LOGINTOL& answer);
    void onGameLogin(const MSG_RESP_LOGINTOG& answer);

    std::unique_ptr<Connection> connection_;
    std::string loginAddress_;
    uint16_t loginPort_ = 0;
    // These two are secrets: they go into the login records and nowhere else.
    std::string sessionKey_;
    std::string checkOutText_;
};

inline NetCtrl& net() { return NetCtrl::shareNetCtrl(); }
