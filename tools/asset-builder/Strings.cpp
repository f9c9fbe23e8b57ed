/*
 * Merges the strings sources into one sorted list and writes it under two names with the same
 * content. Each line is checked on its own by readLine(), and keys must be unique across all
 * files. The first fault stops the step, so nothing is written from a partly read set.
 */
#include "Strings.h"

#include <utf8.h>

#include "Text.h"

namespace assets {

namespace {

// The place is kept only to say where a key came first when it turns up again.
struct Entry {
    std::string value;
    Place place;
};

std::optional<std::string_view> unquote(std::string_view text) {
    text = trim(text);
    // The length is tested because a single quote character would count as both the opening and
    // the closing one.
    if (text.size() < 2 || !text.starts_with('"') || !text.ends_with('"')) return std::nullopt;
    return text.substr(1, text.size() - 2);
}

/// The key and the value. Refuses whatever the game would drop, or read otherwise than it was meant.
std::pair<std::string, std::string> readLine(std::string_view line, const Place& place) {
    const auto refuseIf = [&](bool wrong, const char* message) {
        if (wrong) throw Error(place, message);
    };
    const auto holds = [](std::string_view text, std::string_view part) { return text.find(part) != text.npos; };
    refuseIf(holds(line, "/*") || holds(line, "*/"), "the game drops a line that holds /* or */");
    refuseIf(!utf8::is_valid(line.begin(), line.end()) || line.find('\0') != line.npos, "the line is not UTF-8 text");

    constexpr auto kForm = R"(expected "key" = "value";)";
    // Splits at the first "=", so a value may contain one but a key may not: in "a=b" = "c"; the
    // left part is "a without its closing quote, and the line is refused.
    const auto equals = line.find('=');
    refuseIf(equals == line.npos || !line.ends_with(';'), kForm);
    line.remove_suffix(1);
    const auto key = unquote(line.substr(0, equals)), value = unquote(line.substr(equals + 1));
    refuseIf(!key || !value || key->empty() || holds(*key, "\""), kForm);
    refuseIf(value->starts_with('"') || value->ends_with('"'), "the game drops a quote at either end of a value");
    // In "a" = "b"; "c" = "d"; everything after the first "=" looks like one quoted value, so the
    // second entry shows only as quotes around a semicolon.
    refuseIf(holds(*value, "\"; \"") || holds(*value, "\";\""), "a line holds one entry");
    // Steps past each backslash and demands an n there. One at the very end leaves an empty rest
    // and is refused too.
    for (size_t at = 0; (at = value->find('\\', at)) != value->npos;)
        refuseIf(!value->substr(++at).starts_with('n'), "the only escape is \\n");
    return {std::string(*key), std::string(*value)};
}

}  // namespace

void buildStrings(Build& build) {
    std::map<std::string, Entry> entries;
    for (const auto& file : build.sources("strings", ".strings")) {
        const auto text = readFile(file);
        Place place{file};
        for (const auto whole : split(text, '\n')) {
            // Counted before anything is skipped, so blank lines and comments do not shift the
            // reported place.
            ++place.line;
            if (whole.find('\r') != whole.npos) throw Error(place, "lines end in LF alone, without CR");
            const auto line = trim(whole);
            if (line.empty() || line.starts_with("//")) continue;
            const auto [key, value] = readLine(line, place);
            if (const auto [first, isNew] = entries.emplace(key, Entry{value, place}); !isNew)
                throw Error(place, "duplicate key " + inQuotes(key) + ", first at " + first->second.place.text());
        }
    }

    std::string merged;
    for (const auto& [key, entry] : entries) merged += inQuotes(key) + " = " + inQuotes(entry.value) + ";\n";
    for (const auto* name : {"Localized_en", "Localized_zh"})
        build.output(name, merged, {build.folders().sources / "strings"});
}

}  // namespace assets
