#pragma once

#include "engine/scene/Abilities.h"
#include "engine/scene/Node.h"
#include "engine/scene/SpriteFrame.h"

namespace engine {

/// A frame stretched to the content size: the corners keep their size, the edges stretch one way
/// and the centre both. Where there is no room for the corners, they shrink. It is anchored at its
/// middle, and its pieces lie in an untagged SpriteBatch child, whose shader they are drawn with.
class NineSliceSprite : public Node, public Tintable, public Blendable {
public:
    /// Starts at the frame's untrimmed size. Without a frame it shows nothing.
    explicit NineSliceSprite(SpriteFrame* frame = nullptr, const Rect& capInsets = {});

    SpriteFrame* frame() const { return frame_; }
    /// The cap insets stay, and so does the content size unless it is zero.
    void setFrame(SpriteFrame* frame);
    Size untrimmedSize() const { return frame_ ? frame_->untrimmedSize() : Size(); }

    /// The centre that stretches, counted from the untrimmed frame's top-left corner, as it was
    /// given. The zero rectangle means the middle third. What lies outside the frame is cut off,
    /// and along an axis on which nothing is left the whole frame stretches.
    const Rect& capInsets() const { return capInsets_; }
    void setCapInsets(const Rect& capInsets);

    /// The content size by another name.
    Size preferredSize() const { return contentSize(); }
    void setPreferredSize(Size size) { setContentSize(size); }

    void setContentSize(Size size) override;
    void setColor(Color color) override;
    void setOpacity(uint8_t opacity) override;
    void setBlendFunc(BlendFunc blendFunc) override;

private:
    class Pieces;

    void cutPieces();

    Ref<SpriteFrame> frame_;
    Rect capInsets_;
    Ref<Pieces> pieces_;
};

}  // namespace engine
