#pragma once

#include "engine/render/RenderTarget.h"
#include "engine/scene/Sprite.h"

namespace engine {

/// A picture that is drawn off screen and shown by a sprite. It covers `size` from the origin of
/// the node's space, with as many pixels as the window would give it. Children appear only in the picture.
class RenderTexture : public Node {
public:
    explicit RenderTexture(Size size);

    /// Centred on the node's origin at first. It is upside down, as the texture is, so the anchor
    /// (0, 1) shows the children where they would have been. It is not one of the children.
    Sprite& sprite() const { return *sprite_; }

    /// What is visited between these two goes into the picture, whose lower-left corner is then the world's origin.
    void begin();
    void end();

    /// Fills the picture with the clear colour, which is transparent at first.
    void clear();
    void setClearColor(Rgba color) { clearColor_ = color; }

    /// Whether every visit draws the children into the picture, and whether it clears it first. Both start off.
    bool isAutoDraw() const { return autoDraw_; }
    void setAutoDraw(bool autoDraw) { autoDraw_ = autoDraw; }
    bool isAutoClear() const { return autoClear_; }
    void setAutoClear(bool autoClear) { autoClear_ = autoClear; }

    /// The picture, upright and premultiplied.
    Image readPixels();

    void onEnter() override;
    void onExit() override;
    void cleanup() override;

protected:
    void drawTree() override;

private:
    /// Starts a new picture if the view's scale has changed.
    void fitToView();

    Size size_;
    Ref<RenderTarget> target_;
    Ref<Sprite> sprite_ = make<Sprite>();
    Rgba clearColor_{0, 0, 0, 0};
    bool autoDraw_ = false, autoClear_ = false;
};

}  // namespace engine
