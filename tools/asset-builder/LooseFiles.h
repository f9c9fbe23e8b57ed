#pragma once

#include "Build.h"

namespace assets {

/// Expands the maps and the particles, and copies the files and the fonts.
void buildLooseFiles(Build& build);

}  // namespace assets
