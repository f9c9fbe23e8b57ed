#pragma once

#include "engine/render/Texture.h"

namespace engine {

/// A texture that can be drawn into, with a stencil buffer. It starts transparent. Unlike a loaded
/// texture, its first row is the bottom of the picture. See Renderer::pushTarget().
class RenderTarget : public Object {
public:
    /// The pixels that show `points` as sharply as the window would, within what the graphics card takes.
    static Size pixelsFor(Size points);

    explicit RenderTarget(Size pixels);
    RenderTarget(const RenderTarget&) = delete;
    ~RenderTarget() override;

    Size pixelSize() const { return texture_->size(); }
    Texture& texture() const { return *texture_; }
    unsigned framebuffer() const { return framebuffer_; }

private:
    Ref<Texture> texture_;
    unsigned framebuffer_ = 0, stencil_ = 0;
};

}  // namespace engine
