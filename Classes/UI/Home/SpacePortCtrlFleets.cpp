/*
 * Keeps the fleets on the space port's map: builds their sprites from the fleet records, lets one
 * be picked with a tap and moved, and applies the server's answers to them. The sprites are listed
 * in teams and are children of the map as well, so both places must be cleared together. A tap
 * goes through pickTeam, which names the event, to ProcessSpaceEvent, which decides between
 * selectTeam, moveTeam and endTeamSelection. selectTeam and endTeamSelection set currentTeam and
 * teamMenuState as a pair.
 */
#include <numbers>

#include "Common/QylUtils.h"
#include "Ctrl/GalaxyMapCtrl.h"
#include "Ctrl/PlayerInfoCtrl.h"
#include "Net/NetCtrl.h"
#include "UI/Battle/ShipTeam.h"
#include "UI/Battle/SpaceGrid.h"
#include "UI/Home/QenBuild.h"
#include "UI/Home/SpacePortCtrl.h"
#include "UI/Home/SpacePortFleetMenu.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

constexpr int kTeamOrder = 10, kArrowOrder = 9999;
constexpr Point kArrowAnchor{0.8f, 0.5f};
constexpr float kFlightTime = 0.5f, kFlightEasing = 2;

}  // namespace

void SpacePortCtrl::observeFleets() {
    observeRecords(this, &SpacePortCtrl::handleDismissShipteam, &SpacePortCtrl::handelShipTeamDirectoryChanged,
                   &SpacePortCtrl::onResqEditFleet);
    observeMessage(MSG_LOCAL_SHIPTEAM_CHANGED, this, &SpacePortCtrl::onHandelGalaxyShipChanged);
}

ShipTeam* SpacePortCtrl::getTeamByID(int fleetId) const {
    const auto found = std::ranges::find_if(teams, [&](const ShipTeam* team) { return team->fleetId() == fleetId; });
    return found == teams.end() ? nullptr : found->get();
}

void SpacePortCtrl::initGalaxyShip() {
    // The ID is taken before clearGalaxyShip resets currentTeam. Afterwards the selection is found
    // again among the new sprites by this ID.
    const int currentId = currentTeam ? currentTeam->fleetId() : kNoFleet;
    clearGalaxyShip();
    for (const auto& [id, fleet] : playerState().GetShipInfoCtrl().GetGlaxyShipInfo()) {
        if (fleet.side != FleetSide::Own && fleet.side != FleetSide::Holder) continue;
        ShipTeam* team = ShipTeam::createWithData(fleet);
        if (!team) continue;
        team->setPosition(convertBuildingPosToMap({fleet.x, fleet.y}));
        teams.emplace_back(team);
        getMap()->addChild(team, kTeamOrder);
    }
    if (currentId == kNoFleet) return;
    currentTeam = getTeamByID(currentId);
    // The selected fleet is no longer among the records, so the menu that belongs to it has to
    // close too.
    if (!currentTeam) return endTeamSelection();
    if (currentTeam->isOwn()) currentTeam->stateMove();
}

// Leaves the menu and teamMenuState alone, so that initGalaxyShip can carry an open selection over
// to the new sprites.
void SpacePortCtrl::clearGalaxyShip() {
    currentTeam = nullptr;
    // The exchange empties teams before the first sprite is removed, so the loop runs over a list
    // that nothing else can reach.
    for (const auto& team : std::exchange(teams, {})) team->removeFromParent();
}

void SpacePortCtrl::showTeamMenu(const ShipTeam* team) { SpacePortFleetMenu::show(team); }

void SpacePortCtrl::hideTeamMenu() { SpacePortFleetMenu::hide(); }

void SpacePortCtrl::pickTeam(const Touch& touch) {
    const auto& visit = galaxyMap().visit;
    if (playerState().GetFightInfoCtrl().isSpaceFighting() || isMoved() || buildingDragged) return;
    // Relies on the order of the values in GalaxyRelation: while visiting, Home and those below it
    // allow no picking.
    if (visit.visiting && visit.relation <= GalaxyRelation::Home) return;

    const auto found = std::ranges::find_if(teams, [&](const ShipTeam* team) { return team->touchInFrameRect(touch); });
    ShipTeam* hit = found == teams.end() ? nullptr : found->get();
    if (hit && selectedBuilding) {
        // With a building selected, a tap on another player's fleet picks nothing, while one on an
        // own fleet takes the selection over from the building.
        if (!hit->isOwn()) return endTeamSelection();
        unselectBuilding();
    }

    if (!currentTeam) {
        if (hit) ProcessSpaceEvent(SPACE_EVENT_TAP_TEAM, hit, touch);
    } else if (hit) {
        ProcessSpaceEvent(hit == currentTeam.get() ? SPACE_EVENT_TAP_CURRENT : SPACE_EVENT_TAP_OTHER_TEAM, hit, touch);
    } else {
        ProcessSpaceEvent(emptyTapWhileIdle ? SPACE_EVENT_TAP_GROUND : SPACE_EVENT_TAP_ELSEWHERE, nullptr, touch);
    }
}

void SpacePortCtrl::ProcessSpaceEvent(SpacePortEvent event, ShipTeam* team, const Touch& touch) {
    // The event that selects depends on the menu. With fleet 7 selected, a tap on fleet 9 arrives
    // as SPACE_EVENT_TAP_OTHER_TEAM and switches to 9, while a second tap on 7 matches neither
    // branch that returns and ends the selection.
    if (event == (teamMenuState == TeamMenu::Open ? SPACE_EVENT_TAP_OTHER_TEAM : SPACE_EVENT_TAP_TEAM)) {
        return selectTeam(team);
    }
    if (teamMenuState == TeamMenu::Closed || event == SPACE_EVENT_TAP_TEAM) return;
    if (event == SPACE_EVENT_TAP_GROUND && currentTeam && currentTeam->isOwn()) {
        // The move has to come before endTeamSelection, which resets currentTeam.
        moveTeam(*currentTeam, clampedToSpaceGrid(convertMapPosToBuilding(getMap()->toLocal(touch))));
    }
    endTeamSelection();
}

void SpacePortCtrl::selectTeam(ShipTeam* team) {
    if (!team) return;
    // The old fleet's move state is ended directly, not through endTeamSelection, because the menu
    // stays open for the new one.
    if (currentTeam) currentTeam->moveEnd();
    currentTeam = team;
    if (team->isOwn()) team->stateMove();
    teamMenuState = TeamMenu::Open;
    showTeamMenu(team);
}

void SpacePortCtrl::endTeamSelection() {
    hideTeamMenu();
    if (currentTeam) currentTeam->moveEnd();
    currentTeam = nullptr;
    teamMenuState = TeamMenu::Closed;
}

// Moves the fleet's record and sprite at once, without waiting for an answer. The sprite stays
// hidden at its target while an arrow flies there from the old place.
void SpacePortCtrl::moveTeam(ShipTeam& team, Point cell) {
    const int fleetId = team.fleetId();
    // The record holds int8_t, so a cell must lie within -128 to 127.
    team.record.x = static_cast<int8_t>(cell.x);
    team.record.y = static_cast<int8_t>(cell.y);
    net().get_MSG_REQUEST_MOVESHIPTEAM(fleetId, team.record.x, team.record.y);

    const Point from = team.position(), to = convertBuildingPosToMap(cell);
    team.setPosition(to);
    team.setVisible(false);

    using namespace actions;
    Sprite* moveArrow = QylUtils::createSprite("shipmove.png");
    moveArrow->setAnchor(kArrowAnchor);
    // An offset of (40, 0) gives a rotation of 0, and one of (0, 40) gives atan2 = pi/2 and so -90
    // degrees.
    moveArrow->setRotation(-std::atan2(to.y - from.y, to.x - from.x) * 180 / std::numbers::pi_v<float>);
    moveArrow->setPosition(from);
    // The fleet's sprite may be replaced or gone by the time the arrow lands.
    moveArrow->runAction(sequence(easeOut(moveTo(kFlightTime, to), kFlightEasing),
                                  call(this, [this, fleetId] { flashMoveEnd(fleetId); }), removeSelf()));
    getMap()->addChild(moveArrow, kArrowOrder);
}

void SpacePortCtrl::flashMoveEnd(int fleetId) {
    if (ShipTeam* team = getTeamByID(fleetId)) team->setVisible(true);
}

void SpacePortCtrl::handleDismissShipteam(const MSG_RESP_DELSHIPTEAMBROADCAST& notice) {
    ShipTeam* team = getTeamByID(notice.fleetId);
    if (!team) return;
    // Must come before the fleet is removed, since ending the selection still calls moveEnd on it.
    if (team == currentTeam.get()) endTeamSelection();
    team->removeFromParent();
    std::erase_if(teams, [&](const ShipTeam* each) { return each == team; });
}

void SpacePortCtrl::handelShipTeamDirectoryChanged(const MSG_RESP_DIRECTIONSHIPTEAM& answer) {
    if (ShipTeam* team = getTeamByID(answer.fleetId)) team->updateDirection(answer.facing);
}

void SpacePortCtrl::onResqEditFleet(const MSG_RESP_EDITSHIPTEAM& answer) {
    ShipTeam* team = getTeamByID(answer.fleet.fleetId);
    if (!team) return;
    // Takes over the ships alone. The place and facing in the record stay as they are.
    team->record.ships = answer.fleet.ships;
    team->updateTeamNum();
}
