#pragma once

#include <span>

#include "ArtBitmap.h"

namespace assets {

constexpr int kLargestSheet = 2048;

struct SheetPicture {
    std::string name;
    Bitmap bitmap;
};

/// A sprite sheet and its property list, as `engine::FrameCache` reads them.
struct Sheet {
    Bitmap image;
    std::string list;
    const SheetPicture* leftOver = nullptr;  ///< one that found no room; there is no sheet then
};

Sheet packSheet(const std::string& textureFile, std::span<const SheetPicture> pictures);

/// A property list's text around its root element.
std::string propertyList(const std::string& root);

}  // namespace assets
