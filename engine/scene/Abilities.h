#pragma once

#include "engine/render/Material.h"

// What only some nodes can do. Ask any node with dynamic_cast.
namespace engine {

/// Has a colour and an opacity. They apply to the node alone, not to its children.
class Tintable {
public:
    virtual Color color() const { return color_; }
    virtual void setColor(Color color) { color_ = color; }
    virtual uint8_t opacity() const { return opacity_; }
    virtual void setOpacity(uint8_t opacity) { opacity_ = opacity; }

protected:
    ~Tintable() = default;

    Rgba vertexColor() const { return withAlpha(color_, opacity_).premultiplied(); }

private:
    Color color_;
    uint8_t opacity_ = 255;
};

/// Has a blend function.
class Blendable {
public:
    BlendFunc blendFunc() const { return blendFunc_; }
    virtual void setBlendFunc(BlendFunc blendFunc) { blendFunc_ = blendFunc; }

protected:
    ~Blendable() = default;

private:
    BlendFunc blendFunc_;
};

/// Draws from a texture, so a shader that samples one suits it.
class Textured : public Blendable {
protected:
    ~Textured() = default;
};

}  // namespace engine
