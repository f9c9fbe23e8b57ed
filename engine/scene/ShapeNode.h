#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Node.h"

namespace engine {

/// Draws polygons and lines with smooth edges, in the order in which they were added. Colours are
/// not premultiplied.
class ShapeNode : public Node {
public:
    /// The outline may be concave and run either way round, but must not cross itself. The border
    /// is centred on it.
    void addPolygon(std::vector<Point> corners, Rgba fill, float borderWidth = 0, Rgba border = {});
    /// It ends square, at the two points.
    void addLine(Point from, Point to, float width, Rgba color);
    void clear();

    void draw() override;

private:
    struct Polygon {
        std::vector<Point> corners;  ///< anticlockwise
        Rgba fill, border;
        float borderWidth;
    };

    std::vector<Polygon> polygons_;
    std::vector<Quad> mesh_;
    float meshScale_ = 0;  ///< the pixels to a point that the mesh's soft edges were made for; 0 when it is stale
};

}  // namespace engine
