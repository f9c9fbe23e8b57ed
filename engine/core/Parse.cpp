/*
 * Reads numbers and brace notation leniently: whatever follows a number is ignored, and text that
 * holds none gives 0. The number readers share one template that prepares the text for
 * std::from_chars, while the shape readers cut the text at its braces and commas and pass the
 * parts to parseFloat. No state is kept between calls. The views from parsePair point into the
 * caller's text, which must outlive them.
 */
#include "engine/core/Parse.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace engine {
namespace {

constexpr auto npos = std::string_view::npos;

template <class Number>
Number leadingNumber(std::string_view text) {
    // For text that is all blanks the search gives npos; std::min turns that into the full size,
    // since removing more than the view holds is undefined.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
    // std::from_chars takes a minus but no plus. "+-5" keeps its plus and so reads as 0, not -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number = 0;
    const std::errc error = std::from_chars(text.data(), text.data() + text.size(), number).ec;
    if constexpr (std::is_integral_v<Number>) {
        using Limits = std::numeric_limits<Number>;
        // An overflow leaves no usable number, so the sign picks the limit: "-99999999999" gives
        // the smallest int.
        if (error == std::errc::result_out_of_range) return text.starts_with('-') ? Limits::min() : Limits::max();
        return number;
    } else {
        // std::from_chars accepts "inf" and "nan", which end up as 0 here.
        return std::isfinite(number) ? number : 0;
    }
}

}  // namespace

int parseInt(std::string_view text) { return leadingNumber<int>(text); }

int64_t parseInt64(std::string_view text) { return leadingNumber<int64_t>(text); }

double parseDouble(std::string_view text) { return leadingNumber<double>(text); }

float parseFloat(std::string_view text) {
    // Clamped while still a double, because converting a value beyond float's range is undefined.
    constexpr double kLargest = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(parseDouble(text), -kLargest, kLargest));
}

std::optional<std::pair<std::string_view, std::string_view>> parsePair(std::string_view text) {
    const size_t open = text.find('{');
    const size_t close = text.find('}', open);
    // Without an opening brace the second search starts at npos and fails too, so this test covers
    // both braces.
    if (close == npos) return std::nullopt;
    const std::string_view inside = text.substr(open + 1, close - open - 1);
    const size_t comma = inside.find(',');
    if (comma == npos || comma == 0 || comma + 1 == inside.size()) return std::nullopt;
    if (inside.find('{') != npos || inside.rfind(',') != comma) return std::nullopt;
    return std::pair(inside.substr(0, comma), inside.substr(comma + 1));
}

Point parsePoint(std::string_view text) {
    const auto pair = parsePair(text);
    return pair ? Point(parseFloat(pair->first), parseFloat(pair->second)) : Point();
}

Size parseSize(std::string_view text) {
    const Point point = parsePoint(text);
    return {point.x, point.y};
}

Rect parseRect(std::string_view text) {
    // Each search starts where the last one ended, so one failure carries through to sizeEnd. In
    // "{{1,2},{3,4}}" the marks are 0, 5, 6 and 11, which cuts out "{1,2}" and "{3,4}" with their
    // own braces.
    const size_t open = text.find('{');
    const size_t originEnd = text.find('}', open);
    const size_t comma = text.find(',', originEnd);
    const size_t sizeEnd = text.find('}', comma);
    if (sizeEnd == npos || text.find('}', sizeEnd + 1) == npos) return {};
    const std::string_view origin = text.substr(open + 1, originEnd - open);
    const std::string_view size = text.substr(comma + 1, sizeEnd - comma);
    if (!parsePair(origin) || !parsePair(size)) return {};
    return {parsePoint(origin), parseSize(size)};
}

}  // namespace engine
