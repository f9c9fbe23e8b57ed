#pragma once

#include "engine/core/Object.h"
#include "engine/render/Image.h"

namespace engine {

/// How the graphics card keeps the texels: four bytes each, or two for a picture without transparency, whose
/// colours are dithered to five, six and five bits so that gradients do not band, or two for shades of grey with
/// their alpha, as glyphs are (of the red, only).
enum class TexelDepth { Full, Opaque16, GreyAlpha };

/// A picture on the graphics card, with premultiplied alpha. One texel is one design point, and
/// texture coordinates start at the image's top-left corner.
class Texture : public Object {
public:
    explicit Texture(const Image& premultiplied, TexelDepth depth = TexelDepth::Full);
    Texture(const Texture&) = delete;
    ~Texture() override;

    Size size() const { return {width_, height_}; }
    TexelDepth depth() const { return depth_; }

    /// Overwrites the texels whose top-left corner is (x, y), at the texture's own depth.
    void update(int x, int y, const Image& premultiplied);
    /// Linear filtering, which is the default, or the nearest texel.
    void setSmooth(bool smooth);

    unsigned handle() const { return handle_; }

    /// The longest side that the graphics card takes.
    static int maxSide();
    static size_t liveCount();

private:
    unsigned handle_ = 0;
    int width_, height_;
    TexelDepth depth_;
};

}  // namespace engine
