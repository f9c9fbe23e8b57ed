#pragma once

#include <optional>
#include <string_view>
#include <utility>

#include "engine/core/Geometry.h"

/// The lenient readings of numbers and shapes that data files use. None depends on the locale.
namespace engine {

/// The number at the start of the text, after any blanks; 0 when there is none. One out of range is clamped.
int parseInt(std::string_view text);
int64_t parseInt64(std::string_view text);
/// Likewise, with a fraction and an exponent. The result is always finite.
float parseFloat(std::string_view text);
double parseDouble(std::string_view text);

/// The two non-empty parts of "{a,b}", blanks included.
std::optional<std::pair<std::string_view, std::string_view>> parsePair(std::string_view text);

/// "{x,y}", "{w,h}" and "{{x,y},{w,h}}"; zero when malformed.
Point parsePoint(std::string_view text);
Size parseSize(std::string_view text);
Rect parseRect(std::string_view text);

}  // namespace engine
