/*
 * Stores the corners of each tile and shows a picture through them. A corner where tiles meet is
 * held once per tile, so setVertex() writes to up to four tiles and setTile() can tear one loose.
 * Edits only raise changed_; the next draw() turns the tiles in sight into quads and reuses them
 * until another edit. The picture itself is drawn afresh into an off-screen target, whose texture
 * the quads then cut up.
 */
#include "engine/render/Grid.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/render/View.h"

namespace engine {
namespace {

// Fractions are dropped and not-a-number counts as 1: 3.9 gives 3, 0 gives 1, 1000 gives 256. The
// count is thus never zero, which the divisions by columns_ and rows_ need.
int tileCount(float wanted) { return int(std::fmin(std::fmax(wanted, 1.0f), Grid::kMaxSide)); }

bool isInSight(const Tile& tile, Size area) {
    const auto& [a, b, c, d] = tile;
    if (a.z != 0 || b.z != 0 || c.z != 0 || d.z != 0) return true;  // perspective may bring it into view
    const auto [left, right] = std::minmax({a.x, b.x, c.x, d.x});
    const auto [bottom, top] = std::minmax({a.y, b.y, c.y, d.y});
    // Strict comparisons drop tiles that are collapsed or only touch the edge: in an area 480
    // wide, 470 to 500 stays and 480 to 510 goes.
    return std::max(left, 0.0f) < std::min(right, area.width) && std::max(bottom, 0.0f) < std::min(top, area.height);
}

}  // namespace

Grid::Grid(Size tiles) : columns_(tileCount(tiles.width)), rows_(tileCount(tiles.height)) { reset(); }

Point3 Grid::untouchedVertex(int column, int row) const {
    return {area_.width * column / columns_, area_.height * row / rows_, 0};
}

Tile Grid::untouchedTile(int column, int row) const {
    return {untouchedVertex(column, row), untouchedVertex(column + 1, row), untouchedVertex(column, row + 1),
            untouchedVertex(column + 1, row + 1)};
}

Tile Grid::tile(int column, int row) const {
    return contains(column, row) ? tiles_[indexOf(column, row)] : untouchedTile(column, row);
}

void Grid::setTile(int column, int row, const Tile& tile) {
    if (!contains(column, row)) return;
    tiles_[indexOf(column, row)] = tile;
    changed_ = true;
}

Point3 Grid::vertex(int column, int row) const {
    const bool right = column == columns_, top = row == rows_;
    // The last vertex each way has no tile of its own, so the tile before it answers: with 4
    // columns, vertex 4 is a right corner of tile 3.
    const Tile owner = tile(column - right, row - top);
    if (top) return right ? owner.topRight : owner.topLeft;
    return right ? owner.bottomRight : owner.bottomLeft;
}

void Grid::setVertex(int column, int row, Point3 place) {
    const auto move = [&](int x, int y, Point3 Tile::*corner) {
        // On the rim some of the four neighbours do not exist and are skipped.
        if (contains(x, y)) tiles_[indexOf(x, y)].*corner = place;
    };
    move(column, row, &Tile::bottomLeft);
    move(column - 1, row, &Tile::bottomRight);
    move(column, row - 1, &Tile::topLeft);
    move(column - 1, row - 1, &Tile::topRight);
    changed_ = true;
}

void Grid::reset() {
    // Must come first, since untouchedTile() measures by area_.
    area_ = view().designSize();
    tiles_.resize(size_t(columns_) * rows_);
    for (int row = 0; row < rows_; ++row) {
        for (int column = 0; column < columns_; ++column) setTile(column, row, untouchedTile(column, row));
    }
}

bool Grid::isUntouched() const {
    for (int row = 0; row < rows_; ++row) {
        for (int column = 0; column < columns_; ++column) {
            // Exact comparison works because reset() stores the results of this same calculation.
            if (tile(column, row) != untouchedTile(column, row)) return false;
        }
    }
    return true;
}

void Grid::gatherQuads() {
    const auto corner = [this](Point3 place, int column, int row) {
        // The texture place follows from the tile's position in the grid, not from where the
        // corner has moved, and that is what distorts the picture.
        return Vertex{place.x, place.y, place.z, {}, float(column) / columns_, float(row) / rows_};
    };
    quads_.clear();
    for (int y = 0; y < rows_; ++y) {
        for (int x = 0; x < columns_; ++x) {
            const Tile& tile = tiles_[indexOf(x, y)];
            if (!isInSight(tile, area_)) continue;
            quads_.push_back({corner(tile.bottomLeft, x, y), corner(tile.bottomRight, x + 1, y),
                              corner(tile.topLeft, x, y + 1), corner(tile.topRight, x + 1, y + 1)});
        }
    }
}

void Grid::draw(const std::function<void()>& picture) {
    if (std::exchange(changed_, false)) gatherQuads();
    if (quads_.empty()) {
        // With the node as its only holder, no action is left to bring the tiles back.
        if (referenceCount() == 1) target_ = nullptr;
        return;
    }
    const Ref<Grid> self = this;  // drawing may take the grid from its node
    const Size pixels = RenderTarget::pixelsFor(area_);
    if (!target_ || target_->pixelSize() != pixels) target_ = make<RenderTarget>(pixels);

    // The target still holds the last frame, so it is cleared. It must be popped before its
    // texture is drawn, as OpenGL cannot sample what it is drawing into.
    renderer().pushTarget(*target_, area_);
    renderer().clear({0, 0, 0, 0});
    picture();
    renderer().popTarget();

    const MatrixScope scope;
    // The corners are world places already; the current matrix would move them twice.
    renderer().setMatrix(Matrix(1));
    renderer().drawQuads({&target_->texture()}, quads_);
}

}  // namespace engine
