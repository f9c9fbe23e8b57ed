#include "engine/scene/ShapeNode.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/render/View.h"

namespace engine {
namespace {

using Outline = std::vector<Point>;
using Mesh = std::vector<Quad>;

constexpr Rgba kClear{0, 0, 0, 0};
/// Pixels on each side of an edge over which it fades. Just under a half, so that an edge between
/// two rows of pixels touches only one of them, also in a stencil.
constexpr float kFade = 0.49f;
/// How far a sharp corner may stick out, in border half-widths.
constexpr float kMitreLimit = 4;

float cross(Point a, Point b) { return a.x * b.y - a.y * b.x; }
Point rightOf(Point direction) { return Point(direction.y, -direction.x) / direction.length(); }
Vertex vertex(Point place, Rgba color) { return {place.x, place.y, 0, color.premultiplied()}; }
Rgba faded(Rgba color, float factor) { return withAlpha(color.rgb(), uint8_t(std::lround(color.a * factor))); }

/// Negative for a clockwise outline.
float areaOf(const Outline& outline) {
    float twice = 0;
    for (size_t i = 2; i < outline.size(); ++i) twice += cross(outline[i - 1] - outline[0], outline[i] - outline[0]);
    return twice / 2;
}

float perimeterOf(const Outline& outline) {
    float length = 0;
    for (size_t i = 0; i < outline.size(); ++i) length += (outline[(i + 1) % outline.size()] - outline[i]).length();
    return length;
}

/// The outline with every edge moved outwards.
Outline grown(const Outline& outline, float distance) {
    Outline result;
    for (size_t i = 0, count = outline.size(); i < count; ++i) {
        const Point before = outline[(i + count - 1) % count], here = outline[i], after = outline[(i + 1) % count];
        const Point mean = (rightOf(here - before) + rightOf(after - here)) / 2;
        const float length = std::max(mean.length(), 1 / kMitreLimit);
        result.push_back(here + mean * (distance / (length * length)));
    }
    return result;
}

void addBand(Mesh& mesh, const Outline& inner, Rgba innerColor, const Outline& outer, Rgba outerColor) {
    for (size_t i = 0; i < inner.size(); ++i) {
        const size_t next = (i + 1) % inner.size();
        mesh.push_back({vertex(inner[i], innerColor), vertex(inner[next], innerColor), vertex(outer[i], outerColor),
                        vertex(outer[next], outerColor)});
    }
}

/// Whether the triangle at a corner lies wholly inside the outline.
bool isEar(const Outline& outline, Point a, Point b, Point c) {
    return cross(b - a, c - b) >= 0 && std::none_of(outline.begin(), outline.end(), [&](Point p) {
               return p != a && p != b && p != c && cross(b - a, p - a) >= 0 && cross(c - b, p - b) >= 0 &&
                      cross(a - c, p - c) >= 0;
           });
}

/// Cuts ears off until nothing is left, or until a crossed outline has no more.
void addInterior(Mesh& mesh, Outline outline, Rgba color) {
    for (size_t i = 0; outline.size() >= 3 && i < outline.size();) {
        const Point a = outline[i], b = outline[(i + 1) % outline.size()], c = outline[(i + 2) % outline.size()];
        if (isEar(outline, a, b, c)) {
            mesh.push_back({vertex(a, color), vertex(b, color), vertex(c, color), vertex(c, color)});
            outline.erase(outline.begin() + (i + 1) % outline.size());
            i = 0;
        } else {
            ++i;
        }
    }
}

// In both of these, what is thinner than a pixel is drawn a pixel wide and fainter.

void addFill(Mesh& mesh, const Outline& outline, Rgba color, float fade) {
    const float inset = std::min(fade, areaOf(outline) / perimeterOf(outline));
    const Outline core = grown(outline, -inset);
    color = faded(color, inset / fade);
    addInterior(mesh, core, color);
    addBand(mesh, core, color, grown(outline, 2 * fade - inset), kClear);
}

void addBorder(Mesh& mesh, const Outline& outline, float width, Rgba color, float fade) {
    const float half = std::max(width / 2, fade);
    const Outline inner = grown(outline, fade - half), outer = grown(outline, half - fade);
    color = faded(color, width / 2 / half);
    addBand(mesh, grown(outline, -half - fade), kClear, inner, color);
    addBand(mesh, inner, color, outer, color);
    addBand(mesh, outer, color, grown(outline, half + fade), kClear);
}

}  // namespace

void ShapeNode::addPolygon(std::vector<Point> corners, Rgba fill, float borderWidth, Rgba border) {
    corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
    if (corners.size() > 1 && corners.front() == corners.back()) corners.pop_back();
    const float area = areaOf(corners);
    if (!std::isnormal(area)) return;
    if (area < 0) std::reverse(corners.begin(), corners.end());
    polygons_.push_back({std::move(corners), fill, border, borderWidth});
    meshScale_ = 0;
}

void ShapeNode::addLine(Point from, Point to, float width, Rgba color) {
    if (from == to) return;
    const Point side = rightOf(to - from) * (width / 2);
    addPolygon({from + side, to + side, to - side, from - side}, color);
}

void ShapeNode::clear() {
    polygons_.clear();
    meshScale_ = 0;
}

void ShapeNode::draw() {
    const Matrix& toWorld = renderer().matrix();
    const float areaScale = cross({toWorld[0].x, toWorld[0].y}, {toWorld[1].x, toWorld[1].y});
    const float scale = std::sqrt(std::abs(areaScale)) * view().scale();
    if (!std::isnormal(scale)) return;
    if (std::exchange(meshScale_, scale) != scale) {
        mesh_.clear();
        for (const auto& [corners, fill, border, borderWidth] : polygons_) {
            if (fill.a > 0) addFill(mesh_, corners, fill, kFade / scale);
            if (borderWidth > 0) addBorder(mesh_, corners, borderWidth, border, kFade / scale);
        }
    }
    renderer().drawQuads({nullptr, shader()}, mesh_);
}

}  // namespace engine
