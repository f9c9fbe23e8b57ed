#pragma once

#include "engine/render/Texture.h"

namespace engine {

/// A picture within a texture. A sheet may have trimmed its transparent edges away.
class SpriteFrame : public Object {
public:
    /// The whole texture.
    explicit SpriteFrame(Texture& texture) : SpriteFrame(texture, {{}, texture.size()}) {}
    SpriteFrame(Texture& texture, const Rect& rect) : SpriteFrame(texture, rect, {}, rect.size) {}
    SpriteFrame(Texture& texture, const Rect& rect, Point offset, Size untrimmedSize)
        : texture_(&texture), rect_(rect), offset_(offset), untrimmedSize_(untrimmedSize) {}

    Texture& texture() const { return *texture_; }
    /// The texels, counted from the texture's top-left corner.
    const Rect& rect() const { return rect_; }
    /// From the middle of the untrimmed picture to the middle of what is left, y upwards.
    Point offset() const { return offset_; }
    Size untrimmedSize() const { return untrimmedSize_; }

    /// Where the texels lie within the untrimmed picture.
    Rect trimmedArea() const { return {untrimmedSize_.center() + offset_ - rect_.size.center(), rect_.size}; }
    /// rect() as fractions of the texture.
    Rect uv() const {
        const Size whole = texture_->size();
        return {rect_.minX() / whole.width, rect_.minY() / whole.height, rect_.size.width / whole.width,
                rect_.size.height / whole.height};
    }

private:
    Ref<Texture> texture_;
    Rect rect_;
    Point offset_;
    Size untrimmedSize_;
};

}  // namespace engine
