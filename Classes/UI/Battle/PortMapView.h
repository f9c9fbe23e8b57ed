#pragma once

#include <vector>

#include "Common/Widgets/DragView.h"
#include "Net/Records/Buildings.h"
#include "Net/Records/Fleets.h"

namespace engine {
class Sprite;
class TileMap;
}  // namespace engine

class QenBuild;
class ShipTeam;

/// A galaxy's space port in small, inside a dialog: its tiles over the galaxy's backdrop, with the fleets and
/// buildings that the dialog has it show, and the player's chosen fleets on places of their own. It is dragged
/// but not zoomed. Its box is its content size: it draws and takes touches only there, and a fleet that it
/// scrolls to stands in its middle.
class PortMapView : public DragView {
public:
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void setContentSize(engine::Size size) override;
    bool onTouchBegan(engine::Touch& touch) override;

    /// Shows these of the player's fleets, in this order, one to a place, and those beyond the places not at
    /// all. A fleet that the player no longer has takes no place. Without places nothing changes.
    void setOwnerShip(const std::vector<int>& fleetIds);
    /// Scrolls the map so that this own fleet stands in the middle of the box, if it is shown.
    void gotoOwnerShipTeam(int fleetId);

    void clearBuild();
    void clearNpcShip();
    void clearOwnerShip();

    /// From a cell of the grid to the map, for this map's tiles.
    engine::Point convertGridToRhombus(engine::Point cell) const;

    const std::vector<engine::Ref<ShipTeam>>& npcShips() const { return npcShips_; }
    const std::vector<engine::Ref<ShipTeam>>& ownShips() const { return ownShips_; }
    const std::vector<engine::Ref<QenBuild>>& buildings() const { return buildings_; }
    engine::Sprite* background() const { return background_; }
    engine::TileMap* tileMap() const { return map_; }

protected:
    void drawTree() override;

    /// Stands a fleet that is not the player's on its own cell. Nothing for a hull that the tables lack.
    void addNpcShip(const MSG_RESP_GALAXYSHIP_TEMP& fleet);
    /// Stands a building on its cell, or on the middle one for a place beyond the grid. The view keeps a copy.
    void addBuilding(const MSG_RESP_BUILDINFO_TEMP& record);
    void setPlayerPlaces(std::vector<engine::Point> places) { places_ = std::move(places); }

private:
    engine::Size box() const { return contentSize(); }
    void centreMap();
    void fitBackground();

    std::vector<engine::Ref<ShipTeam>> npcShips_, ownShips_;
    std::vector<engine::Ref<QenBuild>> buildings_;
    engine::Ref<engine::Sprite> background_;
    engine::Ref<engine::TileMap> map_;
    int tileWidth_ = 0, tileHeight_ = 0;
    std::vector<engine::Point> places_;  ///< on the map, for the player's fleets in the order they are chosen
};
