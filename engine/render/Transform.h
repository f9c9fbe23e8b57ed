/*
 * Takes points and boxes on the plane z = 0 through a matrix, dropping the resulting depth and
 * perspective divisor.
 */
#pragma once

#include <algorithm>

#include "engine/render/Material.h"

namespace engine {

inline Point transformed(const Matrix& matrix, Point point) {
    const glm::vec4 result = matrix * glm::vec4(point.x, point.y, 0, 1);
    return {result.x, result.y};
}

/// The upright box around a transformed rectangle.
inline Rect boxAround(const Matrix& matrix, const Rect& rect) {
    // Any corner may end up outermost: a quarter turn anticlockwise takes a 2 by 1 box at the
    // origin to x from -1 to 0 and y from 0 to 2.
    const Point a = transformed(matrix, rect.origin), b = transformed(matrix, {rect.maxX(), rect.minY()});
    const Point c = transformed(matrix, {rect.minX(), rect.maxY()}),
                d = transformed(matrix, {rect.maxX(), rect.maxY()});
    const auto [left, right] = std::minmax({a.x, b.x, c.x, d.x});
    const auto [bottom, top] = std::minmax({a.y, b.y, c.y, d.y});
    return {left, bottom, right - left, top - bottom};
}

}  // namespace engine
