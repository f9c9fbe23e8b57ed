/*
 * Converts between grid cells and points on the rhombic space map, allowing for the border around
 * the grid. Both directions measure from spaceGridOrigin and need the same tile size to agree.
 */
#include "UI/Battle/SpaceGrid.h"

#include "Ctrl/Arithmetic.h"
#include "engine/scene/TileMap.h"

using namespace engine;

namespace {

constexpr int kBorder = 2;
constexpr int kMapSide = kFleetGridSide + 2 * kBorder;
constexpr Size kUsualTile{200, 100};

}  // namespace

TileMap* loadSpaceMap() {
    TileMap* map = TileMap::load(kSpaceMapFile);
    return map ? map : create<TileMap>(kMapSide, kMapSide, kUsualTile);
}

Point spaceGridOrigin(Size tile) { return {std::trunc(tile.width * kMapSide / 2), 0}; }

Point spaceCellToMap(Point cell, Size tile) {
    // With 200 by 100 tiles, cell (23, 24) has right 2 and left 3, which is 100 left of the origin
    // and 300 above it. The + 1 moves from the cell's near corner to its middle.
    const float right = std::trunc(kLastGridCell + kBorder - cell.y);
    const float left = std::trunc(kLastGridCell + kBorder - cell.x);
    return spaceGridOrigin(tile) +
           Point(std::trunc((right - left) * tile.width / 2), std::trunc((right + left + 1) * tile.height / 2));
}

Point spaceMapToCell(Point place, Size tile) {
    const Point offset = place - spaceGridOrigin(tile);
    const float up = offset.y / std::trunc(tile.height / 2) - 2 * kBorder;
    const float across = offset.x / std::trunc(tile.width / 2);
    return {kLastGridCell - saturated<int16_t>((up - across) / 2),
            kLastGridCell - saturated<int16_t>((up + across) / 2)};
}

Point clampedToSpaceGrid(Point cell) {
    return {std::clamp<float>(cell.x, 0, kLastGridCell), std::clamp<float>(cell.y, 0, kLastGridCell)};
}
