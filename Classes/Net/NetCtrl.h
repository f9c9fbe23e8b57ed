#pragma once

#include <atomic>
#include <deque>
#include <mutex>

#include "Net/SendMsg.h"
#include "engine/scene/Node.h"

/// The client's one connection to its servers.
class NetCtrl : public engine::Node, public RequestOperations {
public:
    static NetCtrl& shareNetCtrl() { return engine::service<NetCtrl>(); }

    void pushSendDataToPool(RequestBuffer request);
    void sendMsgWithMsgId(int id) { pushSendDataToPool(SendMsg::getSendMsg(id)); }
    /// Empties the send pool and gives what was waiting in it.
    std::deque<RequestBuffer> takeSendPool();

    void setSessionKey(std::string_view key) { sessionKey_ = key; }

    uint32_t nextSequenceNumber() { return sequence_++; }
    /// Resets all that belongs to one connection.
    void initSocketData();

private:
    std::string sessionKey_;
    std::mutex sendMutex_;
    std::deque<RequestBuffer> sendPool_;
    std::atomic<uint32_t> sequence_ = 0;
};

inline NetCtrl& net() { return NetCtrl::shareNetCtrl(); }
