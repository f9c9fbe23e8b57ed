#pragma once

#include "Build.h"

namespace assets {

/// Turns the sources under art/ into sprite sheets, loose images and the list of images to preload.
void buildArt(Build& build);
/// Draws the pictures of the given sources on one page, with their names.
void previewArt(Build& build, const Path& page, const std::vector<Path>& files);

}  // namespace assets
