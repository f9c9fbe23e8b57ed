/*
 * Writes a pack as an entry count, then each path and its data behind their lengths.
 */
#include "tests/support/game/TestPack.h"

#include "SourceCtrl/SourceCtrl.h"

namespace {

// Four bytes, lowest first: 258 becomes 02 01 00 00.
std::string number(size_t value) { return {char(value), char(value >> 8), char(value >> 16), char(value >> 24)}; }

std::string field(const std::string& bytes) { return number(bytes.size()) + bytes; }

}  // namespace

std::string packWithAllTables(PackEntries entries) {
    for (const std::string& path : SourceCtrl::tablePaths()) entries.try_emplace(path, "<Table/>");
    std::string bytes = number(entries.size());
    for (const auto& [path, data] : entries) bytes += field(path + '\0') + field(data);
    return bytes;
}
