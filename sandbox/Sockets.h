#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace sandbox {

inline constexpr const char* kLoopback = "127.0.0.1";

/// Owns a descriptor.
class Descriptor {
public:
    explicit Descriptor(int number = -1) : number_(number) {}
    Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
    Descriptor& operator=(Descriptor other) noexcept {
        std::swap(number_, other.number_);
        return *this;
    }
    ~Descriptor();

    int get() const { return number_; }
    explicit operator bool() const { return number_ >= 0; }

private:
    int number_;
};

/// A client's connection, with what has arrived and what is still to leave. Nothing here blocks.
class Link {
public:
    explicit Link(Descriptor socket) : socket_(std::move(socket)) {}

    /// Each moves at most that many bytes, and closes the link when the client has gone.
    void read(size_t limit);
    void write(size_t limit);

    bool isOpen() const { return bool(socket_); }
    void close() { socket_ = Descriptor(); }
    /// Closes it so that the client gets an error in place of the end of the stream.
    void reset();

    std::string input, output;

private:
    Descriptor socket_;
};

/// A free port on loopback. It keeps its number while it is closed.
class Listener {
public:
    Listener() { setOpen(true); }

    uint16_t port() const { return port_; }
    /// Throws std::system_error when the port cannot be had.
    void setOpen(bool open);
    std::optional<Link> accept();

private:
    Descriptor socket_;
    uint16_t port_ = 0;
};

}  // namespace sandbox
