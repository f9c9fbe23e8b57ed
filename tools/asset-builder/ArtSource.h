#pragma once

#include "Build.h"

namespace assets {

/// A picture of an art file, as a document that stands alone: it holds just the definitions that it uses.
struct Picture {
    std::string name;    ///< with ".png"
    std::string sheet;   ///< empty for a loose image
    std::string folder;  ///< of a loose image
    bool preload = false;
    int width = 0, height = 0;
    std::string svg;
    Place place;
};

/// The pictures of those files, in order.
std::vector<Picture> readPictures(const Build& build, const std::vector<Path>& files);

}  // namespace assets
