/*
 * Cuts a byte stream into messages inside one fixed buffer, where read_ marks the first byte not
 * yet cut and written_ the end of the data. An incomplete message stays there until later bytes
 * finish it.
 */
#include "Net/MessageFramer.h"

namespace {

/// The buffer is compacted when less than this would stay free.
constexpr size_t kLeastRoom = 10240;

}  // namespace

bool MessageFramer::cut(size_t count, MessageBatch& batch) {
    written_ += count;
    while (written_ - read_ >= sizeof(MsgHead)) {
        const char* record = buffer_.data() + read_;
        MsgHead head;
        std::memcpy(&head, record, sizeof head);
        // The length includes the header. A length of 0 would otherwise keep the loop on the same
        // spot for ever.
        if (head.msgLength < sizeof head) return false;
        if (head.msgLength > written_ - read_) break;
        batch.push_back(SMessage::createWithData_ThreadSafe(head.msgId, record, head.msgLength));
        read_ += head.msgLength;
    }
    // From 1,038,336 written bytes on, the uncut rest moves to the front. With written_ at
    // 1,040,000 and read_ at 1,039,000, that is 1,000 bytes.
    if (written_ + kLeastRoom >= kCapacity) {
        written_ -= read_;
        std::memmove(buffer_.data(), buffer_.data() + std::exchange(read_, 0), written_);
    }
    return true;
}

bool MessageFramer::feed(std::string_view bytes, MessageBatch& batch) {
    while (!bytes.empty()) {
        const size_t count = bytes.copy(room().data(), room().size());
        if (!cut(count, batch)) return false;
        bytes.remove_prefix(count);
    }
    return true;
}

bool isPolicyText(std::string_view chunk) {
    return chunk.substr(0, chunk.find('\0')) ==
           "<cross-domain-policy><allow-access-from domain='*' to-ports='*' /> </cross-domain-policy>";
}
