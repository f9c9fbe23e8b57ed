#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace assets {

struct Box {
    int x = 0, y = 0, width = 0, height = 0;
};

/// Pixels as cairo keeps them: premultiplied ARGB, the top row first. Failures throw `std::runtime_error`.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int width, int height) : width(width), height(height), pixels(static_cast<size_t>(width) * height) {}

    static Bitmap fromSvg(std::string_view svg, int width, int height);
    static Bitmap fromPng(std::string_view png);
    std::string png() const;

    uint32_t& at(int x, int y) { return pixels[y * width + x]; }
    uint32_t at(int x, int y) const { return pixels[y * width + x]; }

    /// What is not transparent, with a pixel around it for filtering to fade into. Never empty.
    Box trimmed() const;
    /// Lays `other` over this one. What falls outside is dropped.
    void draw(const Bitmap& other, int x, int y);

    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
};

}  // namespace assets
