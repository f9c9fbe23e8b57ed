#pragma once

#include <atomic>
#include <deque>
#include <mutex>

#include "Net/Requests/Request.h"

class QenSocket;

/// The requests that wait to be sent, oldest first, and the counter that numbers them. For any thread.
class SendPool {
public:
    uint32_t nextSequenceNumber() { return sequence_++; }

    /// An empty request is ignored.
    void push(RequestBuffer request);
    std::deque<RequestBuffer> take();
    /// Drops what waits and numbers from 0 again. An `opening` request is that number 0, and leaves first.
    void reset(RequestBuffer opening = {});

    /// Sends as much of the oldest request as the socket takes.
    void sendOldest(QenSocket& socket);

private:
    std::mutex mutex_;
    std::deque<RequestBuffer> requests_;  ///< the first has lost the bytes that are sent
    std::atomic<uint32_t> sequence_ = 0;
};
