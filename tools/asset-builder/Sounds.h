#pragma once

#include "Build.h"

namespace assets {

/// Synthesises the sounds of sounds/sounds.xml, and lists them for the game.
void buildSounds(Build& build);

}  // namespace assets
