#pragma once

#include <string>
#include <string_view>

#include "engine/core/Strings.h"
#include "engine/scene/Node.h"

namespace engine {

/// An isometric map from a .tmx file with CSV tile data and its tile sets written in it. Tile (0, 0)
/// is the top corner; columns run down to the right, rows down to the left. The layers are its
/// first children, at z-order 0, so whatever else is added lies above them.
class TileMap : public Node {
public:
    /// A pooled map; null and a log line when the file or one of its images is missing or damaged.
    static TileMap* load(std::string_view file);

    TileMap(int columns, int rows, Size tileSize);

    /// In tiles.
    Size mapSize() const { return {columns_, rows_}; }
    /// The box around one rhombus of the grid.
    Size tileSize() const { return tileSize_; }
    Point tileCenter(int column, int row) const;

    /// The first layer of that name, or null.
    Node* layer(std::string_view name) const;

private:
    int columns_, rows_;
    Size tileSize_;
    StringMap<Weak<Node>> layers_;
};

}  // namespace engine
