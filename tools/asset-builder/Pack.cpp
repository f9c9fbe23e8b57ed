/*
 * Gathers the expanded tables and layouts into one archive, PackFile.pak. Names are collected
 * first and checked for clashes, then the entries are expanded in parallel, and at last everything
 * is written in a single pass. Along the way the t:key and t:subkey attributes are used to find
 * duplicate rows and then taken out, so they do not reach the archive.
 */
#include "Pack.h"

#include "Text.h"

namespace assets {

namespace {

struct Entry {
    Path source;
    std::string bytes;
};

/// `key` names one attribute or several, or "name()" for the element's own name.
void checkKeys(const Element& parent, std::string_view key) {
    if (key.empty()) return;
    std::map<std::string, Place> seen;
    for (const auto& row : parent.children) {
        if (row.isText()) continue;
        std::string values;
        for (const auto name : split(key, ' ')) {
            const auto& value = name == "name()" ? row.name : row.require(name);
            const auto number = toNumber(value);  // the game reads "07" as 7
            values += " " + std::string(name) + "=" + inQuotes(number ? toText(*number) : value);
        }
        // A row with id="07" after one with id="7" yields the same text as the first, so it is
        // refused with both places named.
        if (const auto [first, isNew] = seen.emplace(values, row.place); !isNew)
            row.fail("duplicate key" + values + ", first at " + first->second.text());
    }
}

void checkAndStripKeys(Element& table) {
    checkKeys(table, table.get("t:key"));
    for (auto& row : table.children) {
        // A row's own t:subkey wins over the table's, which therefore may be removed only after
        // this loop.
        checkKeys(row, row.get("t:subkey", table.get("t:subkey")));
        row.remove("t:subkey");
    }
    table.remove("t:key");
    table.remove("t:subkey");
}

// "items/swords.xml" becomes "swords.xml". Without a slash, npos + 1 wraps to 0 and the whole path
// stays.
std::string withoutArea(const std::string& path) { return path.substr(path.find('/') + 1); }

// Four bytes, lowest first: 258 gives 02 01 00 00. The number must stay below 2^32, as higher bits
// are dropped.
void appendNumber(std::string& pack, size_t number) {
    for (int shift = 0; shift < 32; shift += 8) pack += static_cast<char>(number >> shift);
}

void appendField(std::string& pack, std::string_view bytes) {
    appendNumber(pack, bytes.size());
    pack += bytes;
}

}  // namespace

void buildPack(Build& build) {
    std::map<std::string, Entry> entries;
    // These pointers stay valid while the map grows, because std::map does not move its nodes.
    // Each job then fills a different entry, so no lock is needed.
    std::vector<Entry*> jobs;
    for (const auto& [folder, prefix] : {std::pair{"tables", "xml/base/"}, {"layouts", "xml/UI/Dialog/"}}) {
        for (const auto& file : build.sources(folder, ".xml")) {
            const auto name = prefix + withoutArea(file.lexically_relative(build.folders().sources / folder));
            const auto [entry, isNew] = entries.emplace(name, Entry{file, ""});
            if (!isNew) throw Error({file}, inQuotes(name) + " is also made by " + entry->second.source.string());
            jobs.push_back(&entry->second);
        }
    }
    inParallel(jobs.size(), [&](size_t index) {
        Entry& entry = *jobs[index];
        entry.bytes = build.cached("pack " + build.fingerprint(entry.source), [&] {
            auto root = build.expand(entry.source);
            checkAndStripKeys(root);
            return toDocument(root);
        });
    });

    std::string pack;
    appendNumber(pack, entries.size());
    // Going by the map's order keeps the pack the same whichever job ended first.
    for (const auto& [name, entry] : entries) {
        // The stored length counts the closing zero byte: a name of 8 characters is written with
        // length 9.
        appendField(pack, name + '\0');
        appendField(pack, entry.bytes);
    }
    build.output("PackFile.pak", pack, {build.folders().sources});
}

}  // namespace assets
