#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

/// One IPv4 TCP stream, with Nagle's algorithm off. One thread may send while another receives.
class QenSocket {
public:
    QenSocket() = default;
    QenSocket(const QenSocket&) = delete;
    ~QenSocket() { CloseSocket(); }

    /// Opens a blocking socket in place of the one before.
    bool createSocket();
    /// Waits for the outcome. The address is dotted text; no host name is resolved.
    bool connectGame(std::string_view address, uint16_t port);
    void setConnectAddreas(std::string_view address, uint16_t port);
    /// With true, calls stop waiting. The socket is closed if the system refuses.
    void setSocketBlock(bool nonBlocking);
    bool NoDelay(int on);

    /// The number of bytes received, 0 at the end of the stream, or -1 with the reason in getError().
    int receiveData(std::span<char> room);
    /// The number of bytes accepted, 0 when there is no room for any, or -1.
    int sendData(std::string_view bytes);
    /// Why the calling thread's last call failed.
    static int getError();

    /// Makes a connect or a receive that waits on another thread return.
    void shutDown();
    int CloseSocket();
    /// Forgets the descriptor without closing it.
    int CleanConnent();

    const std::string& address() const { return address_; }
    uint16_t port() const { return port_; }

private:
    int descriptor_ = -1;
    std::string address_;
    uint16_t port_ = 0;
};
