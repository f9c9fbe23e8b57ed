#include "Net/NetCtrl.h"

void NetCtrl::pushSendDataToPool(RequestBuffer request) {
    if (request.empty()) return;
    const std::lock_guard lock(sendMutex_);
    sendPool_.push_back(std::move(request));
}

std::deque<RequestBuffer> NetCtrl::takeSendPool() {
    const std::lock_guard lock(sendMutex_);
    return std::exchange(sendPool_, {});
}

void NetCtrl::initSocketData() {
    takeSendPool();
    sequence_ = 0;
}
