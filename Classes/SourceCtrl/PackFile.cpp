/*
 * Decodes a pack held in memory into a map from path to contents. The bytes are a count, then for
 * each entry a length and a name, and a length and the data. The take functions cut what they read
 * off the front of one shared view, so the fields must be taken in the order they are stored.
 */
#include "SourceCtrl/PackFile.h"

#include <cstdint>
#include <optional>

namespace {

const std::string kNoEntry;

std::optional<std::string_view> takeBytes(std::string_view& rest, size_t count) {
    if (count > rest.size()) return std::nullopt;
    const std::string_view bytes = rest.substr(0, count);
    rest.remove_prefix(count);
    return bytes;
}

// The last byte is shifted in first, so the number is little-endian: 2C 01 00 00 gives 300.
std::optional<uint32_t> takeNumber(std::string_view& rest) {
    const auto bytes = takeBytes(rest, sizeof(uint32_t));
    if (!bytes) return std::nullopt;
    uint32_t number = 0;
    for (size_t i = bytes->size(); i-- > 0;) number = number << 8 | static_cast<uint8_t>((*bytes)[i]);
    return number;
}

/// A length, and that many bytes.
std::optional<std::string_view> takeField(std::string_view& rest) {
    const auto length = takeNumber(rest);
    return length ? takeBytes(rest, *length) : std::nullopt;
}

}  // namespace

bool PackFile::read(std::string_view bytes) {
    const auto count = takeNumber(bytes);
    // A count with its top bit set would be negative as a signed number, and is refused before
    // anything is read.
    if (!count || static_cast<int32_t>(*count) < 0) return false;
    for (uint32_t i = 0; i < *count; ++i) {
        const auto name = takeField(bytes);
        const auto data = name ? takeField(bytes) : std::nullopt;
        if (!data) return false;
        // The name ends at its first zero byte; without one, find gives npos and the whole field
        // is kept.
        entries_[std::string(name->substr(0, name->find('\0')))] = *data;
    }
    // Bytes left over after the last entry count as damage too, though by then all entries are in.
    return bytes.empty();
}

const std::string& PackFile::entry(std::string_view path) const {
    const auto found = entries_.find(path);
    return found == entries_.end() ? kNoEntry : found->second;
}
