#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace assets {

std::string_view trim(std::string_view text);
/// Every piece, empty ones too.
std::vector<std::string_view> split(std::string_view text, char separator);
std::string inQuotes(std::string_view text);

/// The finite number that the whole text spells, blanks aside.
std::optional<double> toNumber(std::string_view text);
/// With at most six decimals, and never an exponent.
std::string toText(double number);

}  // namespace assets
