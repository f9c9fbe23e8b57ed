/*
 * Reads the input as a pack, loads each entry with differently set up table readers and aborts
 * where a lookup disagrees with the iteration over the same table. Malformed bytes may be refused,
 * but whatever was loaded has to be consistent.
 */
#include <cstdint>
#include <cstdlib>

#include "SourceCtrl/BaseXMLReader.h"
#include "SourceCtrl/PackFile.h"
#include "engine/core/Log.h"

namespace {

/// The hash indexes have to agree with the ordered ones.
void check(const BaseXMLReader& table) {
    for (const auto& [key, row] : table.GetAllFirstProperty()) {
        // Addresses are compared, as the lookup must lead to the very row and not to an equal one.
        if (&table.FindPropertyMap(key) != &row) std::abort();
        for (const auto& [secondKey, son] : table.GetAllSecondProperty(key)) {
            if (&table.FindPropertyMap(key, secondKey) != &son) std::abort();
            // Several first keys may share a second key, so it is only certain that some row is
            // found.
            if (&table.FindPropertyMapBySecond(secondKey) == &NULL_MAP) std::abort();
        }
    }
}

void readTables(std::string_view bytes) {
    PackFile pack;
    pack.read(bytes);
    for (const auto& [path, data] : pack) {
        BaseXMLReader byNames, byElements;
        CommanderXMLReader commanders;
        byNames.initXmlParse(pack, path);
        byNames.initMapWithLevl("ID", "Level");
        byElements.initXmlParse(pack, path, true);
        byElements.initMapWithLevl(BaseXMLReader::kByPosition, 4);
        commanders.initXmlParse(pack, path);
        check(byNames);
        check(byElements);
        check(commanders);
    }
}

// Four bytes, the lowest first: 258 becomes 2, 1, 0, 0.
std::string number(size_t value) { return {char(value), char(value >> 8), char(value >> 16), char(value >> 24)}; }

}  // namespace

/// The input is tried as a pack, and as the one table of a sound pack.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::log::setSink([](auto, auto) {});
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    readTables(bytes);
    // One table, a name of one byte, the name, then the length of the data and the data.
    readTables(number(1) + number(1) + "t" + number(size) + bytes);
    return 0;
}
