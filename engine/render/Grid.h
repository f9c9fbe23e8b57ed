#pragma once

#include <functional>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/RenderTarget.h"

namespace engine {

/// A place in the world; z grows towards the viewer.
using Point3 = glm::vec3;

/// The corners of one cell of a grid. The default is collapsed, and shows nothing.
struct Tile {
    Point3 bottomLeft{0}, bottomRight{0}, topLeft{0}, topRight{0};

    bool operator==(const Tile&) const = default;
};

/// Cuts a picture of the whole design area into tiles that can be moved. Columns and rows count
/// from the lower-left corner; there is one more vertex than tiles each way. A place outside the
/// grid reads as untouched and cannot be set.
class Grid : public Object {
public:
    static constexpr int kMaxSide = 256;

    /// Each side is kept between 1 and kMaxSide tiles.
    explicit Grid(Size tiles);

    int columns() const { return columns_; }
    int rows() const { return rows_; }

    Tile untouchedTile(int column, int row) const;
    Tile tile(int column, int row) const;
    void setTile(int column, int row, const Tile& tile);

    Point3 untouchedVertex(int column, int row) const;
    Point3 vertex(int column, int row) const;
    /// Moves the corners of all the tiles that meet there.
    void setVertex(int column, int row, Point3 place);

    void reset();
    bool isUntouched() const;

    /// Shows what `picture` draws through the tiles. When no tile is in sight, it is not even called.
    void draw(const std::function<void()>& picture);

private:
    bool contains(int column, int row) const { return column >= 0 && column < columns_ && row >= 0 && row < rows_; }
    size_t indexOf(int column, int row) const { return size_t(row) * columns_ + column; }
    void gatherQuads();

    int columns_, rows_;
    Size area_;
    std::vector<Tile> tiles_;
    bool changed_ = true;
    std::vector<Quad> quads_;  ///< the tiles that are in sight
    Ref<RenderTarget> target_;
};

}  // namespace engine
