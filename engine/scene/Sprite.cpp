/*
 * Turns a frame into a textured quad, placed within the untrimmed size so that trimming doesn't
 * shift the picture.
 */
#include "engine/scene/Sprite.h"

#include "engine/render/Renderer.h"

namespace engine {

Sprite::Sprite(SpriteFrame* frame) {
    setAnchor({0.5, 0.5});
    setFrame(frame);
}

void Sprite::setFrame(SpriteFrame* frame) {
    frame_ = frame;
    setContentSize(frame ? frame->untrimmedSize() : Size());
}

Quad Sprite::quad() const {
    Rect area = frame_->trimmedArea();
    Rect uv = frame_->uv();
    if (flippedX_) {
        // The trimmed margins swap sides: in a width of 100, an area from 10 to 40 moves to 60 to
        // 90.
        area.origin.x = frame_->untrimmedSize().width - area.maxX();
        // Starting at the far edge with a negative width reads the texels backwards.
        uv = {uv.maxX(), uv.minY(), -uv.size.width, uv.size.height};
    }
    if (flippedY_) {
        area.origin.y = frame_->untrimmedSize().height - area.maxY();
        uv = {uv.minX(), uv.maxY(), uv.size.width, -uv.size.height};
    }
    return Quad::over(area, vertexColor(), uv);
}

Material Sprite::material() const { return {&frame_->texture(), shader(), blendFunc()}; }

void Sprite::draw() {
    if (frame_) renderer().drawQuad(material(), quad());
}

}  // namespace engine
