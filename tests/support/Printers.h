/*
 * Prints geometry and colours readably in failure messages, and gives matchers that compare them
 * within a tolerance.
 */
#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "engine/core/Geometry.h"

namespace engine {

inline std::ostream& operator<<(std::ostream& out, Point p) { return out << '(' << p.x << ", " << p.y << ')'; }
inline std::ostream& operator<<(std::ostream& out, Size s) { return out << s.width << " by " << s.height; }
// Uses the two printers above, giving for example "10 by 20 at (1, 2)".
inline std::ostream& operator<<(std::ostream& out, const Rect& r) { return out << r.size << " at " << r.origin; }
inline std::ostream& operator<<(std::ostream& out, Color c) {
    // The unary plus turns a byte into an int, which would otherwise print as a character.
    return out << "rgb(" << +c.r << ", " << +c.g << ", " << +c.b << ')';
}

}  // namespace engine

/// A colour within rounding of the expected one.
inline auto LooksLike(engine::Color expected, int tolerance = 2) {
    using testing::Field;
    // The bounds are ints and do not wrap: 255 with a tolerance of 2 accepts 253 to 257.
    const auto near = [=](int value) {
        return testing::AllOf(testing::Ge(value - tolerance), testing::Le(value + tolerance));
    };
    return testing::AllOf(Field("r", &engine::Color::r, near(expected.r)),
                          Field("g", &engine::Color::g, near(expected.g)),
                          Field("b", &engine::Color::b, near(expected.b)));
}

// Each axis is checked by itself, so the accepted area is a square around the point.
inline auto IsNear(engine::Point expected, float tolerance = 0.01f) {
    return testing::AllOf(testing::Field("x", &engine::Point::x, testing::FloatNear(expected.x, tolerance)),
                          testing::Field("y", &engine::Point::y, testing::FloatNear(expected.y, tolerance)));
}
