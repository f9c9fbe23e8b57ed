/*
 * Cuts text into pieces and converts numbers both ways; the views it returns point into the
 * caller's characters, which must outlive them.
 */
#include "Text.h"

#include <charconv>
#include <cmath>

namespace assets {

std::string_view trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1))
        pieces.push_back(text.substr(0, end));
    // The rest after the last separator, so "a," gives "a" and "", and empty text gives one empty
    // piece.
    pieces.push_back(text);
    return pieces;
}

std::string inQuotes(std::string_view text) { return '"' + std::string(text) + '"'; }

std::optional<double> toNumber(std::string_view text) {
    text = trim(text);
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars stops without an error at the "p" of "12px", and it accepts "inf" and "nan".
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

std::string toText(double number) {
    char digits[320];  // the largest double has 309 of them
    std::string_view text(digits, std::to_chars(digits, std::end(digits), number, std::chars_format::fixed, 6).ptr);
    while (text.ends_with('0')) text.remove_suffix(1);
    // The point kept the loop off the whole digits: "100.000000" became "100.", not "1".
    if (text.ends_with('.')) text.remove_suffix(1);
    // A tiny negative such as -0.0000001 rounds to "-0.000000" and arrives here as "-0".
    return text == "-0" ? "0" : std::string(text);
}

}  // namespace assets
