#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

namespace engine {

/// Joins texts, characters and numbers into one string.
template <class... Pieces>
std::string concat(const Pieces&... pieces) {
    std::string text;
    const auto append = [&text]<class T>(const T& piece) {
        if constexpr (std::is_enum_v<T>) {
            text += std::to_string(static_cast<std::underlying_type_t<T>>(piece));
        } else if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, char>) {
            text += std::to_string(piece);
        } else {
            text += piece;
        }
    };
    (append(pieces), ...);
    return text;
}

struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

/// A hash map that can be searched with a string_view, without making a string.
template <class Value>
using StringMap = std::unordered_map<std::string, Value, StringHash, std::equal_to<>>;

}  // namespace engine
