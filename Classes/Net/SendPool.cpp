/*
 * Guards the waiting requests with one mutex, so that any thread may push while another drains
 * them, all at once through take() or piece by piece through sendOldest().
 */
#include "Net/SendPool.h"

#include <utility>

#include "Net/QenSocket.h"

void SendPool::push(RequestBuffer request) {
    if (request.empty()) return;
    const std::lock_guard lock(mutex_);
    requests_.push_back(std::move(request));
}

std::deque<RequestBuffer> SendPool::take() {
    const std::lock_guard lock(mutex_);
    return std::exchange(requests_, {});
}

void SendPool::reset(RequestBuffer opening) {
    const std::lock_guard lock(mutex_);
    requests_.clear();
    if (!opening.empty()) requests_.push_back(std::move(opening));
    // With an opening request the size is 1, so the next number given out is 1; without one it is
    // 0.
    sequence_ = static_cast<uint32_t>(requests_.size());
}

void SendPool::sendOldest(QenSocket& socket) {
    const std::lock_guard lock(mutex_);
    if (requests_.empty()) return;
    RequestBuffer& oldest = requests_.front();
    // A failure is left for the receive to find.
    oldest.erase(0, std::max(socket.sendData(oldest), 0));
    if (oldest.empty()) requests_.pop_front();
}
