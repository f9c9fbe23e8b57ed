#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

/// A value for a format, which remembers what it is.
struct FormatArgument {
    FormatArgument(std::signed_integral auto number) : value(int64_t{number}) {}
    FormatArgument(std::unsigned_integral auto number) : value(uint64_t{number}) {}
    FormatArgument(std::floating_point auto number) : value(double{number}) {}
    template <class Enum>
    FormatArgument(Enum constant) requires std::is_enum_v<Enum>
        : FormatArgument(static_cast<std::underlying_type_t<Enum>>(constant)) {}
    FormatArgument(std::string_view text) : value(text) {}
    FormatArgument(const std::string& text) : value(std::string_view(text)) {}
    FormatArgument(const char* text) : value(std::string_view(text ? text : "")) {}

    std::variant<int64_t, uint64_t, double, std::string_view> value;
};

std::string formatArguments(std::string_view format, std::span<const FormatArgument> arguments);

/// The one formatter: printf's notation, safe for any format. A conversion that is malformed, has
/// no argument or does not fit its argument is shown as it is written. A text from a player or a
/// server is only ever an argument.
///
/// The arguments are taken by value, so a field of a packed record can be one.
inline std::string formatText(std::string_view format) { return formatArguments(format, {}); }
template <class... Arguments>
std::string formatText(std::string_view format, Arguments... arguments) {
    const FormatArgument list[] = {FormatArgument(arguments)...};
    return formatArguments(format, list);
}
