#pragma once

#include "engine/core/Geometry.h"

namespace engine {

class Shader;
class Texture;

/// The values are OpenGL's, which is how data files give them.
enum class BlendFactor : unsigned {
    Zero = 0,
    One = 1,
    SrcColor = 768,
    OneMinusSrcColor = 769,
    SrcAlpha = 770,
    OneMinusSrcAlpha = 771,
    DstAlpha = 772,
    OneMinusDstAlpha = 773,
    DstColor = 774,
    OneMinusDstColor = 775,
};

/// The default lays premultiplied colours over what is there.
struct BlendFunc {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::OneMinusSrcAlpha;

    constexpr bool operator==(const BlendFunc&) const = default;
};

inline constexpr BlendFunc kAdditiveBlend{BlendFactor::One, BlendFactor::One};

/// How geometry is drawn. Consecutive geometry of one material is one draw call.
struct Material {
    Texture* texture = nullptr;  ///< null draws the vertex colours alone
    Shader* shader = nullptr;    ///< null is the standard shader
    BlendFunc blend{};
};

struct Vertex {
    float x = 0, y = 0, z = 0;
    Rgba color{};  ///< premultiplied
    float u = 0, v = 0;
};

struct Quad {
    Vertex bottomLeft, bottomRight, topLeft, topRight;

    /// `area` filled with the part of a texture that `uv` gives in fractions, from the top-left corner.
    static constexpr Quad over(const Rect& area, Rgba color, const Rect& uv = {0, 0, 1, 1}) {
        return {{area.minX(), area.minY(), 0, color, uv.minX(), uv.maxY()},
                {area.maxX(), area.minY(), 0, color, uv.maxX(), uv.maxY()},
                {area.minX(), area.maxY(), 0, color, uv.minX(), uv.minY()},
                {area.maxX(), area.maxY(), 0, color, uv.maxX(), uv.minY()}};
    }
};

}  // namespace engine
