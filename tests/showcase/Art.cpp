/*
 * Paints the showcase's pictures pixel by pixel on the processor. Each picture hands paint a
 * function from a place in a square to a premultiplied colour, and paint samples it at the pixel
 * centres and makes a sprite frame of the result. Because the colours are premultiplied, a shade
 * may carry light with little or no alpha, which then adds to what lies behind.
 */
#include "tests/showcase/Art.h"

#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/noise.hpp>

#include "engine/render/Texture.h"

using namespace engine;
using glm::vec2, glm::vec3, glm::vec4;

namespace art {
namespace {

vec3 toVector(Color color) { return vec3(color.r, color.g, color.b) / 255.0f; }

/// `shade` gives the premultiplied colour of each place from (-1, -1) to (1, 1).
Ref<SpriteFrame> paint(int side, const std::function<vec4(vec2)>& shade) {
    Image image(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Takes the middle of the pixel and turns the rows over, so that y points up. With a
            // side of 2, the columns fall at -0.5 and 0.5, and row 0 at y = 0.5.
            const vec2 place = (vec2(x, side - 1 - y) + 0.5f) * 2.0f / float(side) - 1.0f;
            // Clamped before the conversion, which could not hold values outside a byte. Adding
            // 0.5 rounds: 0.5 becomes 128.
            const glm::vec<4, uint8_t> color(glm::clamp(shade(place), 0.0f, 1.0f) * 255.0f + 0.5f);
            image.at(x, y) = {color.r, color.g, color.b, color.a};
        }
    }
    return make<SpriteFrame>(*make<Texture>(image));
}

float clouds(vec2 place) { return glm::simplex(place) + glm::simplex(place * 2.7f) / 3; }

}  // namespace

Ref<SpriteFrame> nebula() {
    return paint(96, [](vec2 place) {
        // Brightest along the line y = 0.6x, and down to exp(-3), about 0.05, at a height of 1
        // above or below it.
        const float band = std::exp(-3 * std::pow(place.y - place.x * 0.6f, 2.0f));
        const vec3 tint = glm::mix(vec3(0.02, 0.13, 0.22), vec3(0.15, 0.05, 0.22), place.x / 2 + 0.5f);
        return vec4(vec3(0.015, 0.025, 0.07) + tint * band * (0.8f + clouds(place * 1.3f) * 0.35f), 1);
    });
}

Ref<SpriteFrame> glow() {
    // One value fills all four channels, which is premultiplied white. Halfway out it is 0.5
    // cubed, or 0.125; the max keeps the corners, more than 1 away, at zero.
    return paint(32, [](vec2 place) { return vec4(std::pow(std::max(0.0f, 1 - glm::length(place)), 3.0f)); });
}

Ref<SpriteFrame> planet(int side, Color dark, Color light) {
    // Less than 1, to leave room in the picture for the atmosphere around the ball.
    constexpr float kRadius = 0.85f;
    const vec3 sun = glm::normalize(vec3(-0.6, 0.45, 0.55));
    return paint(side, [&](vec2 place) {
        const vec2 onBall = place / kRadius;
        const float reach = glm::length(onBall);
        // The height of a unit ball above this place. Outside the ball the root would be of a
        // negative number, so it is held at 0.
        const vec3 normal(onBall, std::sqrt(std::max(0.0f, 1 - reach * reach)));
        const float day = glm::smoothstep(-0.25f, 0.9f, glm::dot(normal, sun));
        const vec3 air = toVector(light) * std::exp(-std::abs(reach - 1) * 24) * (0.08f + day * 0.8f);
        // The distance inside the rim in pixels, so the edge fades over a single pixel whatever
        // the side.
        const float cover = glm::clamp((1 - reach) * float(side) * kRadius / 2, 0.0f, 1.0f);
        // Outside the ball only the air's light is left, with no alpha, so that it brightens the
        // sky without hiding it.
        if (cover == 0) return vec4(air, 0);
        // Shrinks the map by 1.6 at the middle and not at all at the rim, so the bands crowd
        // towards the edge as on a ball.
        const vec2 map = onBall / (1 + normal.z * 0.6f);
        const float bands = 0.5f + 0.35f * clouds({map.x * 1.2f, (map.y - map.x * 0.3f) * 6});
        return vec4(glm::mix(toVector(dark), toVector(light), bands) * (0.06f + day * 0.9f) * cover + air, cover);
    });
}

Ref<SpriteFrame> panel(Rgba fill, Color edge) {
    constexpr float kHalfSide = 18, kCorner = 8;
    return paint(int(kHalfSide * 2), [&](vec2 place) {
        // The distance inside the rounded outline in pixels: 8 in the middle, 0 on the outline and
        // negative beyond it.
        const float depth = kCorner - glm::length(glm::max(glm::abs(place) * kHalfSide - (kHalfSide - kCorner), 0.0f));
        const vec4 inside = vec4(toVector(fill.rgb()), 1) * (fill.a / 255.0f);
        // The edge colour holds down to a depth of 0.75 and has given way to the fill at 1.75. The
        // last factor smooths the outline from -0.5 to 0.5.
        return glm::mix(vec4(toVector(edge), 1), inside, glm::clamp(depth - 0.75f, 0.0f, 1.0f)) *
               glm::clamp(depth + 0.5f, 0.0f, 1.0f);
    });
}

}  // namespace art
