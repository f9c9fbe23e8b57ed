#pragma once

#include <optional>
#include <vector>

#include "Net/Record.h"
#include "engine/core/Object.h"

/// A message from a server, header included, or a client notification with its bare payload. It is
/// also the one door through which those bytes are read.
class SMessage final : public engine::Object {
public:
    /// The message lives to the end of the frame. Null when there is a length but no data.
    static SMessage* createWithData(int id, const void* data, int length);
    /// Likewise, but held by the caller, so any thread may use it.
    static engine::Ref<SMessage> createWithData_ThreadSafe(int id, const void* data, int length);

    SMessage() {}  // not defaulted, which would zero the room for the bytes

    bool initWithData(int id, const void* data, int length);
    SMessage* copyWithZone() const { return createWithData(id_, getMsgData(), GetMsgLength()); }

    /// The name under which it is posted.
    std::string_view GetMsgID() const { return {name_, nameLength_}; }
    int GetMsgIDInt() const { return id_; }
    int GetMsgLength() const { return static_cast<int>(bytes_.size()); }
    /// Null when there are no bytes. For passing the message on whole; read() is for its fields.
    const char* getMsgData() const { return bytes_.empty() ? nullptr : bytes_.data(); }

    /// A copy of the record, in which fields that did not arrive keep their defaults and a list's count
    /// is cut to the entries that did. Nothing, and a log line, when the message is too short for it.
    template <class Record>
    std::optional<Record> read() const {
        static_assert(std::is_trivially_copyable_v<Record>);
        if (!hasAtLeast(minimumSize<Record>())) return std::nullopt;
        std::optional<Record> record(std::in_place);
        const size_t arrived = bytes_.copy(reinterpret_cast<char*>(&*record), sizeof(Record));
        if constexpr (HasList<Record>) {
            bound(*record, (arrived - std::min(arrived, kListOffset<Record>)) / sizeof record->entries[0]);
        } else if constexpr (requires { typename Record::Entry; }) {
            bound(*record, (bytes_.size() - arrived) / sizeof(typename Record::Entry));
        }
        return record;
    }

    /// The entries that follow a record, as many as it counts and as arrived whole.
    template <class Record>
    std::vector<typename Record::Entry> readEntries() const {
        const auto record = read<Record>();
        std::vector<typename Record::Entry> entries(record ? record->count : 0);
        if (!entries.empty()) {
            bytes_.copy(reinterpret_cast<char*>(entries.data()), entries.size() * sizeof entries[0], sizeof(Record));
        }
        return entries;
    }

    /// Whether a reader found it too short.
    bool wasRejected() const { return rejected_; }

private:
    bool hasAtLeast(size_t size) const;

    template <class Record>
    static void bound(Record& record, size_t arrived) {
        record.count = static_cast<decltype(record.count)>(std::clamp<int64_t>(record.count, 0, arrived));
    }

    int id_ = 0;
    char name_[11] = {};  ///< wide enough for any id
    uint8_t nameLength_ = 0;
    std::string_view bytes_;  ///< in one of the next two
    std::unique_ptr<char[]> longBytes_;
    char shortBytes_[128];  ///< spares most messages a second allocation
    mutable bool rejected_ = false;
};
