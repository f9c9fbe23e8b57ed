#pragma once

#include <string>

/// Stands for a portrait that has not been chosen yet.
inline constexpr const char* kRandomPortraitImage = "SmallCommandRandom.png";

/// The image of a head portrait. Empty when the table has no such head.
std::string Portrait_GetPortrait(int headId, bool large);
