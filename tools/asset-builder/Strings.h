#pragma once

#include "Build.h"

namespace assets {

/// Merges the strings files into the one that the game reads, under both of its names.
void buildStrings(Build& build);

}  // namespace assets
