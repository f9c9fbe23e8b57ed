#pragma once

#include "Build.h"

namespace assets {

/// Puts the tables and the layouts into PackFile.pak.
void buildPack(Build& build);

}  // namespace assets
