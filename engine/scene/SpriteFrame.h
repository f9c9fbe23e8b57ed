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
        : texture_(&texture),
          rect_(rect),
          offset_(offset),
          untrimmedSize_(untrimmedSize),
          uv_(rect.minX() / texture.size().width, rect.minY() / texture.size().height,
              rect.size.width / texture.size().width, rect.size.height / texture.size().height) {}

    Texture& texture() const { return *texture_; }
    /// The texels, counted from the texture's top-left corner.
    const Rect& rect() const { return rect_; }
    /// From the middle of the untrimmed picture to the middle of what is left, y upwards.
    Point offset() const { return offset_; }
    Size untrimmedSize() const { return untrimmedSize_; }

    /// Where the texels lie within the untrimmed picture.
    Rect trimmedArea() const { return {untrimmedSize_.center() + offset_ - rect_.size.center(), rect_.size}; }
    /// rect() as fractions of the texture.
    const Rect& uv() const { return uv_; }

private:
    Ref<Texture> texture_;
    Rect rect_;
    Point offset_;
    Size untrimmedSize_;
    Rect uv_;
};

}  // namespace engine
