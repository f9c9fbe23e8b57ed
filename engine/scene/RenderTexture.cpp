/*
 * Keeps a render target and the sprite that shows it in step, and brackets drawing into it with a
 * push and a pop on the renderer. The sprite is not a child, so visits and stage events are handed
 * to it here.
 */
#include "engine/scene/RenderTexture.h"

#include "engine/render/Renderer.h"

namespace engine {

RenderTexture::RenderTexture(Size size) : size_(size.isEmpty() ? Size(1, 1) : size) { fitToView(); }

void RenderTexture::fitToView() {
    const Size pixels = RenderTarget::pixelsFor(size_);
    // An unchanged pixel size keeps the target, and with it the picture.
    if (target_ && target_->pixelSize() == pixels) return;
    target_ = make<RenderTarget>(pixels);
    sprite_->setFrame(make<SpriteFrame>(target_->texture()));
    // The frame is measured in pixels: 200 of them for 100 points give a scale of 0.5.
    sprite_->setScaleX(size_.width / pixels.width);
    sprite_->setScaleY(-size_.height / pixels.height);
}

void RenderTexture::begin() {
    renderer().pushTarget(*target_, size_);
    renderer().setMatrix(Matrix(1));
}

void RenderTexture::end() { renderer().popTarget(); }

void RenderTexture::clear() {
    begin();
    renderer().clear(clearColor_.premultiplied());
    end();
}

Image RenderTexture::readPixels() {
    begin();
    Image image = renderer().readPixels();
    end();
    return image;
}

void RenderTexture::drawTree() {
    if (autoDraw_) {
        if (autoClear_) fitToView();  // a picture that builds up keeps its pixels
        // The children stay in the real world, so that those that clip by world rectangles still can.
        renderer().pushTarget(*target_, size_, renderer().matrix());
        if (autoClear_) renderer().clear(clearColor_.premultiplied());
        Node::drawTree();
        renderer().popTarget();
    }
    // Comes after the pop, so the sprite lands on the outer target, not in its own picture.
    sprite_->visit();
}

void RenderTexture::onEnter() {
    Node::onEnter();
    sprite_->onEnter();
}

void RenderTexture::onExit() {
    Node::onExit();
    sprite_->onExit();
}

void RenderTexture::cleanup() {
    Node::cleanup();
    sprite_->cleanup();
}

}  // namespace engine
