/*
 * Copies a message's bytes into storage that the object owns, inside itself when they fit and on
 * the heap when they do not, and turns away reads that need more bytes than arrived.
 */
#include "Net/SMessage.h"

#include <charconv>

#include "engine/core/Log.h"

SMessage* SMessage::createWithData(int id, const void* data, int length) {
    return engine::pooled(createWithData_ThreadSafe(id, data, length));
}

engine::Ref<SMessage> SMessage::createWithData_ThreadSafe(int id, const void* data, int length) {
    auto message = engine::make<SMessage>();
    if (!message->initWithData(id, data, length)) return nullptr;
    return message;
}

bool SMessage::initWithData(int id, const void* data, int length) {
    if (length < 0 || (length > 0 && !data)) return false;
    id_ = id;
    nameLength_ = static_cast<uint8_t>(std::to_chars(name_, std::end(name_), id).ptr - name_);
    const std::string_view source(static_cast<const char*>(data), length);
    // 128 bytes still fit inside the object; 129 go to the heap.
    longBytes_.reset(source.size() > sizeof shortBytes_ ? new char[length] : nullptr);
    char* copy = longBytes_ ? longBytes_.get() : shortBytes_;
    bytes_ = {copy, source.copy(copy, length)};
    return true;
}

bool SMessage::hasAtLeast(size_t size) const {
    if (bytes_.size() >= size) return true;
    // The exchange sets the flag and yields its old value, so only the first short read of a
    // message is logged.
    if (!std::exchange(rejected_, true)) {
        engine::log::error("Ignored message ", id_, ": it has ", bytes_.size(), " bytes and needs ", size);
    }
    return false;
}
