#include "engine/render/Texture.h"

#include <GLES2/gl2.h>

#include "engine/render/Renderer.h"

namespace engine {
namespace {

size_t liveTextures;

}  // namespace

Texture::Texture(const Image& premultiplied) : width_(premultiplied.width), height_(premultiplied.height) {
    ++liveTextures;
    glGenTextures(1, &handle_);
    setSmooth(true);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, premultiplied.pixels.data());
    ++renderer().stats().textureUploads;
}

Texture::~Texture() {
    --liveTextures;
    glDeleteTextures(1, &handle_);
}

void Texture::update(int x, int y, const Image& premultiplied) {
    glBindTexture(GL_TEXTURE_2D, handle_);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, premultiplied.width, premultiplied.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    premultiplied.pixels.data());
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
