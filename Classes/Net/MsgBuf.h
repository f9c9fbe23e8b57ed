/*
 * Reads and writes single fields of a raw record by copying bytes, so the pointer needs no
 * alignment. Nothing here checks bounds: the caller must provide enough bytes, and moves its own
 * pointer on by the result of each write.
 */
#pragma once

#include "Net/Record.h"

// Little-endian fields through a byte pointer, at any alignment. A writer gives the number of bytes to step on.

template <class Number>
Number readField(const void* source) {
    Number value{};
    std::memcpy(&value, source, sizeof value);
    return value;
}

inline int writeField(void* destination, std::string_view bytes) {
    return static_cast<int>(bytes.copy(static_cast<char*>(destination), bytes.size()));
}

inline int16_t MsgBuf_ReadShort(const void* source) { return readField<int16_t>(source); }
inline int32_t MsgBuf_ReadInt(const void* source) { return readField<int32_t>(source); }
inline int64_t MsgBuf_ReadInt64(const void* source) { return readField<int64_t>(source); }

// Higher bits are dropped: 300 is written as the byte 44, and 70000 passed to the short writer
// becomes 4464.
inline int MsgBuf_WriteByte(void* destination, int value) { return writeField(destination, bytesOf(int8_t(value))); }
inline int MsgBuf_WriteShort(void* destination, int value) { return writeField(destination, bytesOf(int16_t(value))); }
inline int MsgBuf_WriteInt(void* destination, int32_t value) { return writeField(destination, bytesOf(value)); }
inline int MsgBuf_WriteInt64(void* destination, int64_t value) { return writeField(destination, bytesOf(value)); }

/// Neither writes a terminator.
inline int MsgBuf_WriteString(void* destination, std::string_view text) { return writeField(destination, text); }
// Steps over the whole field whatever the text's length. Five characters in a field of 32 write 5
// bytes and return 32, and the other 27 keep what the buffer held. Longer text is cut at `width`.
inline int MsgBuf_WriteStringField(void* destination, std::string_view text, size_t width) {
    writeField(destination, text.substr(0, width));
    return static_cast<int>(width);
}

inline int MsgBuf_WriteZeros(void* destination, size_t count) {
    std::memset(destination, 0, count);
    return static_cast<int>(count);
}

// Reverses the byte order: 0x11223344 becomes 0x44332211.
inline uint32_t MsgBuf_SwapInt32(uint32_t value) { return __builtin_bswap32(value); }
