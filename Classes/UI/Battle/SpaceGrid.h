#pragma once

#include "Net/Records/Fleets.h"
#include "engine/core/Geometry.h"

// The grid on which a galaxy's fleets and space buildings stand: 25 by 25 rhombi inside the two-tile
// border of the space map. Cell (0, 0) is at the top; columns run down to the right, rows down to the left.

namespace engine {
class TileMap;
}

inline constexpr const char* kSpaceMapFile = "Map/space.tmx";
inline constexpr int kLastGridCell = kFleetGridSide - 1;

/// Never null: a map that cannot be read is logged, and gives one without layers.
engine::TileMap* loadSpaceMap();

/// The map's bottom corner, for tiles of that size.
engine::Point spaceGridOrigin(engine::Size tile);

/// The middle of a cell, given as (column, row).
engine::Point spaceCellToMap(engine::Point cell, engine::Size tile);
/// The cell that holds a place, in whole numbers. It may lie off the grid.
engine::Point spaceMapToCell(engine::Point place, engine::Size tile);

/// The nearest cell of the grid.
engine::Point clampedToSpaceGrid(engine::Point cell);
