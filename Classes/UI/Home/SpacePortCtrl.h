#pragma once

#include "Net/Records/Galaxy.h"
#include "UI/Home/BuildingScene.h"

namespace engine {
class TileMap;
}

class ShipTeam;
struct MSG_RESP_DELSHIPTEAMBROADCAST;
struct MSG_RESP_DIRECTIONSHIPTEAM;
struct MSG_RESP_EDITSHIPTEAM;
struct MSG_RESP_USERINFO;

enum SpacePortEvent {
    SPACE_EVENT_TAP_TEAM = 1,  ///< while there is no current fleet
    SPACE_EVENT_TAP_CURRENT,
    SPACE_EVENT_TAP_OTHER_TEAM,
    SPACE_EVENT_TAP_GROUND,
    SPACE_EVENT_TAP_ELSEWHERE,  ///< on a building, or while one was selected
};

/// The space port: the planet's space buildings and the fleets stationed there, on the cells of the space grid.
class SpacePortCtrl : public BuildingScene {
public:
    static SpacePortCtrl* sharedSpacePortCtrl() { return &engine::service<SpacePortCtrl>(); }

    SpacePortCtrl();

    engine::Node* getRangeNode() const { return rangeNode; }

    engine::Point convertBuildingPosToMap(engine::Point cell) const override;
    engine::Point convertMapPosToBuilding(engine::Point point) const override;
    /// Only the building's own cell counts, whatever its size.
    void hitTest(QenBuild* building, bool withSound) override;
    /// Puts the building on the cell, unless that is off the grid, and tells whether it is free there.
    bool isPositionValid(engine::Point cell, QenBuild* building);

    /// Counts down to when a visited resource planet's truce begins or ends. The sign is ignored.
    void startCountDownPeaceTime(int seconds);
    void stopCountDownPeaceTime() { unschedule(&SpacePortCtrl::updatePeaceTimeDisp); }

    void onEnter() override;
    void onExit() override;
    void onTouchesMoved(engine::Touches touches) override;
    void onTouchesEnded(engine::Touches touches) override;

    // The fleets, which are in SpacePortCtrlFleets.cpp.

    ShipTeam* getTeamByID(int fleetId) const;
    void initGalaxyShip();
    void clearGalaxyShip();
    void ProcessSpaceEvent(SpacePortEvent event, ShipTeam* team, const engine::Touch& touch);
    /// Closes the fleet menu, and leaves no current fleet.
    void endTeamSelection();
    static void showTeamMenu(const ShipTeam* team);
    static void hideTeamMenu();

private:
    enum class TeamMenu { Closed, Open };

    void initBuildInfo() override;
    engine::Point findFreePositionFromMap(QenBuild* building) override;
    engine::Point findAutoAddedPositionFromMap(QenBuild* building) override;
    void afterRespCreatebuild(const MSG_RESP_CREATEBUILD& answer) override;
    void showMap();
    void putOnCell(QenBuild& building, engine::Point cell, bool withSound);
    engine::Size tileSize() const { return {tileWidth, tileHeight}; }

    void onRecvFightBeginMsg(const MSG_FIGHTGALAXYBEGIN& fight);
    void handleFightFlag(const MSG_RESP_SPACEINFO& space);
    void onRevUserinfo(const MSG_RESP_USERINFO& planet);
    void updatePeaceTimeDisp(float);

    void observeFleets();
    void pickTeam(const engine::Touch& touch);
    void selectTeam(ShipTeam* team);
    void moveTeam(ShipTeam& team, engine::Point cell);
    void flashMoveEnd(int fleetId);
    void handleDismissShipteam(const MSG_RESP_DELSHIPTEAMBROADCAST& notice);
    void handelShipTeamDirectoryChanged(const MSG_RESP_DIRECTIONSHIPTEAM& answer);
    void onResqEditFleet(const MSG_RESP_EDITSHIPTEAM& answer);
    void onHandelGalaxyShipChanged() { initGalaxyShip(); }

    engine::Ref<engine::Node> background, rangeNode;
    engine::Ref<engine::TileMap> tileMap;
    engine::Point gridOrigin;
    int tileWidth = 0, tileHeight = 0;

    engine::Weak<ShipTeam> currentTeam;
    TeamMenu teamMenuState = TeamMenu::Closed;
    std::vector<engine::Ref<ShipTeam>> teams;

    int peaceSeconds = 0;
    FightFlag peaceState = FightFlag::None;
};
