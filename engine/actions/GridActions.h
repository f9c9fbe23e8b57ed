#pragma once

#include "engine/actions/Action.h"
#include "engine/render/Grid.h"

namespace engine {

/// An action that shows its target through a grid over the whole design area. Each run starts
/// with the grid untouched. The node keeps what the run leaves, until another grid action starts
/// or Node::setGrid() takes it away.
class GridAction : public TimedAction {
public:
    void start(Node& target) override;
    void stop() override;

protected:
    GridAction(float seconds, Size gridSize) : TimedAction(seconds), gridSize_(gridSize) {}

    /// As asked for, which is what a copy needs. The grid itself keeps within sane limits.
    Size gridSize() const { return gridSize_; }

    // The rest is valid once the action has started.
    Grid& grid() const { return *grid_; }
    int columns() const { return grid_->columns(); }
    int rows() const { return grid_->rows(); }

private:
    Size gridSize_;
    Ref<Grid> grid_;
    Weak<Node> node_;
};

/// A grid action whose tiles move apart from each other.
class TileGridAction : public GridAction {
protected:
    using GridAction::GridAction;

    Tile untouchedTile(int column, int row) const { return grid().untouchedTile(column, row); }
    Tile tile(int column, int row) const { return grid().tile(column, row); }
    void setTile(int column, int row, const Tile& tile) { grid().setTile(column, row, tile); }
    /// Puts a tile back, or collapses it.
    void showTile(int column, int row, bool shown) {
        setTile(column, row, shown ? untouchedTile(column, row) : Tile());
    }
};

/// A grid action that bends the picture as one sheet.
class VertexGridAction : public GridAction {
protected:
    using GridAction::GridAction;

    Point3 untouchedVertex(int column, int row) const { return grid().untouchedVertex(column, row); }
    Point3 vertex(int column, int row) const { return grid().vertex(column, row); }
    void setVertex(int column, int row, Point3 place) { grid().setVertex(column, row, place); }
};

namespace actions {

/// The rows thin away to nothing, from the bottom upwards.
Ref<Action> fadeOutUpTiles(float seconds, Size gridSize);
/// The rows slide out of the window, to the left and to the right by turns.
Ref<Action> splitRows(float seconds, int rows);
/// The tiles vanish one by one, in an order that the seed decides.
Ref<Action> turnOffTiles(float seconds, Size gridSize, uint32_t seed = 0);

}  // namespace actions
}  // namespace engine
