/*
 * Expands printf-like conversions from typed arguments. formatArguments() copies the plain text
 * between conversions and cuts each conversion out with readConversion(). filled() then picks the
 * output by the argument's own type, through snprintf for numbers and padded() for texts and
 * single characters. An empty result from filled() means that the conversion is shown as written.
 */
#include "Common/Format.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <utility>

#include "engine/core/Parse.h"
#include "engine/core/Strings.h"

namespace {

// The limit for width and for precision. "%300d" exceeds it, so it is shown as written.
constexpr int kMaxWidth = 256;

/// One "%-08.2lf", taken apart.
struct Conversion {
    // These are views into the format text, so they live only as long as it does. The precision
    // keeps its point, as in ".2", and length letters appear only in `written`.
    std::string_view written, flags, width, precision;
    char type = 0;
};

// Expects text that begins with '%'. "%-08.2lf" gives the flags "-0", width "8", precision ".2"
// and type 'f'; the 'l' is skipped.
Conversion readConversion(std::string_view text) {
    size_t at = 1;
    const auto take = [&](std::string_view characters) {
        // exchange() moves `at` past the run and hands back where it began. A run that reaches the
        // end gives npos, hence the min().
        const size_t start = std::exchange(at, std::min(text.find_first_not_of(characters, at), text.size()));
        return text.substr(start, at - start);
    };
    Conversion conversion;
    conversion.flags = take("-+#0");  // no blank: "50% damage" is prose
    conversion.width = take("0123456789");
    if (text.substr(at).starts_with('.')) {
        const size_t point = at++;
        conversion.precision = text.substr(point, take("0123456789").size() + 1);
    }
    take("hlzjt");
    // A '%' that ends a malformed conversion may begin the next one.
    if (at < text.size() && (at == 1 || text[at] != '%')) conversion.type = text[at++];
    conversion.written = text.substr(0, at);
    return conversion;
}

bool isOneOf(char type, std::string_view types) { return types.find(type) != std::string_view::npos; }

template <class Number>
std::string printed(const Conversion& conversion, std::string_view type, Number number) {
    // The length letters of the layout are left out, because `type` brings the one that matches
    // the C++ type of `number`.
    const std::string format = engine::concat('%', conversion.flags, conversion.width, conversion.precision, type);
    // With precision held to 256, the longest double needs a sign, 309 digits, a point and 256
    // decimals, 567 characters in all.
    char text[1024];
    std::snprintf(text, sizeof text, format.c_str(), number);
    return text;
}

std::string padded(const Conversion& conversion, size_t width, std::string_view text) {
    // The min() keeps the unsigned difference from wrapping: width 8 and "abc" give 5 blanks,
    // while a longer text gets none and is not cut.
    const std::string padding(width - std::min(width, text.size()), ' ');
    return isOneOf('-', conversion.flags) ? engine::concat(text, padding) : engine::concat(padding, text);
}

std::optional<std::string> filled(const Conversion& conversion, const FormatArgument& argument) {
    const size_t width = engine::parseInt(conversion.width);
    const int precision = conversion.precision.empty() ? -1 : engine::parseInt(conversion.precision.substr(1));
    if (width > kMaxWidth || precision > kMaxWidth) return std::nullopt;
    const char type = conversion.type;

    return std::visit(
        [&]<class Value>(Value value) -> std::optional<std::string> {
            if constexpr (std::is_same_v<Value, std::string_view>) {
                if (type != 's') return std::nullopt;
                return padded(conversion, width, precision < 0 ? value : value.substr(0, precision));
            } else {
                if (isOneOf(type, "feEgG")) return printed(conversion, {&type, 1}, static_cast<double>(value));
                if constexpr (std::is_integral_v<Value>) {
                    if (type == 'c') return padded(conversion, width, std::string(1, static_cast<char>(value)));
                    if (isOneOf(type, "di")) {
                        // An unsigned value above the int64_t range needs "llu", or it would print
                        // as negative.
                        return printed(conversion, std::in_range<int64_t>(value) ? "lld" : "llu", value);
                    }
                    if (isOneOf(type, "uxXo")) {
                        // As in printf, a negative number is 32 bits wide unless the conversion says otherwise.
                        const bool narrow = std::cmp_less(value, 0) && !isOneOf('l', conversion.written);
                        // For -1, "%x" gives ffffffff and "%lx" gives sixteen f's. Both branches
                        // become 64 bits wide, which is what "ll" expects.
                        return printed(conversion, engine::concat("ll", type),
                                       narrow ? uint32_t(value) : uint64_t(value));
                    }
                }
                return std::nullopt;
            }
        },
        argument.value);
}

}  // namespace

std::string formatArguments(std::string_view format, std::span<const FormatArgument> arguments) {
    std::string text;
    // This ends because each conversion takes at least its '%' off the format. Inserted arguments
    // go to `text` and are not searched for conversions.
    for (size_t percent; (percent = format.find('%')) != std::string_view::npos;) {
        text += format.substr(0, percent);
        const Conversion conversion = readConversion(format.substr(percent));
        format.remove_prefix(percent + conversion.written.size());
        if (conversion.written == "%%") {
            text += '%';
        } else if (arguments.empty() || !isOneOf(conversion.type, "diuxXocsfeEgG")) {
            // No argument is used up here, so the next conversion can still take it.
            text += conversion.written;
        } else {
            // The argument is used up even when it does not fit: "%d %s" with 1.5 and "x" gives
            // "%d x".
            text += filled(conversion, arguments.front()).value_or(std::string(conversion.written));
            arguments = arguments.subspan(1);
        }
    }
    return text += format;
}
