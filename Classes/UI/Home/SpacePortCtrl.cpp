/*
 * Shows the space port on a tile map and keeps its buildings on the cells of a square grid.
 * onEnter() loads the map first, because placing buildings needs its tile size, and then registers
 * for messages; onExit() takes the map down again. Drags and searches for a free cell go through
 * putOnCell(), which moves the building and has hitTest() mark it as covered or not, so that a
 * search really moves the building from cell to cell. On a visited resource planet a timer also
 * counts down to the next change between truce and fight.
 */
#include "UI/Home/SpacePortCtrl.h"

#include "App/MainViewCtrl.h"
#include "Common/QylUtils.h"
#include "Ctrl/Arithmetic.h"
#include "Ctrl/GalaxyMapCtrl.h"
#include "Ctrl/PlayerInfoCtrl.h"
#include "Net/NetCtrl.h"
#include "UI/Battle/BattleMap.h"
#include "UI/Battle/SpaceGrid.h"
#include "UI/Home/QenBuild.h"
#include "UI/MainUI/MainUICtrl.h"
#include "engine/render/View.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TileMap.h"

using namespace engine;

namespace {

constexpr float kSmallestScale = 0.5f, kLargestScale = 1.5f;
constexpr int kMiddleCell = kFleetGridSide / 2;
constexpr int kRangeOrder = -1;
/// The cells that the space station takes, counted from its own, edges included.
constexpr Rect kStationBlock{-2, -3, 5, 5};
constexpr int kNobody = -1;

// Tells whether a standing building takes the cell. A station on cell (10, 10) takes columns 8 to
// 13 and rows 7 to 12; other kinds take just their own cell.
bool occupies(const QenBuild::Record& building, Point cell) {
    const Point offset = cell - Point(int{building.x}, int{building.y});
    return building.kind == BuildingKind::SpaceStation ? kStationBlock.contains(offset) : offset == Point();
}

/// The nearest cell on which a building of that kind may stand.
Point allowedCell(Point cell, BuildingKind kind) {
    cell = clampedToSpaceGrid(cell);
    if (kind != BuildingKind::SpaceStation) return cell;
    // A station has to keep off the first column and the last row, so one asked for at column 0 of
    // the last row goes to column 1 of the row before.
    return {std::max(cell.x, 1.0f), std::min<float>(cell.y, kLastGridCell - 1)};
}

bool isVisitingResourcePlanet() {
    return galaxyMap().visit.visiting && galaxyMap().visit.kind == GalaxyKind::ResourcePlanet;
}

void showBattle() {
    BattleMap::setBattleType(BattleType::Galaxy);
    MainViewCtrl::shareMainViewCtrl()->showMainView(MAINVIEW_BattleMap);
}

}  // namespace

SpacePortCtrl::SpacePortCtrl() : rangeNode(make<Node>()) { rangeNode->setVisible(false); }

void SpacePortCtrl::onEnter() {
    BuildingScene::onEnter();
    showMap();
    // A resource planet's buildings come with its own list.
    if (!isVisitingResourcePlanet()) initBuildInfo();
    initGalaxyShip();

    observeFleets();
    observeRecords(this, &SpacePortCtrl::onRecvFightBeginMsg, &SpacePortCtrl::handleFightFlag);
    if (isVisitingResourcePlanet() && !galaxyMap().visit.fighting) {
        // The answer to the request below starts the peace countdown, so its observer is
        // registered first.
        observeRecords(this, &SpacePortCtrl::onRevUserinfo);
        net().get_MSG_REQUEST_USERINFO(kNobody, galaxyMap().visit.galaxyId, kNobody, kNobody, "");
    }
}

void SpacePortCtrl::showMap() {
    tileMap = loadSpaceMap();
    initMap(tileMap);
    initMapWithMaxMinScale(kSmallestScale, kLargestScale);
    tileMap->addChild(rangeNode, kRangeOrder);
    tileWidth = static_cast<int>(tileMap->tileSize().width);
    tileHeight = static_cast<int>(tileMap->tileSize().height);
    gridOrigin = spaceGridOrigin(tileSize());

    const Size window = view().designSize();
    tileMap->setScale(1);
    tileMap->setPosition(window.center() - tileMap->contentSize().center());

    background = QylUtils::createSprite("galaxy_bg.png");
    background->setScale(window.width / background->contentSize().width);
    background->setPosition(window.center());
    addChild(background, 0);
}

void SpacePortCtrl::onExit() {
    endTeamSelection();
    clearGalaxyShip();
    stopCountDownPeaceTime();
    BuildingScene::onExit();
    // The range node belongs to the scene and is hung into a new map on each entry, so it has to
    // leave the old map first.
    rangeNode->removeFromParent();
    removeChild(tileMap);
    removeChild(background);
}

Point SpacePortCtrl::convertBuildingPosToMap(Point cell) const { return spaceCellToMap(cell, tileSize()); }

Point SpacePortCtrl::convertMapPosToBuilding(Point point) const { return spaceMapToCell(point, tileSize()); }

void SpacePortCtrl::initBuildInfo() {
    if (Node* apron = tileMap->layer("apronlayer")) apron->setVisible(!isVisitingResourcePlanet());
    removeAllBuildings();
    for (QenBuild::Record& record : entriesOf(playerState().getPlayerBuildInfo())) {
        if (buildingClassOf(record.kind) != BuildingClass::SpacePort) continue;
        // This corrects the record itself, because occupies() reads the cell from there. Each
        // coordinate is handled alone: one that is too large becomes the middle, and the other
        // stays.
        if (record.x > kLastGridCell) record.x = kMiddleCell;
        if (record.y > kLastGridCell) record.y = kMiddleCell;
        Point place = convertBuildingPosToMap({int{record.x}, int{record.y}});
        // The middle of a block with even sides is a corner of its cell.
        if (record.kind == BuildingKind::SpaceStation) place += Point(tileWidth / 2, 0);
        addStandingBuilding(place, record);
    }
}

void SpacePortCtrl::hitTest(QenBuild* building, bool withSound) {
    if (!building) return;
    const Point cell = convertMapPosToBuilding(building->position());
    const bool covered = std::ranges::any_of(buildings, [&](const QenBuild* other) {
        // The building itself is left out, since its own record may hold the very cell it stands
        // on. Buildings without a record are yet to be placed and cover nothing.
        return other != building && other->record() && occupies(*other->record(), cell);
    });
    building->setIsCovered(covered, withSound);
}

void SpacePortCtrl::putOnCell(QenBuild& building, Point cell, bool withSound) {
    building.gridX = static_cast<int>(cell.x);
    building.gridY = static_cast<int>(cell.y);
    building.setPosition(convertBuildingPosToMap(cell));
    // Comes after the move, because hitTest() works from the building's position.
    hitTest(&building, withSound);
}

bool SpacePortCtrl::isPositionValid(Point cell, QenBuild* building) {
    // A cell that clamping would change is off the grid, and then the building isn't moved at all.
    if (!building || cell != clampedToSpaceGrid(cell)) return false;
    putOnCell(*building, cell, false);
    return !building->getIsCovered();
}

Point SpacePortCtrl::findFreePositionFromMap(QenBuild* building) {
    if (!building) return gridOrigin;
    // From the middle to the bottom corner, and then towards the top one.
    for (const int step : {1, -1}) {
        const int end = step > 0 ? kFleetGridSide : 0;
        for (int column = kMiddleCell; column != end; column += step) {
            for (int row = kMiddleCell; row != end; row += step) {
                // The first cell that passes ends the search, with the building already standing
                // there. A station's cells are pulled in from the edge, so the same one may be
                // tried twice.
                if (isPositionValid(allowedCell({column, row}, building->kind()), building))
                    return building->position();
            }
        }
    }
    return convertBuildingPosToMap({kMiddleCell, kMiddleCell});
}

Point SpacePortCtrl::findAutoAddedPositionFromMap(QenBuild* building) {
    if (!building) return gridOrigin;
    std::vector<Point> steps{{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    // With two earlier cells known, the new building continues their line: (12, 12) and then (13,
    // 12) lead to (14, 12). Clamping makes any gap a single step, so a jump of (5, -2) becomes (1,
    // -1). Without an earlier cell the four neighbours are tried in turn.
    if (previousCreatedCell != kNoCell) {
        const Point line = lastCreatedCell - previousCreatedCell;
        steps = {Point(std::clamp(line.x, -1.0f, 1.0f), std::clamp(line.y, -1.0f, 1.0f))};
    }
    for (const Point step : steps) {
        if (isPositionValid(lastCreatedCell + step, building)) return building->position();
    }
    // The tries may have moved the building, so both its cell and its position are set to those of
    // the one created last.
    building->gridX = static_cast<int>(lastCreatedCell.x);
    building->gridY = static_cast<int>(lastCreatedCell.y);
    building->setPosition(lastCreatedPosition);
    return lastCreatedPosition;
}

void SpacePortCtrl::afterRespCreatebuild(const MSG_RESP_CREATEBUILD& answer) {
    const auto kind = static_cast<BuildingKind>(answer.kind);
    const BuildInfoCtrl& colony = playerState().GetBulidInfoCtrl();
    // The list holds the answered building already, and those still being built.
    if (answer.level != -1 || colony.getAllBuildingNumberByID(kind) >= colony.getBuildLimitByID(kind)) return;
    if (QenBuild* started = getBuildByIndexID(answer.index)) {
        started->moveEnd();
        started->hideBgArrow();
    }
    // The selection and the state are reset before AddBuilding(), so that the next building starts
    // from an idle scene.
    selectedBuilding = nullptr;
    sceneState = SCENE_IDLE;
    MainUICtrl::shareMainUICtrl()->hideBuildingButtons();
    AddBuilding(kind, true);
}

void SpacePortCtrl::onTouchesMoved(Touches touches) {
    QenBuild* building = selectedBuilding;
    // Without an armed drag of a selected building, the movement is left to the base class.
    if (!buildingDragArmed || !building || touches.empty()) return BuildingScene::onTouchesMoved(touches);
    const Point cell = allowedCell(convertMapPosToBuilding(tileMap->toLocal(*touches.front())), building->kind());
    // Movement within one cell changes nothing, so the cover test runs only when the cell changes.
    if (cell != Point(building->gridX, building->gridY)) putOnCell(*building, cell, true);
    noteBuildingDrag(*touches.front());
}

void SpacePortCtrl::onTouchesEnded(Touches touches) {
    BuildingScene::onTouchesEnded(touches);
    // Should the base class's handling have led out of the scene, onExit() has already removed the
    // map to pick on.
    if (isRunning() && !touches.empty()) pickTeam(*touches.front());
}

void SpacePortCtrl::onRecvFightBeginMsg(const MSG_FIGHTGALAXYBEGIN& fight) {
    const GalaxyAddress shown = galaxyMap().shownGalaxy();
    // The notice may concern another galaxy, and only a fight in the one being shown switches to
    // the battle.
    if (fight.mapBlock != shown.mapBlock || fight.galaxyId != shown.galaxyId) return;
    showBattle();
    net().sendMsgWithMsgId(MSG_REQUEST_GALAXY::kId);
}

void SpacePortCtrl::handleFightFlag(const MSG_RESP_SPACEINFO& space) {
    if (space.state == MSG_RESP_SPACEINFO::kFighting) showBattle();
}

void SpacePortCtrl::onRevUserinfo(const MSG_RESP_USERINFO& planet) {
    // The visit may have moved on to another kind of place before the answer arrived.
    if (galaxyMap().visit.kind != GalaxyKind::ResourcePlanet) return;
    const int seconds = planet.peaceSeconds;
    // The sign tells what is running and the size how long it still lasts: 300 is a truce with 300
    // seconds left, -300 a fight with as many, and 0 is neither.
    peaceState = seconds > 0 ? FightFlag::Truce : seconds < 0 ? FightFlag::Fight : FightFlag::None;
    startCountDownPeaceTime(seconds);
}

void SpacePortCtrl::startCountDownPeaceTime(int seconds) {
    stopCountDownPeaceTime();
    // Widened before std::abs(), because the lowest int has no positive counterpart of its own
    // width.
    peaceSeconds = saturated(std::abs(int64_t{seconds}));
    if (peaceSeconds > 0) schedule(&SpacePortCtrl::updatePeaceTimeDisp, 1);
}

void SpacePortCtrl::updatePeaceTimeDisp(float) {
    // Set to 3, the count passes 2 and 1, and the state flips on the third tick.
    if (--peaceSeconds > 0) return;
    stopCountDownPeaceTime();
    if (peaceState != FightFlag::None)
        peaceState = peaceState == FightFlag::Fight ? FightFlag::Truce : FightFlag::Fight;
    MainUICtrl::shareMainUICtrl()->hideBuildingButtons();
    galaxyMap().visit.fightFlag = peaceState;
}
