#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

/// A message written field by field at literal offsets, so that it proves a record's layout. Bytes
/// that are not written are zero.
struct Wire {
    std::string bytes;

    Wire(int id, int length) : bytes(length, '\0') { i16(0, length).i16(2, id); }
    explicit Wire(std::string whole) : bytes(std::move(whole)) {}

    Wire& i8(size_t offset, int64_t value) { return put(offset, &value, 1); }
    Wire& i16(size_t offset, int64_t value) { return put(offset, &value, 2); }
    Wire& i32(size_t offset, int64_t value) { return put(offset, &value, 4); }
    Wire& i64(size_t offset, int64_t value) { return put(offset, &value, 8); }
    Wire& f32(size_t offset, float value) { return put(offset, &value, 4); }
    Wire& text(size_t offset, std::string_view value) { return put(offset, value.data(), value.size()); }

    int id() const { return uint8_t(bytes.at(2)) | uint8_t(bytes.at(3)) << 8; }
    bool operator==(const Wire&) const = default;

private:
    Wire& put(size_t offset, const void* data, size_t size);
};

std::ostream& operator<<(std::ostream& out, const Wire& wire);
