/*
 * Drives one stream socket through a single descriptor, where -1 means that there is none.
 * createSocket() comes first, then connectGame(), and setSocketBlock(true) only after that, since
 * a connect still in progress would count as a failure. Failures are reported through errno, so
 * getError() must be read before another system call on the same thread.
 */
#include "Net/QenSocket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "engine/core/Log.h"

namespace {

/// Repeats a call that a signal cut short.
int uninterrupted(auto call) {
    for (;;) {
        const auto result = call();
        // errno means something only after a negative result; a call that succeeds may leave an
        // old EINTR there.
        if (result >= 0 || errno != EINTR) return static_cast<int>(result);
    }
}

}  // namespace

bool QenSocket::createSocket() {
    CloseSocket();
    descriptor_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    return descriptor_ >= 0 && NoDelay(1);
}

bool QenSocket::connectGame(std::string_view address, uint16_t port) {
    if (address.empty()) return false;
    setConnectAddreas(address, port);
    sockaddr_in peer{};
    peer.sin_family = AF_INET;
    peer.sin_port = htons(port);
    if (inet_pton(AF_INET, std::string(address).c_str(), &peer.sin_addr) != 1) return false;
    return uninterrupted([&] { return connect(descriptor_, reinterpret_cast<sockaddr*>(&peer), sizeof peer); }) == 0;
}

void QenSocket::setConnectAddreas(std::string_view address, uint16_t port) {
    address_ = address.substr(0, INET_ADDRSTRLEN - 1);
    port_ = port;
}

void QenSocket::setSocketBlock(bool nonBlocking) {
    if (fcntl(descriptor_, F_SETFL, nonBlocking ? O_NONBLOCK : 0) == 0) return;
    engine::log::error("ioctlsocket failed!");
    CloseSocket();
}

bool QenSocket::NoDelay(int on) {
    setsockopt(descriptor_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    return true;
}

int QenSocket::receiveData(std::span<char> room) {
    // Room must not be empty: a request for zero bytes also returns 0, which reads as the end of
    // the stream.
    return uninterrupted([&] { return recv(descriptor_, room.data(), room.size(), 0); });
}

int QenSocket::sendData(std::string_view bytes) {
    // Without the flag, a peer that has gone would end the process.
    const int sent = uninterrupted([&] { return send(descriptor_, bytes.data(), bytes.size(), MSG_NOSIGNAL); });
    // May be less than the size of bytes, in which case the caller has to send the rest.
    return sent < 0 && errno == EAGAIN ? 0 : sent;
}

int QenSocket::getError() { return errno; }

void QenSocket::shutDown() {
    // The descriptor stays open, so its number cannot be reused while another thread is still
    // inside a call on it. CloseSocket() releases it afterwards.
    if (descriptor_ >= 0) shutdown(descriptor_, SHUT_RDWR);
}

// The member is -1 before close() runs, so a second call does nothing and returns 0.
int QenSocket::CloseSocket() { return descriptor_ < 0 ? 0 : close(std::exchange(descriptor_, -1)); }

int QenSocket::CleanConnent() {
    descriptor_ = -1;
    return 0;
}
