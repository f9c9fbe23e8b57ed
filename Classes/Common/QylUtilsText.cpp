/*
 * Edits and converts texts: font names, colours, numbers, pieces between separators, and
 * encodings. The functions keep no state between calls, so each result depends on the arguments
 * alone, apart from the C locale's say in letter case and number format. Many of them rely on
 * npos, which as a length means up to the end and which wraps to 0 when 1 is added. The
 * conversions of whole wide strings are loops around the two functions for a single character.
 */
#include <utf8.h>

#include <algorithm>
#include <bit>
#include <charconv>

#include "Common/QylUtils.h"
#include "engine/core/Parse.h"
#include "engine/core/Strings.h"

namespace {

constexpr auto npos = std::string_view::npos;
constexpr std::string_view kWhiteSpace = " \f\n\t\r\v";
/// The most bytes of UTF-8 that one UCS-2 unit takes.
constexpr size_t kMaxUnitBytes = 3;

/// An empty separator is found nowhere.
size_t findSeparator(std::string_view text, std::string_view separator) {
    // A plain search would find an empty separator at position 0 each time, and the loops that cut
    // pieces off would never advance.
    return separator.empty() ? npos : text.find(separator);
}

/// The bytes that a character's first byte announces. A stray continuation byte stands alone.
size_t utf8Width(char lead) { return std::clamp(std::countl_one(static_cast<uint8_t>(lead)), 1, 6); }

}  // namespace

void QylUtils::NormalFontName(std::string& name) {
    // Must come first, so that the next line can add the ending: "grammara" becomes
    // "MagistralC.ttf". Names not listed stay as they are.
    if (name == "grammara") name = "MagistralC";
    if (name == "MagistralC" || name == "Bank Gothic Light BT") name += ".ttf";
}

engine::Color QylUtils::GetTextColor(std::string_view text) {
    const auto channel = [text](size_t at) {
        // substr throws for a start beyond the end, so a short text is given an empty pair
        // instead.
        const std::string_view pair = text.substr(std::min(at, text.size()), 2);
        uint8_t value = 0;
        // Writes nothing if the pair does not start with a hex digit, which leaves the 0. "FF"
        // gives 255, and "1G" gives 1.
        std::from_chars(pair.data(), pair.data() + pair.size(), value, 16);
        return value;
    };
    return {channel(1), channel(3), channel(5)};
}

std::string QylUtils::addColorTag(std::string_view text, engine::Color color) {
    return formatText("<font color='#%02X%02X%02X'>%s</font>", color.r, color.g, color.b, text);
}

std::string QylUtils::intToString(int value, int base) {
    return formatText(base == 10 ? "%d" : base == 16 ? "0x%X" : "", value);
}

std::string QylUtils::GetFloatCountString(double value, int decimals) {
    // The inner call builds the format: 2 decimals give "%.2f". A negative count is taken as 0.
    std::string text = formatText(formatText("%%.%df", std::max(decimals, 0)), value);
    // Without a point the zeros at the end belong to the number, and trimming would turn "100"
    // into "1".
    if (text.find('.') == npos) return text;
    // Only the change to `text` is wanted here. The returned copy has lost its leading zeros as
    // well, which would make ".5" of "0.50".
    trim(text, "0");
    // Removes a point left bare: "3.00" has become "3." and ends as "3".
    return trim(text, ".");
}

std::string QylUtils::GetCountString(int64_t value, bool upperCase) {
    static constexpr struct {
        int64_t size;
        char upper, lower;
    } kUnits[] = {{1'000'000'000, 'B', 'b'}, {1'000'000, 'M', 'm'}, {1000, 'K', 'k'}};

    // The largest unit that fits wins, so the order of the table matters. Values below 1000,
    // negative ones included, match no unit and are written out in full.
    for (const auto& unit : kUnits) {
        if (value < unit.size) continue;
        // For 1234 this gives 1 and 234 * 10 / 1000 = 2, hence "1.2K". The remainder is below a
        // billion, so the product cannot overflow.
        const int64_t whole = value / unit.size, tenths = value % unit.size * 10 / unit.size;
        const char suffix = upperCase ? unit.upper : unit.lower;
        // Only billions can reach a whole part of 1000, as smaller units pass on to the next one;
        // 1,234,500,000,000 shows as "1234B".
        return tenths != 0 && whole < 1000 ? engine::concat(whole, '.', tenths, suffix) : engine::concat(whole, suffix);
    }
    return std::to_string(value);
}

std::string QylUtils::NormalCountString(std::string_view number) { return GetCountString(engine::parseInt64(number)); }

std::string QylUtils::toLowerCase(std::string_view text) {
    std::string lower(text);
    // tolower is undefined for negative values, which bytes above 127 would be where char is
    // signed.
    for (char& byte : lower) byte = static_cast<char>(std::tolower(static_cast<unsigned char>(byte)));
    return lower;
}

int QylUtils::strCompare(std::string_view a, std::string_view b) { return toLowerCase(a).compare(toLowerCase(b)); }

void QylUtils::split(std::string_view text, std::string_view separator, std::vector<std::string>& pieces) {
    while (!text.empty()) {
        const size_t end = findSeparator(text, separator);
        pieces.emplace_back(text.substr(0, end));
        if (end == npos) return;
        text.remove_prefix(end + separator.size());
    }
}

bool QylUtils::split(std::string& text, const char* character) {
    if (text.empty()) return false;
    std::erase_if(text,
                  [character](char byte) { return character ? byte == *character : byte == '\n' || byte == '\r'; });
    // Says that there was a text, not that anything was removed from it.
    return true;
}

bool QylUtils::splitWithForm(std::string_view text, std::vector<std::string>& pieces) {
    const size_t open = text.find('{'), close = text.find('}');
    // A missing opening brace is npos and thus greater than any position, so the second test
    // covers it as well as braces in the wrong order.
    if (close == npos || open > close) return false;
    const std::string_view inside = text.substr(open + 1, close - open - 1);
    if (inside.find('{') != npos) return false;

    std::vector<std::string> parts;
    split(inside, ",", parts);
    // "{1,2}" passes. "{1,}" yields a single part because split adds none after a final separator,
    // while "{,2}" and "{1,,}" yield two parts of which one is empty.
    if (parts.size() != 2 || parts[0].empty() || parts[1].empty()) {
        pieces.clear();
        return false;
    }
    pieces.insert(pieces.end(), parts.begin(), parts.end());
    return true;
}

void QylUtils::stringToList(std::string_view text, std::string_view separator, std::vector<std::string>& pieces) {
    while (!text.empty()) {
        const size_t end = findSeparator(text, separator);
        // "a,,b" cut at "," gives "a", ",", " ", "," and "b".
        pieces.emplace_back(end == 0 ? " " : text.substr(0, end));
        if (end == npos) return;
        pieces.emplace_back(separator);
        text.remove_prefix(end + separator.size());
    }
}

bool QylUtils::divideStringByArg(std::string& text, char separator, std::string& head) {
    if (text.empty()) return false;
    head = text.substr(0, text.find(separator));
    // The extra character is the separator: "k=v" leaves "v". Without a separator the head is the
    // whole text, and erase stops at the end and leaves nothing.
    text.erase(0, head.size() + 1);
    return true;
}

bool QylUtils::ReplaceString(std::string& text, std::string_view from, std::string_view to) {
    // An empty search text would match at every position.
    if (from.empty()) return false;
    // The search goes on inside the replacement, unless it would find that again without end.
    const size_t step = to.empty() || to.find(from, 1) != npos ? to.size() : 1;
    bool replaced = false;
    // With "ab" replaced by "xa", "abb" first becomes "xab"; the step of 1 then finds the new
    // "ab", and the result is "xxa". For an empty replacement the step is 0, since the following
    // text has moved up to this position.
    for (size_t at = 0; (at = text.find(from, at)) != npos; at += step) {
        text.replace(at, from.size(), to);
        replaced = true;
    }
    return replaced;
}

std::string QylUtils::trim(std::string& text, std::string_view characters) {
    text.erase(text.find_last_not_of(characters) + 1);
    // A text that is not empty after the first step still holds a character to keep, so the search
    // succeeds. For an empty one it would give npos, and substr would throw.
    return text.empty() ? text : text.substr(text.find_first_not_of(characters));
}

// For a text of nothing but white space the search gives npos, and erase then removes everything.
std::string QylUtils::ltrim(std::string& text) { return text.erase(0, text.find_first_not_of(kWhiteSpace)); }

std::string QylUtils::rtrim(std::string& text) { return text.erase(text.find_last_not_of(kWhiteSpace) + 1); }

int QylUtils::NormalUtf8String(std::string& text) {
    size_t end = 0;
    while (end < text.size() && end + utf8Width(text[end]) <= text.size()) end += utf8Width(text[end]);
    // The walk goes by first bytes alone and stops before a character that would reach past the
    // end. After "a" and the first byte of a two-byte character, `end` is 1 and one byte is
    // dropped.
    const size_t dropped = text.size() - end;
    text.resize(end);
    return static_cast<int>(dropped);
}

int QylUtils::GetUtf8WorldLength(std::string_view text) {
    int count = 0;
    // A last character that is cut short still counts, as its width merely carries the position
    // past the end.
    for (size_t at = 0; at < text.size(); at += utf8Width(text[at])) ++count;
    return count;
}

int QylUtils::W2C(wchar_t code, std::string& out) {
    const bool narrow = code >= 1 && code <= 0xFF;
    // The high byte goes first: 0x4E2D is written as 4E 2D. Zero is written as two zero bytes,
    // since C2W takes a leading zero for a prefix.
    if (!narrow) out += static_cast<char>(code >> 8);
    out += static_cast<char>(code);
    return narrow ? 1 : 2;
}

int QylUtils::C2W(std::string_view bytes, wchar_t& out) {
    // A lone zero at the end is used up as one byte and gives the code 0; empty input gives 0 and
    // a count of 0.
    const std::string_view used = bytes.substr(0, bytes.starts_with('\0') ? 2 : 1);
    out = used.empty() ? 0 : static_cast<uint8_t>(used.back());
    return static_cast<int>(used.size());
}

std::string QylUtils::wcharToChar(std::wstring_view text, size_t count) {
    std::string bytes;
    for (const wchar_t code : text.substr(0, count)) W2C(code, bytes);
    return bytes;
}

std::wstring QylUtils::charToWchar(std::string_view text, size_t count) {
    std::wstring codes;
    // C2W sets `code` before the loop's last part appends it. It uses at least one byte of a text
    // that is not empty, so the loop comes to an end.
    for (wchar_t code; !text.empty() && codes.size() < count; codes += code) text.remove_prefix(C2W(text, code));
    return codes;
}

std::string QylUtils::UCS2LEToUTF8(std::u16string_view source, size_t size) {
    std::string text;
    for (const char16_t unit : source) {
        // Keeps room for the longest unit and the terminating zero, however short the unit is:
        // with a size of 10, another unit is taken after 6 bytes but not after 7.
        if (unit == 0 || text.size() + kMaxUnitBytes >= size) break;
        utf8::unchecked::append(unit, std::back_inserter(text));
    }
    return text;
}

std::string QylUtils::getUTF8(std::u16string_view source) {
    // Large enough to convert every unit: before the last of n units there are at most 3n - 3
    // bytes, and 3 more are still below 3n + 1.
    return UCS2LEToUTF8(source, kMaxUnitBytes * wstrlen(source) + 1);
}

// Without a zero unit the search gives npos, and the minimum is the full length.
size_t QylUtils::wstrlen(std::u16string_view source) { return std::min(source.find(u'\0'), source.size()); }
