/*
 * Packs pictures into one texture and describes where each frame lies. Every bitmap is trimmed to
 * what is visible, a rectangle with room for a border is placed for it, and its pixels are then
 * copied in with the edges repeated. The list records the trimmed rectangle along with the offset
 * and full size needed to show the frame as if it had not been trimmed. Pictures, boxes and
 * rectangles share their indices from start to end, which works because the packer returns the
 * rectangles in their given order.
 */
#include "ArtSheet.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <sstream>

namespace assets {
namespace {

/// Each picture's edge is repeated this far outwards, so that filtering never reaches a neighbour.
constexpr int kBorder = 2;
constexpr int kSmallestSheet = 4;

/// Places the rectangles in the smallest sheet that holds them, of sides that are powers of two, and cuts away what
/// they leave empty at the right and the bottom: a texture needs no such sides, and memory holds every texel. Empty
/// if none does.
Bitmap place(std::vector<stbrp_rect>& rects) {
    // A sheet without pictures still gets a small transparent image, so there is something to
    // encode.
    if (rects.empty()) return {kSmallestSheet, kSmallestSheet / 2};
    // The packer needs at least as many nodes as the sheet is wide to work without rounding widths
    // up, so this covers the largest one.
    std::vector<stbrp_node> nodes(kLargestSheet);
    for (int width = kSmallestSheet; width <= kLargestSheet; width *= 2) {
        // For 1024 this tries 1024x512, 512x1024 and 1024x1024, then goes on with 2048x1024. The
        // area never shrinks from one try to the next, so the first fit is the smallest.
        for (const auto& [across, down] : {std::pair{width, width / 2}, {width / 2, width}, {width, width}}) {
            stbrp_context packer;
            stbrp_init_target(&packer, across, down, nodes.data(), kLargestSheet);
            // Each try overwrites the positions and flags of the one before. After the last
            // failure, the flags tell packSheet what did not fit.
            if (!stbrp_pack_rects(&packer, rects.data(), static_cast<int>(rects.size()))) continue;
            int right = 0, bottom = 0;
            for (const stbrp_rect& rect : rects) {
                right = std::max(right, rect.x + rect.w);
                bottom = std::max(bottom, rect.y + rect.h);
            }
            return {right, bottom};
        }
    }
    return {};
}

// `left` and `top` are where the trimmed picture itself begins. The border is written outside
// that, so the caller must have reserved kBorder pixels on all four sides.
void copyExtruded(const Bitmap& source, Box from, Bitmap& target, int left, int top) {
    for (int y = -kBorder; y < from.height + kBorder; ++y) {
        // For a height of 5, y runs from -2 to 6 and the rows read are 0, 0, 0, 1, 2, 3, 4, 4, 4.
        const int row = from.y + std::clamp(y, 0, from.height - 1);
        for (int x = -kBorder; x < from.width + kBorder; ++x)
            target.at(left + x, top + y) = source.at(from.x + std::clamp(x, 0, from.width - 1), row);
    }
}

}  // namespace

Sheet packSheet(const std::string& textureFile, std::span<const SheetPicture> pictures) {
    std::vector<Box> boxes;
    std::vector<stbrp_rect> rects;
    for (const SheetPicture& picture : pictures) {
        const Box box = boxes.emplace_back(picture.bitmap.trimmed());
        stbrp_rect& rect = rects.emplace_back();
        rect.w = box.width + 2 * kBorder;
        rect.h = box.height + 2 * kBorder;
    }

    Sheet sheet;
    sheet.image = place(rects);
    const auto unplaced = std::find_if(rects.begin(), rects.end(), [](const auto& rect) { return !rect.was_packed; });
    if (unplaced != rects.end()) {
        // Points into the caller's pictures, so it is valid only as long as they are.
        sheet.leftOver = &pictures[unplaced - rects.begin()];
        return sheet;
    }

    std::ostringstream list;
    list << "<dict>\n<key>texture</key><string>" << textureFile << "</string>\n<key>frames</key><dict>\n";
    for (size_t i = 0; i < pictures.size(); ++i) {
        const Bitmap& bitmap = pictures[i].bitmap;
        const Box box = boxes[i];
        // The packed rectangle includes the border. Frames begin inside it, so the border is never
        // part of what the list names.
        const int x = rects[i].x + kBorder, y = rects[i].y + kBorder;
        copyExtruded(bitmap, box, sheet.image, x, y);
        // The offset leads from the full picture's centre to the trimmed box's centre, with y
        // upwards. For a 10x10 bitmap and a 4x5 box at (2, 1) it is {-1,1.5}. Dividing by 2.0
        // keeps the half pixels.
        list << "<key>" << pictures[i].name << "</key><dict>"
             << "<key>rect</key><string>{{" << x << ',' << y << "},{" << box.width << ',' << box.height << "}}</string>"
             << "<key>offset</key><string>{" << box.x + (box.width - bitmap.width) / 2.0 << ','
             << (bitmap.height - box.height) / 2.0 - box.y << "}</string>"
             << "<key>size</key><string>{" << bitmap.width << ',' << bitmap.height << "}</string></dict>\n";
    }
    list << "</dict>\n</dict>\n";
    sheet.list = propertyList(list.str());
    return sheet;
}

std::string propertyList(const std::string& root) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n" + root + "</plist>\n";
}

}  // namespace assets
