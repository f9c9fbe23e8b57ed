/*
 * Looks up the game's texts by key in the strings file of the current language. The first lookup
 * reads and parses that file into a shared table, which later lookups use until one asks for a
 * reload. The parser works line by line and strips blanks, quotes and the semicolon from around
 * the two sides of the first equals sign.
 */
#include "Common/LocalizedString.h"

#include <algorithm>

#include "Common/Diagnostics.h"
#include "engine/core/Files.h"

namespace {

constexpr auto npos = std::string_view::npos;

struct Texts : engine::StringMap<std::string> {};

std::string_view withoutLeading(std::string_view text, std::string_view characters) {
    // A text made up of nothing but these characters gives npos here, and substr would throw for
    // it; the minimum makes the result empty instead.
    return text.substr(std::min(text.find_first_not_of(characters), text.size()));
}

std::string_view withoutTrailing(std::string_view text, std::string_view characters) {
    // If nothing is to be kept, npos + 1 wraps to 0 and the result is empty.
    return text.substr(0, text.find_last_not_of(characters) + 1);
}

std::string_view withoutOpeningQuotes(std::string_view text) {
    // Blanks have to go first, because a quote is cut only where it stands at the very front.
    // Blanks inside the quotes stay.
    return withoutLeading(withoutTrailing(withoutLeading(text, " \t"), " \t"), "\"");
}

std::string withLineBreaks(std::string_view value) {
    std::string text(value);
    for (size_t at = 0; (at = text.find("\\n", at)) != npos;) text.replace(at, 2, "\n");
    return text;
}

const std::string* findText(std::string_view key, bool reload) {
    if (key.empty()) return nullptr;
    auto& texts = engine::service<Texts>();
    // An empty table counts as not loaded, so after a failed read the next lookup tries the file
    // again.
    if (reload || texts.empty()) {
        const std::string name = engine::concat("Localized", languageSuffix());
        const auto file = engine::files().read(name);
        if (!file) reportMissing(AssetKind::File, name);
        texts = {parseStringsFile(file.value_or(""))};
    }
    const auto found = texts.find(key);
    // The pointer leads into the shared table and is good only until the next reload, so both
    // callers copy the text at once.
    return found == texts.end() ? nullptr : &found->second;
}

}  // namespace

Language GetCurrentLanguage() { return Language::Chinese; }

const char* languageSuffix() { return GetCurrentLanguage() == Language::Chinese ? "_zh" : "_en"; }

std::string LocalizedString(std::string_view key) {
    if (const std::string* text = findText(key, false)) return *text;
    if (!key.empty()) reportMissing(AssetKind::Text, key);
    return std::string(key);
}

std::string LocalizedString(std::string_view key, std::string_view defaultText, bool reload) {
    const std::string* text = findText(key, reload);
    return text ? *text : std::string(defaultText);
}

engine::StringMap<std::string> parseStringsFile(std::string_view text) {
    engine::StringMap<std::string> entries;
    while (!text.empty()) {
        const std::string_view line = text.substr(0, text.find('\n'));
        // The last line may lack a line break, and removing size + 1 characters would then go past
        // the end.
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        const size_t equals = line.find('=');
        const bool isComment = line.starts_with("//") || line.find("/*") != npos || line.find("*/") != npos;
        // An equals sign in front has no key, and equals - 1 below would wrap around.
        if (isComment || equals == npos || equals == 0) continue;

        // The character before the '=' is taken for a blank or the closing quote, whatever it is.
        const std::string_view key = withoutTrailing(withoutOpeningQuotes(line.substr(0, equals - 1)), "\"");
        // The semicolon stands behind the closing quote, so it has to go first: from "b"; the
        // steps leave b"; then b" and, in the next line, b.
        const std::string_view value = withoutTrailing(withoutOpeningQuotes(line.substr(equals + 1)), ";");
        entries.emplace(key, withLineBreaks(withoutTrailing(value, "\"")));
    }
    return entries;
}
