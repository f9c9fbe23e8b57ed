/*
 * Makes a framebuffer from a texture for colour and a renderbuffer for the stencil, both of one
 * size, and works out that size from points.
 */
#include "engine/render/RenderTarget.h"

#include <GLES2/gl2.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/View.h"

namespace engine {

Size RenderTarget::pixelsFor(Size points) {
    constexpr int kMaxSide = 4096;
    // Worked out on the first call and kept for the run.
    static const float longest = std::min(Texture::maxSide(), kMaxSide);
    // At a scale of 2.5, 480 points become 1200 pixels; a length of 0 still gets 1.
    const auto side = [](float length) { return std::fmin(std::fmax(std::round(length), 1.0f), longest); };
    return {side(points.width * view().scale()), side(points.height * view().scale())};
}

RenderTarget::RenderTarget(Size pixels) : texture_(make<Texture>(Image(int(pixels.width), int(pixels.height)))) {
    GLint previous = 0;
    // A target may be made while another is being drawn into, so the framebuffer bound now is put
    // back at the end.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);

    glGenRenderbuffers(1, &stencil_);
    glBindRenderbuffer(GL_RENDERBUFFER, stencil_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, int(pixels.width), int(pixels.height));

    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_->handle(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        log::error("The graphics card cannot draw off screen at ", pixels.width, " by ", pixels.height);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, previous);
}

RenderTarget::~RenderTarget() {
    // The texture goes after this, when its reference is destroyed with the other members.
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &stencil_);
}

}  // namespace engine
