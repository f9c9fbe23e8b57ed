/*
 * Moves bytes between loopback TCP sockets and strings without waiting. A Listener holds one port
 * and hands out Links; a Link's read() appends to `input`, and its write() sends from the front of
 * `output`. Both may stop short, at their limit or where the kernel does, and are meant to be
 * called again. A link closes itself at the end of the stream or on an error, after which both do
 * nothing.
 */
#include "sandbox/Sockets.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <system_error>

namespace sandbox {
namespace {

constexpr int kFlags = SOCK_NONBLOCK | SOCK_CLOEXEC;

template <class Value>
void setOption(const Descriptor& socket, int level, int option, Value value) {
    setsockopt(socket.get(), level, option, &value, sizeof value);
}

// Reads errno, so it has to follow the failed call directly.
bool mayTryAgain() { return errno == EAGAIN || errno == EINTR; }

}  // namespace

Descriptor::~Descriptor() {
    if (number_ >= 0) ::close(number_);
}

void Link::read(size_t limit) {
    // With a limit of 0, recv() would return 0, which below means that the client has closed its
    // end.
    if (!isOpen() || limit == 0) return;
    char buffer[1 << 16];
    const ssize_t count = recv(socket_.get(), buffer, std::min(limit, sizeof buffer), 0);
    if (count > 0) {
        input.append(buffer, count);
    } else if (count == 0 || !mayTryAgain()) {
        close();
    }
}

void Link::write(size_t limit) {
    if (!isOpen() || output.empty()) return;
    const ssize_t count = send(socket_.get(), output.data(), std::min(limit, output.size()), MSG_NOSIGNAL);
    if (count >= 0) {
        // The kernel may take only a part; the rest stays in front for the next call.
        output.erase(0, count);
    } else if (!mayTryAgain()) {
        close();
    }
}

void Link::reset() {
    // Lingering for no time makes the close send a reset, so it must be set while the socket is
    // still open.
    if (isOpen()) setOption(socket_, SOL_SOCKET, SO_LINGER, linger{.l_onoff = 1, .l_linger = 0});
    close();
}

void Listener::setOpen(bool open) {
    socket_ = Descriptor();
    socket_ = Descriptor(socket(AF_INET, SOCK_STREAM | kFlags, 0));
    setOption(socket_, SOL_SOCKET, SO_REUSEADDR, 1);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port_), .sin_addr = {inet_addr(kLoopback)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    // A port that is bound but does not listen refuses connections, and is not handed to another process.
    if (bind(socket_.get(), generic, size) != 0 || getsockname(socket_.get(), generic, &size) != 0 ||
        (open && listen(socket_.get(), SOMAXCONN) != 0)) {
        throw std::system_error(errno, std::generic_category(), "cannot listen on loopback");
    }
    port_ = ntohs(address.sin_port);
}

std::optional<Link> Listener::accept() {
    Descriptor client(accept4(socket_.get(), nullptr, nullptr, kFlags));
    if (!client) return std::nullopt;
    setOption(client, IPPROTO_TCP, TCP_NODELAY, 1);
    return Link(std::move(client));
}

}  // namespace sandbox
