/*
 * Keeps the port in step with the server's answers while the view is on screen, and picks the
 * places for the player's fleets. A building answer clears all that stood there and adds the
 * buildings; a ship answer only adds fleets. Both end by searching the places anew, because a new
 * object may stand on a cell that was free.
 */
#include "UI/Battle/SSpaceportMapView.h"

#include <algorithm>

#include "Net/Messages.h"
#include "UI/Battle/ShipTeam.h"
#include "UI/Battle/SpaceGrid.h"
#include "UI/Home/QenBuild.h"

using namespace engine;

bool SSpaceportMapView::init() {
    if (!PortMapView::init()) return false;
    findPlayerPlaces();
    return true;
}

void SSpaceportMapView::onEnter() {
    PortMapView::onEnter();
    observeRecords(this, &SSpaceportMapView::onRequestBuildInfo, &SSpaceportMapView::onRequestShipInfo);
}

void SSpaceportMapView::onExit() {
    ignoreMessage(this, MSG_RESP_SPACEBUILDINFO::kId);
    ignoreMessage(this, MSG_RESP_SPACESHIPINFO::kId);
    PortMapView::onExit();
}

void SSpaceportMapView::onRequestBuildInfo(const MSG_RESP_SPACEBUILDINFO&,
                                           std::span<const MSG_RESP_BUILDINFO_TEMP> buildings) {
    clearOwnerShip();
    clearNpcShip();
    clearBuild();
    for (const MSG_RESP_BUILDINFO_TEMP& building : buildings) addBuilding(building);
    findPlayerPlaces();
}

void SSpaceportMapView::onRequestShipInfo(const MSG_RESP_SPACESHIPINFO&,
                                          std::span<const MSG_RESP_GALAXYSHIP_TEMP> fleets) {
    for (const MSG_RESP_GALAXYSHIP_TEMP& fleet : fleets) addNpcShip(fleet);
    findPlayerPlaces();
}

// Diagonal by diagonal from the bottom corner, where arrivals are nearest the eye and furthest from the
// station in the middle.
void SSpaceportMapView::findPlayerPlaces() {
    std::vector<Point> places;
    // Distance counts steps from the corner cell: 0 gives (24, 24), 1 gives (24, 23) and then (23,
    // 24). Both loops test the size, so the search ends as soon as kPlayerPlaces are found.
    for (int distance = 0; distance <= 2 * kLastGridCell && places.size() < kPlayerPlaces; ++distance) {
        for (int column = kLastGridCell; column >= kLastGridCell - distance && places.size() < kPlayerPlaces;
             --column) {
            const Point cell(column, 2 * kLastGridCell - distance - column);
            if (cell.y >= 0 && cell.y <= kLastGridCell && !isTaken(cell)) places.push_back(convertGridToRhombus(cell));
        }
    }
    setPlayerPlaces(std::move(places));
}

// Fleets are compared by their exact point on the map, buildings by grid cells. The footprint's
// limit is inclusive: a width of 2 or 3 around column 10 takes columns 9 to 11.
bool SSpaceportMapView::isTaken(Point cell) const {
    const Point place = convertGridToRhombus(cell);
    const auto onIt = [&](const ShipTeam* team) { return team->position() == place; };
    const auto under = [&](const QenBuild* building) {
        const Size footprint = building->getBGSize();
        return std::abs(cell.x - static_cast<float>(building->gridX)) <= footprint.width / 2 &&
               std::abs(cell.y - static_cast<float>(building->gridY)) <= footprint.height / 2;
    };
    return std::ranges::any_of(npcShips(), onIt) || std::ranges::any_of(buildings(), under);
}
