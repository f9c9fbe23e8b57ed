#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

// What all records share. A record is a packed struct that is byte for byte its wire form, with its
// id in `kId` and its size asserted. Three conventions tell SMessage::read() how much it needs:
//
//   kMinSize             the bytes that must arrive, where the rest is never read or may be absent
//   count, entries[N]    a list of limited room at the end; `count` is cut to what arrived
//   count, Entry         a list of any length that follows the struct; see SMessage::readEntries()
//
// A field may be misaligned, so never bind a reference to one: copy it first, as in `int{record.id}`,
// before it goes to std::min, a map's [], concat() or a range-for.

static_assert(std::endian::native == std::endian::little);

struct [[gnu::packed]] MsgHead {
    uint16_t msgLength = 0;  ///< of the whole record
    uint16_t msgId = 0;
};

/// How nearly every request begins.
struct [[gnu::packed]] RequestHead : MsgHead {
    uint32_t sequence = 0;
    int32_t senderId = 0;
};

/// A text field. It ends at its first NUL or at its width, whichever comes first.
template <size_t Width>
struct FixedText {
    char bytes[Width] = {};

    FixedText() = default;
    /// Keeps as much as leaves room for the NUL.
    FixedText(std::string_view text) { text.copy(bytes, Width - 1); }
    FixedText(const std::string& text) : FixedText(std::string_view(text)) {}
    FixedText(const char* text) : FixedText(std::string_view(text)) {}

    /// For the few fields that may be filled to the last byte.
    static FixedText unterminated(std::string_view text) {
        FixedText field;
        text.copy(field.bytes, Width);
        return field;
    }

    std::string_view view() const { return {bytes, strnlen(bytes, Width)}; }
    std::string str() const { return std::string(view()); }
};

using NameText = FixedText<32>;

/// A number as the element of a list, which unlike a plain one can be referred to wherever it lies.
template <class Number>
struct [[gnu::packed]] Unaligned {
    Number value{};

    Unaligned() = default;
    Unaligned(Number number) : value(number) {}
    operator Number() const { return value; }
};

/// Bytes that the client does not read.
template <size_t Width>
struct Unread {
    uint8_t bytes[Width] = {};
};

/// The elements of an array that are in use, whatever `count` claims.
template <class Element, size_t Room>
std::span<Element> firstOf(Element (&elements)[Room], int64_t count) {
    return {elements, static_cast<size_t>(std::clamp<int64_t>(count, 0, Room))};
}

template <class Record>
concept HasList = requires(Record record) {
    record.count;
    record.entries[0];
};

template <class Record>
requires HasList<std::remove_const_t<Record>>
auto entriesOf(Record& record) { return firstOf(record.entries, record.count); }

/// Adds an entry to a record's list. False when there is no room.
template <HasList Record, class Entry>
bool appendEntry(Record& record, const Entry& entry) {
    const size_t used = entriesOf(record).size();
    if (used == std::size(record.entries)) return false;
    record.entries[used] = entry;
    record.count = static_cast<decltype(record.count)>(used + 1);
    return true;
}

/// Where a record's list begins.
template <HasList Record>
constexpr size_t kListOffset = sizeof(Record) - sizeof(Record::entries);

/// The fewest bytes that make a usable record.
template <class Record>
constexpr size_t minimumSize() {
    if constexpr (requires { Record::kMinSize; }) {
        return Record::kMinSize;
    } else if constexpr (HasList<Record>) {
        return kListOffset<Record>;
    } else {
        return sizeof(Record);
    }
}

template <class Value>
std::string_view bytesOf(const Value& value) {
    static_assert(std::is_trivially_copyable_v<Value>);
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

/// The wire form of the first `length` bytes of a record, with the header filled in.
template <std::derived_from<MsgHead> Record>
std::string toWire(Record record, size_t length = sizeof(Record)) {
    record.msgLength = static_cast<uint16_t>(length);
    record.msgId = Record::kId;
    return std::string(bytesOf(record).substr(0, length));
}

/// The wire form of a record that is followed by its entries, with the count filled in.
template <std::derived_from<MsgHead> Record>
std::string toWire(Record record, std::span<const typename Record::Entry> entries) {
    constexpr size_t kEntrySize = sizeof(typename Record::Entry);
    entries = entries.first(std::min(entries.size(), (UINT16_MAX - sizeof record) / kEntrySize));
    record.count = static_cast<decltype(record.count)>(entries.size());
    std::string bytes = toWire(record, sizeof record + entries.size() * kEntrySize);
    for (const auto& entry : entries) bytes += bytesOf(entry);
    return bytes;
}
