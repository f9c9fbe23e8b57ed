/*
 * Holds settings as strings in a map and mirrors them in a text file that is rewritten whole when
 * a value changes. The typed getters and setters only convert; they go through getString() and
 * setString(), which take the lock and let followWritablePath() load the file whenever its path
 * has changed. encode() and decode() are each other's inverse, and a file that decode() refuses is
 * set aside instead of being read in part.
 */
#include "engine/core/Settings.h"

#include <charconv>
#include <cstdio>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

using Values = std::map<std::string, std::string, std::less<>>;

// The file is "key=value" lines with awkward bytes written as %XX. The last line shows that it is whole.
constexpr std::string_view kLastLine = "end\n";

std::string escaped(std::string_view text) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    std::string result;
    // Read as unsigned, so bytes of 128 and up pass unchanged instead of counting as control
    // characters. '=' is 61, that is 3 * 16 + 13, and becomes "%3D"; a newline becomes "%0A" and
    // cannot split a line.
    for (const unsigned char c : text) {
        if (c < ' ' || c == '%' || c == '=') {
            result += {'%', kDigits[c / 16], kDigits[c % 16]};
        } else {
            result += static_cast<char>(c);
        }
    }
    return result;
}

// Strict, unlike parseInt(): the number must fill the whole text, so "12px" gives nothing. The
// optional base is for integers only.
template <class Number>
std::optional<Number> numberIn(std::string_view text, auto... base) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base...);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

std::optional<std::string> unescaped(std::string_view text) {
    std::string result;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            result += text[i];
            continue;
        }
        const auto byte = numberIn<uint8_t>(text.substr(i + 1, 2), 16);
        // The size test catches an escape cut short: "%4" at the end would otherwise pass as a
        // one-digit number.
        if (!byte || i + 2 >= text.size()) return std::nullopt;
        result += static_cast<char>(*byte);
        i += 2;
    }
    return result;
}

std::optional<Values> decode(std::string_view text) {
    Values values;
    // Only a remainder that is exactly the last line ends the loop. A truncated file runs out of
    // newlines first and is refused.
    while (text != kLastLine) {
        const size_t equals = text.find('='), end = text.find('\n');
        // A line without '=' finds either none or one on a later line, and both compare greater
        // than `end`.
        if (end == text.npos || equals > end) return std::nullopt;
        const auto key = unescaped(text.substr(0, equals));
        const auto value = unescaped(text.substr(equals + 1, end - equals - 1));
        if (!key || !value) return std::nullopt;
        values[*key] = *value;
        text.remove_prefix(end + 1);
    }
    return values;
}

std::string encode(const Values& values) {
    std::string text;
    for (const auto& [key, value] : values) text += concat(escaped(key), '=', escaped(value), '\n');
    return text.append(kLastLine);
}

Values load(const std::string& path) {
    if (!files().exists(path)) return {};
    // A file that exists but cannot be read counts as empty text, which decode() refuses for want
    // of the last line.
    if (auto values = decode(files().read(path).value_or(""))) return std::move(*values);
    const std::string aside = path + ".damaged";
    // Moved out of the way so that the next save does not overwrite it.
    const bool kept = std::rename(path.c_str(), aside.c_str()) == 0;
    log::error("The settings file ", path, " is damaged", kept ? "; it is kept as " + aside : "");
    return {};
}

}  // namespace

// The caller must hold mutex_.
void Settings::followWritablePath() {
    const std::string folder = files().writablePath();
    const std::string path = folder.empty() ? "" : concat(folder, kFileName);
    // While the path stays the same, the map in memory is the authority and the file is not read
    // again.
    if (path == path_) return;
    path_ = path;
    removeAbandonedDrafts(path_);
    values_ = load(path_);
    unsaved_ = false;
}

std::string Settings::getString(std::string_view key, std::string_view fallback) {
    const std::lock_guard lock(mutex_);
    followWritablePath();
    const auto found = values_.find(key);
    return found == values_.end() ? std::string(fallback) : found->second;
}

void Settings::setString(std::string_view key, std::string_view value) {
    const std::lock_guard lock(mutex_);
    followWritablePath();
    const auto [entry, added] = values_.try_emplace(std::string(key));
    // A new key is written even if its value is empty, which equals the fresh entry. After a
    // failed save, setting the same value again retries the write.
    if (!added && entry->second == value && !unsaved_) return;
    entry->second = value;
    unsaved_ = path_.empty() || !writeFileAtomically(path_, encode(values_));
}

bool Settings::getBool(std::string_view key, bool fallback) {
    const std::string text = getString(key);
    // Text other than "true" and "false", including that of an absent key, yields the fallback.
    return text == "true" || (text != "false" && fallback);
}

int Settings::getInt(std::string_view key, int fallback) { return numberIn<int>(getString(key)).value_or(fallback); }

float Settings::getFloat(std::string_view key, float fallback) {
    return numberIn<float>(getString(key)).value_or(fallback);
}

void Settings::setBool(std::string_view key, bool value) { setString(key, value ? "true" : "false"); }

void Settings::setInt(std::string_view key, int value) { setString(key, std::to_string(value)); }

void Settings::setFloat(std::string_view key, float value) {
    char text[32];
    // std::to_chars writes the shortest text that reads back as the same float, which fits easily
    // in 32 characters.
    setString(key, {text, std::to_chars(text, std::end(text), value).ptr});
}

}  // namespace engine
