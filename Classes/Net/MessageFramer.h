#pragma once

#include "Net/SMessage.h"

using MessageBatch = std::vector<engine::Ref<SMessage>>;

/// The receive buffer: it cuts a stream of bytes into messages, by the length at the head of each.
class MessageFramer {
public:
    static constexpr size_t kCapacity = 1 << 20;

    /// Where the next bytes are to be written. It is never empty while the stream is sound.
    std::span<char> room() { return std::span(buffer_).subspan(written_); }

    /// Takes `count` bytes that were written to room(), and adds the messages they complete to `batch`.
    /// False once a length is shorter than a header, since nothing behind it can be found.
    [[nodiscard]] bool cut(size_t count, MessageBatch& batch);
    /// The same for any number of bytes that lie elsewhere.
    [[nodiscard]] bool feed(std::string_view bytes, MessageBatch& batch);

    void reset() { read_ = written_ = 0; }

private:
    std::vector<char> buffer_ = std::vector<char>(kCapacity);
    size_t read_ = 0;
    size_t written_ = 0;
};

/// Whether a chunk is the greeting that a login server sends for the sake of browser clients.
bool isPolicyText(std::string_view chunk);
