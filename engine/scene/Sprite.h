#pragma once

#include "engine/scene/Abilities.h"
#include "engine/scene/Node.h"
#include "engine/scene/SpriteFrame.h"

namespace engine {

/// Shows one frame, anchored at its middle. Without a frame it shows nothing.
class Sprite : public Node, public Tintable, public Textured {
public:
    explicit Sprite(SpriteFrame* frame = nullptr);
    /// Shows the whole texture.
    explicit Sprite(Texture& texture) : Sprite(make<SpriteFrame>(texture)) {}

    SpriteFrame* frame() const { return frame_; }
    /// The content size becomes the frame's untrimmed size; all else stays.
    void setFrame(SpriteFrame* frame);

    /// A flip mirrors the picture in place. It moves neither the anchor nor the children.
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }

    /// What draw() draws. Both need a frame.
    Quad quad() const;
    Material material() const;

    void draw() override;

private:
    Ref<SpriteFrame> frame_;
    bool flippedX_ = false, flippedY_ = false;
};

}  // namespace engine
