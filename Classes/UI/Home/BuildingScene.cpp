/*
 * Runs a map of buildings on which one at a time can be selected, moved or newly placed. Touches
 * are sorted into events, and processEvent() passes them to a state machine with three states:
 * idle, selected and placing. Its shared state is selectedBuilding and sceneState, which select()
 * sets and finishMove() tidies up after. A building without a record is one the server has not yet
 * confirmed; the lookups and the action bar pass over it. Moves and placements are sent as rounded
 * record coordinates.
 */
#include "UI/Home/BuildingScene.h"

#include <algorithm>

#include "Common/AudioPlayer.h"
#include "Ctrl/GalaxyMapCtrl.h"
#include "Net/Messages.h"
#include "Net/NetCtrl.h"
#include "UI/Home/HomeCtrl.h"
#include "UI/Home/QenBuild.h"
#include "UI/MainUI/MainUICtrl.h"
#include "UI/Task/STaskGuideUI.h"
#include "engine/core/Log.h"
#include "engine/render/View.h"

using namespace engine;

namespace {

constexpr int kScenePriority = -61;
constexpr int kFirstBuildingGuide = 2001;
constexpr float kTapSlop = 10;

using Buildings = std::vector<Ref<QenBuild>>;

MainUICtrl& hud() { return *MainUICtrl::shareMainUICtrl(); }

void play(Sound sound) { AudioPlayer::getInstance()->play(sound); }

// A building still waiting for its record has nothing to show, so the bar is then left as it is.
void showActionBar(const QenBuild& building) {
    if (building.record()) hud().showBuildingButtons(*building.record());
}

// Checks for a record before calling `matches`, so the callers' lambdas need no null test. If
// several buildings match, the first in list order wins.
QenBuild* firstWithRecord(const Buildings& buildings, auto matches) {
    const auto found = std::ranges::find_if(
        buildings, [&](const QenBuild* building) { return building->record() && matches(*building->record()); });
    return found == buildings.end() ? nullptr : found->get();
}

/// The lowest on the map of those that the touch hits.
QenBuild* frontmost(const Buildings& buildings, const Touch& touch, bool (QenBuild::*isHit)(const Touch&) const) {
    QenBuild* pick = nullptr;
    for (QenBuild* building : buildings) {
        // The current pick's y is cut to a whole number before comparing: 99.9 displaces 100.7,
        // but 100.2 does not, and such near ties stay with the earlier building in the list.
        if ((building->*isHit)(touch) && (!pick || building->position().y < std::trunc(pick->position().y)))
            pick = building;
    }
    return pick;
}

// Counting the vertical distance double makes the grounds diamonds, twice as wide as they are
// high: 30 across and 10 up give 30 + 2 * 10 = 50. The limit is the smaller of the summed widths
// and summed heights, times kPlanetUnit. A distance exactly at the limit still counts as overlap.
bool overlap(const QenBuild& a, const QenBuild& b) {
    const Point from = a.getBuildingBGPosition(), to = b.getBuildingBGPosition();
    const int distance = std::abs(int(to.x) - int(from.x)) + 2 * std::abs(int(to.y) - int(from.y));
    const float cells =
        std::min(a.getBGSize().width + b.getBGSize().width, a.getBGSize().height + b.getBGSize().height);
    return distance <= cells * QenBuild::kPlanetUnit;
}

}  // namespace

// Runs again on every onEnter(), so the cells of buildings created during an earlier stay are
// forgotten.
bool BuildingScene::init() {
    DragView::init();
    setTouchPriority(kScenePriority);
    lastCreatedPosition = {};
    lastCreatedCell = previousCreatedCell = kNoCell;
    return true;
}

void BuildingScene::onEnter() {
    init();
    DragView::onEnter();
    selectedBuilding = nullptr;
    buildingDragArmed = namesShownWhileDragging = false;
    pendingAutoAddType.reset();
    observeAnswers();
}

void BuildingScene::onExit() {
    // Observation ends before the buildings go, so that no answer is handled by a scene that is
    // being emptied.
    ignoreAllMessages(this);
    unscheduleUpdate();
    removeAllBuildings();
    DragView::onExit();
}

QenBuild* BuildingScene::getBuildByBuildID(BuildingKind kind) const {
    return firstWithRecord(buildings, [=](const auto& record) { return record.kind == kind; });
}

QenBuild* BuildingScene::getBuildByIndexID(int index) const {
    return firstWithRecord(buildings, [=](const auto& record) { return record.index == index; });
}

QenBuild* BuildingScene::getBuildInfo(BuildingKind kind, int index) const {
    return firstWithRecord(buildings, [=](const auto& record) { return record.kind == kind && record.index == index; });
}

void BuildingScene::focusBuilding(BuildingKind kind) {
    if (const QenBuild* building = getBuildByBuildID(kind)) centerOn(*building);
}

void BuildingScene::centerOn(const QenBuild& building) {
    // Solves corner + position * scale = centre of the view. With the centre at (480, 320), a
    // scale of 2 and a building at (200, 100), the map goes to (80, 120).
    const Point corner = view().designSize().center() - building.position() * getMap()->scale();
    gotoPosition(int(corner.x), int(corner.y));
}

// Does nothing while the scene is not running or has no map. Otherwise the building is offered at
// a place of the subclass's choosing and becomes the selection.
void BuildingScene::AddBuilding(BuildingKind kind, bool automatic) {
    if (!isRunning() || !getMap()) return;
    play(Sound::SelectBuildingCard);
    QenBuild* building = QenBuild::createBuilding(kind);
    getMap()->addChild(building);
    if (STaskGuideUI* guide = STaskGuideUI::getInstance(); guide->getTaskID() == kFirstBuildingGuide)
        guide->showDelay(0);

    // Both finders move the node, so centring on it and testing for overlap must come afterwards.
    automatic ? findAutoAddedPositionFromMap(building) : findFreePositionFromMap(building);
    centerOn(*building);
    building->stateCreate();
    buildings.emplace_back(building);
    hitTest(building, false);
    // Starts the placing state. If another new building was still being placed, this event removes
    // it.
    processEvent(BUILDING_EVENT_ADDED, building);
}

QenBuild* BuildingScene::addStandingBuilding(Point position, MSG_RESP_BUILDINFO_TEMP& record) {
    QenBuild* building = QenBuild::createWithData(position, &record);
    if (record.remainingSeconds > 0) building->upgrade();
    // The order falls as y rises, so a building lower on the map gets the higher one: y = 100 ends
    // up 200 above y = 300.
    getMap()->addChild(building, int(QenBuild::kMovingOrder - position.y));
    return buildings.emplace_back(building);
}

void BuildingScene::removeBuilding(QenBuild* building) {
    // The list still holds its reference while the node leaves the map. After the erase, a caller
    // must not count on the pointer any more.
    building->removeFromParent();
    std::erase(buildings, building);
}

void BuildingScene::removeAllBuildings() {
    selectedBuilding = nullptr;
    sceneState = SCENE_IDLE;
    buildingDragArmed = false;
    // The list is emptied before the first node is removed, so code that runs during a removal
    // finds no half-cleared list.
    for (QenBuild* building : std::exchange(buildings, {})) building->removeFromParent();
}

void BuildingScene::clearCoveredBuilding() {
    for (QenBuild* building : buildings) {
        if (building->getIsCovered()) building->setIsCovered(false, false);
    }
}

void BuildingScene::showBuildingBg(bool show) {
    for (QenBuild* building : buildings) building->showBg(show);
}

void BuildingScene::showBuildingName(bool show) {
    for (QenBuild* building : buildings) building->showName(show);
}

// Marks only this building, not those it overlaps. It has to skip itself, since its distance to
// itself is 0 and would always count as overlap.
void BuildingScene::hitTest(QenBuild* building, bool withSound) {
    const auto isInTheWay = [&](const QenBuild* other) { return other != building && overlap(*building, *other); };
    building->setIsCovered(std::ranges::any_of(buildings, isInTheWay), withSound);
}

void BuildingScene::onTouchesBegan(Touches touches) {
    DragView::onTouchesBegan(touches);
    if (touches.empty()) return;
    const Touch& touch = *touches[0];
    touchDownPoint = touch.location();
    buildingTapped = buildingDragged = emptyTapWhileIdle = false;

    const QenBuild* selected = selectedBuilding;
    const bool isFixed = selected && selected->record() && selected->kind() == BuildingKind::SpaceStation;
    // Once its place has been sent, a new building stays there until the server has answered for it.
    const bool awaitsAnswer = selected && !selected->record() && sceneState != SCENE_PLACING;
    // A drag moves a building only if it starts on the frame of the one already selected, and not
    // while visiting. The space station can be selected but stays where it is.
    buildingDragArmed =
        selected && !isFixed && !awaitsAnswer && selected->touchInFrameRect(touch) && !galaxyMap().visit.visiting;
    if (!buildingDragArmed) return;
    // Kept in the building's own space, so that a drag can hold it by the point that was touched
    // instead of pulling its origin there.
    dragOffset = selected->toLocal(touch);
    play(Sound::LiftBuilding);
}

void BuildingScene::onTouchesMoved(Touches touches) {
    DragView::onTouchesMoved(touches);
    // isMoved() is tested first, so the flag is set, and the names are shown, just once per drag.
    if (isMoved() && !std::exchange(namesShownWhileDragging, true)) showBuildingName(true);
}

void BuildingScene::noteBuildingDrag(const Touch& touch) {
    const Point way = touch.location() - touchDownPoint;
    // The flag sticks until the next touch goes down, even if the finger returns. A way of (6, 4)
    // adds up to 10 and is still a tap, (7, 4) is a drag, and so is anything with a second finger.
    buildingDragged |= touchCount() != 1 || std::abs(way.x) + std::abs(way.y) > kTapSlop;
}

void BuildingScene::onTouchesEnded(Touches touches) {
    if (std::exchange(namesShownWhileDragging, false)) {
        showBuildingName(false);
        // The call above hid this name along with the others.
        if (selectedBuilding && sceneState != SCENE_IDLE) selectedBuilding->showName(true);
    }
    DragView::onTouchesEnded(touches);
    // Must come before the isMoved() test, which would discard the drop.
    if (buildingDragged) return processEvent(BUILDING_EVENT_DRAG_END, selectedBuilding);
    if (isMoved() || touches.empty()) return;

    // Bubbles are tried on all buildings before any frame, so a bubble wins even over a frame that
    // lies lower on the map.
    if (QenBuild* pick = frontmost(buildings, *touches[0], &QenBuild::touchInIconRect))
        return processEvent(BUILDING_EVENT_USE, pick);
    if (QenBuild* pick = frontmost(buildings, *touches[0], &QenBuild::touchInFrameRect)) {
        buildingTapped = true;
        return processEvent(BUILDING_EVENT_TAP, pick);
    }
    emptyTapWhileIdle = sceneState == SCENE_IDLE;
    if (selectedBuilding) processEvent(BUILDING_EVENT_TAP_GROUND, nullptr);
}

// With nothing selected, processEvent() receives null and returns early, so this may be called at
// any time.
void BuildingScene::unselectBuilding() {
    processEvent(sceneState == SCENE_PLACING ? BUILDING_EVENT_CANCEL_PLACE : BUILDING_EVENT_TAP_GROUND,
                 selectedBuilding);
    buildingDragArmed = false;
}

// Fits the event to the selection, then hands it to the handler of the current state. With A
// selected, a tap on A becomes TAP_SELECTED and one on B becomes TAP_OTHER. With none, the event's
// building is selected provisionally and the state falls back to idle; this also covers a selected
// node that has gone, as the pointer is weak.
void BuildingScene::processEvent(BuildingSceneEvent event, QenBuild* building) {
    if (!selectedBuilding) {
        selectedBuilding = building;
        sceneState = SCENE_IDLE;
        if (event == BUILDING_EVENT_TAP_OTHER) event = BUILDING_EVENT_TAP;
    } else if (event == BUILDING_EVENT_TAP) {
        event = building == selectedBuilding ? BUILDING_EVENT_TAP_SELECTED : BUILDING_EVENT_TAP_OTHER;
    }
    // The handlers of these events use `building` itself. A tap on the ground or the end of a drag
    // works on selectedBuilding, so null is allowed there.
    const bool needsBuilding =
        event == BUILDING_EVENT_USE || event == BUILDING_EVENT_TAP_OTHER || event == BUILDING_EVENT_ADDED;
    if (!selectedBuilding || (needsBuilding && !building)) return;

    log::info(int{sceneState});
    switch (sceneState) {
        case SCENE_IDLE:
            return processIdle(event, building);
        case SCENE_SELECTED:
            return processSelected(event, building);
        case SCENE_PLACING:
            return processPlacing(event, building);
    }
}

void BuildingScene::processIdle(BuildingSceneEvent event, QenBuild* building) {
    switch (event) {
        case BUILDING_EVENT_USE:
            useBuilding(building);
            // processEvent() selected it only to get the event here; using a bubble leaves nothing
            // selected.
            selectedBuilding = nullptr;
            break;
        case BUILDING_EVENT_TAP:
            select(building, SCENE_SELECTED);
            showActionBar(*building);
            break;
        case BUILDING_EVENT_TAP_OTHER:
            selectedBuilding->hideBgArrow();
            select(building, SCENE_SELECTED);
            break;
        case BUILDING_EVENT_ADDED:
            select(building, SCENE_PLACING);
            break;
        default:
            break;
    }
}

void BuildingScene::processSelected(BuildingSceneEvent event, QenBuild* building) {
    switch (event) {
        case BUILDING_EVENT_USE:
            useBuilding(building);
            break;
        case BUILDING_EVENT_DRAG_END:
            dropSelected();
            break;
        case BUILDING_EVENT_TAP_SELECTED:
        case BUILDING_EVENT_TAP_GROUND:
            // finishMove() acts on selectedBuilding, so here and in the cases below it must run
            // before the selection is cleared or replaced.
            finishMove();
            showBuildingBg(false);
            selectedBuilding = nullptr;
            sceneState = SCENE_IDLE;
            hud().hideButtonsOnly();
            break;
        case BUILDING_EVENT_TAP_OTHER:
            finishMove();
            select(building, SCENE_SELECTED);
            showActionBar(*building);
            break;
        case BUILDING_EVENT_ADDED:
            finishMove();
            select(building, SCENE_PLACING);
            hud().hideButtonsOnly();
            break;
        default:
            break;
    }
}

// Taps, bubbles and drops fall through to the default: only confirming, cancelling or adding
// another building has an effect. Until it is confirmed, the building has not been sent to the
// server and can be removed without a request.
void BuildingScene::processPlacing(BuildingSceneEvent event, QenBuild* building) {
    QenBuild* placed = selectedBuilding;
    switch (event) {
        case BUILDING_EVENT_ADDED:
            removeBuilding(placed);
            select(building, SCENE_PLACING);
            break;
        case BUILDING_EVENT_CANCEL_PLACE:
            removeBuilding(placed);
            selectedBuilding = nullptr;
            sceneState = SCENE_IDLE;
            showBuildingBg(false);
            break;
        case BUILDING_EVENT_CONFIRM_PLACE: {
            // The building stays selected, still without a record, until the answer comes. This
            // state is what makes onTouchesBegan() refuse to drag it meanwhile.
            sceneState = SCENE_SELECTED;
            const Point place = convertMapPosToBuilding(placed->position());
            net().send_MSG_REQUEST_CREATEBUILD(placed->kind(), storedCoordinate(place.x), storedCoordinate(place.y),
                                               MSG_REQUEST_CREATEBUILD::kNewBuilding);
            // Makes this the place to return to, so that a later finishMove() does not take the
            // building away from it.
            placed->savePosition();
            placed->hideBgArrow();
            showBuildingBg(false);
            break;
        }
        default:
            break;
    }
}

// Shows the backgrounds of all buildings but the arrow of this one. A previous selection is not
// tidied up here, so its arrow and unsaved move are the caller's to deal with.
void BuildingScene::select(QenBuild* building, SceneState state) {
    selectedBuilding = building;
    sceneState = state;
    building->stateMove();
    showBuildingBg(true);
    building->showBgArrow();
}

void BuildingScene::useBuilding(const QenBuild* building) {
    if (!building->record()) return;
    switch (const BuildingKind kind = building->kind()) {
        case BuildingKind::He3Refinery:
        case BuildingKind::MetalMine:
        case BuildingKind::House:
            return HomeCtrl::sharedHomeCtrl()->collect(kind, building->index(), true);
        case BuildingKind::Warehouse:
            return;
        default:
            return showBuildingDialog(kind);
    }
}

void BuildingScene::dropSelected() {
    // Nothing is saved or sent for a covered drop. The building stays there, still selected, until
    // it is dragged on or finishMove() puts it back.
    if (selectedBuilding->getIsCovered()) return play(Sound::PlaceBlocked);
    play(Sound::PlaceBuilding);
    selectedBuilding->savePosition();
    const Point place = convertMapPosToBuilding(selectedBuilding->position());
    const uint16_t x = storedCoordinate(place.x), y = storedCoordinate(place.y);
    QenBuild::Record* record = selectedBuilding->record();
    // Compared after rounding: a drop at (120.4, 79.6) becomes (120, 80), and if the record says
    // the same, no request is sent.
    if (!record || (record->x == x && record->y == y)) return;
    // Updated without waiting for an answer, so the next drop is compared with the place sent
    // last.
    record->x = x;
    record->y = y;
    net().send_MSG_REQUEST_MOVEBUILD(int{record->index}, x, y);
}

// Rounded, since a building dragged back to where it stood comes a hair short of it.
uint16_t BuildingScene::storedCoordinate(float coordinate) { return static_cast<uint16_t>(std::lround(coordinate)); }

// Every accepted drop has been saved, so this undoes only what the server never heard of: a covered drop, or the
// nudge of a tap.
void BuildingScene::finishMove() {
    selectedBuilding->moveCanceled();
    selectedBuilding->hideBgArrow();
    // The covered mark belonged to the place just given up, so it goes too.
    clearCoveredBuilding();
}
