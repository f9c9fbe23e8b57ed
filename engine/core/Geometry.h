/*
 * Holds the plain value types for places, sizes, boxes and colours. Arithmetic yields new values,
 * and the compound operators of Point are built on the plain ones. Rect stores a corner and a Size
 * and derives its edges on demand, and its hit tests work on those edges. Color has no alpha;
 * withAlpha() and rgb() lead to Rgba and back.
 */
#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

/// A place or a displacement in design points; y grows upwards.
struct Point {
    float x = 0, y = 0;

    constexpr Point() = default;
    // Taking any number type lets braces mix ints, floats and doubles, which would otherwise be a
    // narrowing error for variables. Whole numbers beyond 16777216 may be rounded by the float.
    constexpr Point(auto px, auto py) : x(static_cast<float>(px)), y(static_cast<float>(py)) {}

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Point operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Point& operator+=(Point other) { return *this = *this + other; }
    constexpr Point& operator-=(Point other) { return *this = *this - other; }
    // Compares exactly, so two results that differ only by rounding are unequal.
    constexpr bool operator==(const Point&) const = default;
    float length() const { return std::sqrt(x * x + y * y); }
};

struct Size {
    float width = 0, height = 0;

    constexpr Size() = default;
    constexpr Size(auto w, auto h) : width(static_cast<float>(w)), height(static_cast<float>(h)) {}

    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr bool operator==(const Size&) const = default;
    // Written as a negation so that NaN counts as empty, along with zero and negative sides.
    // TableView relies on this before it divides by a cell's size.
    constexpr bool isEmpty() const { return !(width > 0 && height > 0); }
    constexpr Point center() const { return {width / 2, height / 2}; }
};

// A negative size is not normalised: with x = 10 and a width of -5, maxX() is 5 and contains()
// accepts no point.
struct Rect {
    Point origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(Point corner, Size extent) : origin(corner), size(extent) {}
    constexpr Rect(auto x, auto y, auto width, auto height) : origin(x, y), size(width, height) {}

    constexpr float minX() const { return origin.x; }
    constexpr float minY() const { return origin.y; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float maxY() const { return origin.y + size.height; }
    constexpr Point center() const { return origin + size.center(); }
    constexpr bool operator==(const Rect&) const = default;

    /// Edges count as inside.
    constexpr bool contains(Point p) const { return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY(); }
    /// Touching edges count.
    constexpr bool intersects(const Rect& other) const {
        // The boxes meet only if their spans overlap on both axes: 0 to 10 meets 10 to 20, but not
        // 11 to 20.
        return minX() <= other.maxX() && other.minX() <= maxX() && minY() <= other.maxY() && other.minY() <= maxY();
    }
};

/// A box of whole pixels on a render target, from its lower-left corner.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    constexpr bool operator==(const PixelRect&) const = default;
};

struct Color {
    // The default is white, which ControlSlider sets on a thumb that is not held.
    uint8_t r = 255, g = 255, b = 255;

    constexpr bool operator==(const Color&) const = default;
};

// Nothing records whether the channels are already scaled by alpha, so callers must keep track:
// calling premultiplied() twice scales them twice.
struct Rgba {
    uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr bool operator==(const Rgba&) const = default;
    constexpr Color rgb() const { return {r, g, b}; }
    /// The colour scaled by its own alpha, as textures and vertices hold it.
    constexpr Rgba premultiplied() const {
        // Adding 127 rounds to the nearest value: 201 at alpha 128 is 25728, which plain division
        // by 255 turns into 100 and this into 101. The product is an int, so it cannot overflow,
        // and the result stays within 255.
        const auto scaled = [this](uint8_t channel) { return static_cast<uint8_t>((channel * a + 127) / 255); };
        return {scaled(r), scaled(g), scaled(b), a};
    }
};

constexpr Rgba withAlpha(Color color, uint8_t alpha) { return {color.r, color.g, color.b, alpha}; }

}  // namespace engine
