#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

/// Pixels in memory, row by row from the top. Safe on any thread.
struct Image {
    int width = 0, height = 0;
    std::vector<Rgba> pixels;

    Image() = default;
    Image(int w, int h, Rgba fill = {0, 0, 0, 0}) : width(w), height(h), pixels(size_t(w) * h, fill) {}

    /// Nothing when the bytes are no picture.
    static std::optional<Image> decode(std::string_view bytes);
    bool savePng(const std::string& path) const;

    Rgba& at(int x, int y) { return pixels[size_t(y) * width + x]; }
    Rgba at(int x, int y) const { return pixels[size_t(y) * width + x]; }
    /// Whether no pixel lets anything through.
    bool isOpaque() const;
    void premultiply();
    void flipVertically();
};

}  // namespace engine
