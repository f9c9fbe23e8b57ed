#pragma once

#include <functional>

#include "Element.h"

namespace assets {

/// Gives a variable's value, or null if there is none of that name.
using Variables = std::function<const std::string*(std::string_view name)>;

/// The value of an expression such as "cost * 1.5 ^ level". Faults are reported at `place`.
std::string evaluate(std::string_view expression, const Variables& variables, const Place& place);
/// The text with each ${expression} replaced by its value.
std::string interpolate(std::string_view text, const Variables& variables, const Place& place);
/// Everything is true but the empty text, "false" and zero.
bool isTrue(std::string_view value);

}  // namespace assets
