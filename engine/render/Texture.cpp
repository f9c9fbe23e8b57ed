#include "engine/render/Texture.h"

#include <GLES2/gl2.h>

#include "engine/render/Renderer.h"

namespace engine {
namespace {

size_t liveTextures;

/// An ordered dither: the thresholds of a 4 by 4 Bayer matrix, in sixteenths.
constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

/// A channel of 0 to 255 in `levels` steps, rounded up where the pixel's threshold is below its remainder.
uint16_t reduce(uint8_t channel, int levels, int threshold) {
    return static_cast<uint16_t>((channel * (levels - 1) * 16 + threshold * 255 + 127) / (255 * 16));
}

/// The image as five bits of red, six of green and five of blue, dithered as if it lay at (x, y) of the texture, so
/// that the pattern runs on across an update.
std::vector<uint16_t> toRgb565(const Image& image, int x, int y) {
    std::vector<uint16_t> texels(image.pixels.size());
    for (int row = 0; row < image.height; ++row) {
        for (int column = 0; column < image.width; ++column) {
            const Rgba pixel = image.at(column, row);
            const int threshold = kBayer[(y + row) % 4][(x + column) % 4];
            texels[size_t(row) * image.width + column] =
                static_cast<uint16_t>(reduce(pixel.r, 32, threshold) << 11 | reduce(pixel.g, 64, threshold) << 5 |
                                      reduce(pixel.b, 32, threshold));
        }
    }
    return texels;
}

/// Specifies the bound texture anew, or overwrites the texels whose top-left corner is (x, y).
void upload(bool whole, TexelDepth depth, int x, int y, const Image& image) {
    const auto write = [&](GLenum format, GLenum type, const void* texels) {
        if (whole) {
            glTexImage2D(GL_TEXTURE_2D, 0, GLint(format), image.width, image.height, 0, format, type, texels);
        } else {
            glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, image.width, image.height, format, type, texels);
        }
    };
    if (depth == TexelDepth::Full) return write(GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // Rows of an odd number of two-byte texels do not end on the default boundary of four.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 2);
    if (depth == TexelDepth::Opaque16) {
        write(GL_RGB, GL_UNSIGNED_SHORT_5_6_5, toRgb565(image, x, y).data());
    } else {
        std::vector<uint8_t> texels;
        texels.reserve(image.pixels.size() * 2);
        for (const Rgba pixel : image.pixels) texels.insert(texels.end(), {pixel.r, pixel.a});
        write(GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE, texels.data());
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

}  // namespace

Texture::Texture(const Image& premultiplied, TexelDepth depth)
    : width_(premultiplied.width), height_(premultiplied.height), depth_(depth) {
    ++liveTextures;
    glGenTextures(1, &handle_);
    setSmooth(true);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    upload(true, depth_, 0, 0, premultiplied);
    ++renderer().stats().textureUploads;
}

Texture::~Texture() {
    --liveTextures;
    glDeleteTextures(1, &handle_);
}

void Texture::update(int x, int y, const Image& premultiplied) {
    glBindTexture(GL_TEXTURE_2D, handle_);
    upload(false, depth_, x, y, premultiplied);
    ++renderer().stats().textureUploads;
}

void Texture::setSmooth(bool smooth) {
    glBindTexture(GL_TEXTURE_2D, handle_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
}

int Texture::maxSide() {
    GLint side = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &side);
    return side;
}

size_t Texture::liveCount() { return liveTextures; }

}  // namespace engine
