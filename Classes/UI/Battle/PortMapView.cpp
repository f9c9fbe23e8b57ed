/*
 * Shows a space map in a box that can be dragged, and stands fleets and buildings on it. The map
 * and its tile size are loaded in init, which has to come before anything is placed. Each node
 * that is added becomes a child of the map and is also kept in a list for its kind, so that one
 * kind can be cleared without the others. The player's fleets stand on places_, which must be set
 * before setOwnerShip. The backdrop belongs to the view itself and lives from onEnter to onExit.
 */
#include "UI/Battle/PortMapView.h"

#include <algorithm>

#include "Common/QylUtils.h"
#include "Ctrl/PlayerInfoCtrl.h"
#include "UI/Battle/ShipTeam.h"
#include "UI/Battle/SpaceGrid.h"
#include "UI/Home/QenBuild.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScissorScope.h"
#include "engine/render/Transform.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TileMap.h"

using namespace engine;

namespace {

constexpr int kMiddleCell = kFleetGridSide / 2;
constexpr uint8_t kFaintBuilding = 128;

/// A building that keeps its own copy of the record it is drawn from, for as long as it lives.
class PortBuilding : public QenBuild {
public:
    // The base is constructed before own_, so it gets just the kind and level at first. The data
    // is then set to the member and not to the argument, which may be gone once the call that made
    // the building returns.
    explicit PortBuilding(const Record& record) : QenBuild(record.kind, int{record.level}), own_(record) {
        setData(&own_);
    }

private:
    Record own_;
};

}  // namespace

bool PortMapView::init() {
    if (!DragView::init()) return false;
    map_ = loadSpaceMap();
    if (Node* apron = map_->layer("apronlayer")) apron->setVisible(false);
    initMap(map_);
    // The largest and smallest scale are equal, which leaves no range to zoom in.
    initMapWithMaxMinScale(1, 1);
    tileWidth_ = static_cast<int>(map_->tileSize().width);
    tileHeight_ = static_cast<int>(map_->tileSize().height);
    centreMap();
    setTouchMode(TouchMode::Targeted);
    return true;
}

void PortMapView::centreMap() {
    // Puts the map's middle on the box's middle: a map 1000 wide in a box 400 wide goes to x = 200
    // - 500 = -300.
    map_->setPosition(box().center() - map_->contentSize().center());
    reFrushEnvironment();
}

// The larger of the two ratios covers the box both ways. A picture of 800 by 400 in a box of 400
// by 300 has ratios 0.5 and 0.75; at 0.75 it is 600 by 300, while 0.5 would leave 100 of the
// height bare. A picture without a size is skipped, as it would mean dividing by zero.
void PortMapView::fitBackground() {
    const Size picture = background_->contentSize();
    if (picture.isEmpty()) return;
    // As wide as the box, as the port's own view has it, unless that leaves its top or bottom bare.
    background_->setScale(std::max(box().width / picture.width, box().height / picture.height));
    background_->setPosition(box().center());
}

void PortMapView::setContentSize(Size size) {
    DragView::setContentSize(size);
    // The size may be set before init has loaded the map or onEnter has made the backdrop, so each
    // is adjusted only if it exists.
    if (map_) centreMap();
    if (background_) fitBackground();
}

void PortMapView::onEnter() {
    DragView::onEnter();
    if (background_) return;
    background_ = QylUtils::createSprite("galaxy_bg.png");
    fitBackground();
    addChild(background_, 0);
}

void PortMapView::onExit() {
    removeChild(background_);
    background_ = nullptr;
    DragView::onExit();
}

bool PortMapView::onTouchBegan(Touch& touch) {
    // The touch is converted to the view's own coordinates, so the box to test starts at the
    // origin. Parts of the map that stick out of the box take no touches.
    if (!isVisible() || !areAncestorsVisible() || !Rect({}, box()).contains(toLocal(touch))) return false;
    return DragView::onTouchBegan(touch);
}

void PortMapView::drawTree() {
    // The clip lasts as long as this object, so it must stay in scope while the base draws the
    // children.
    const ScissorScope clip(boxAround(renderer().matrix(), Rect({}, box())));
    DragView::drawTree();
}

Point PortMapView::convertGridToRhombus(Point cell) const {
    return spaceCellToMap(cell, Size(static_cast<float>(tileWidth_), static_cast<float>(tileHeight_)));
}

void PortMapView::addNpcShip(const MSG_RESP_GALAXYSHIP_TEMP& fleet) {
    ShipTeam* team = ShipTeam::createWithData(fleet);
    if (!team) return;
    team->setPosition(convertGridToRhombus(Point(fleet.x, fleet.y)));
    npcShips_.emplace_back(team);
    map_->addChild(team);
}

void PortMapView::addBuilding(const MSG_RESP_BUILDINFO_TEMP& record) {
    MSG_RESP_BUILDINFO_TEMP copy = record;
    // Each coordinate is replaced on its own: with x beyond the grid and y on it, the building
    // stands in the middle column of its own row.
    if (copy.x > kLastGridCell) copy.x = kMiddleCell;
    if (copy.y > kLastGridCell) copy.y = kMiddleCell;
    const Point place = convertGridToRhombus(Point(copy.x, copy.y));
    QenBuild* building = create<PortBuilding>(copy);
    building->setPosition(place);
    building->setAnchor({0, 0});
    building->getBuildingSprite()->setOpacity(kFaintBuilding);
    buildings_.emplace_back(building);
    // A larger y gives a smaller order. The order is worked out before the space station is
    // shifted below, so the shift does not affect it.
    map_->addChild(building, static_cast<int>(QenBuild::kMovingOrder - building->getBuildingBGPosition().y));
    if (copy.kind == BuildingKind::SpaceStation) building->setPosition(place + Point(0, tileHeight_ / 2));
}

void PortMapView::setOwnerShip(const std::vector<int>& fleetIds) {
    // Returns before the clearing, so the fleets already shown stay when there are no places.
    if (places_.empty()) return;
    clearOwnerShip();
    for (const int fleetId : fleetIds) {
        // The number of fleets shown is also the index of the next free place. A fleet that is
        // skipped therefore leaves no gap: if the second of three is gone, the third stands on
        // places_[1].
        if (ownShips_.size() == places_.size()) break;
        const MSG_RESP_GALAXYSHIP_TEMP* fleet = playerState().GetShipInfoCtrl().GetOwnerTeamInfo(fleetId);
        if (!fleet) continue;
        // The side is changed on a copy, so the player's own record stays as it is.
        MSG_RESP_GALAXYSHIP_TEMP own = *fleet;
        own.side = FleetSide::Own;
        ShipTeam* team = ShipTeam::createWithData(own);
        if (!team) continue;
        team->setPosition(places_[ownShips_.size()]);
        ownShips_.emplace_back(team);
        map_->addChild(team);
    }
}

void PortMapView::gotoOwnerShipTeam(int fleetId) {
    const auto found =
        std::ranges::find_if(ownShips_, [&](const ShipTeam* team) { return team->fleetId() == fleetId; });
    if (found == ownShips_.end()) return;
    const Point place = (*found)->position() * map_->scale();
    // The map has to move against the fleet's place, less half the box: a fleet at x = 900 in a
    // box 400 wide needs -(900 - 200) = -700. The place is scaled first, because the box is not
    // measured in the map's units.
    gotoPosition(-static_cast<int>(place.x - box().width / 2), -static_cast<int>(place.y - box().height / 2));
}

void PortMapView::clearBuild() {
    // The list is emptied before the first node is removed. The loop walks the old list, whose
    // references keep the nodes alive until it ends.
    for (const auto& building : std::exchange(buildings_, {})) building->removeFromParent();
}

void PortMapView::clearNpcShip() {
    for (const auto& team : std::exchange(npcShips_, {})) team->removeFromParent();
}

void PortMapView::clearOwnerShip() {
    for (const auto& team : std::exchange(ownShips_, {})) team->removeFromParent();
}
