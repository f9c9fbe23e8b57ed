/*
 * Fills the home map with the player's buildings, lets them be dragged and harvested, and sends
 * planes across. Entering starts the timers for tips and planes; leaving stops them and drops the
 * decorations but keeps the map. Harvesting sends a request, puts the building's index in
 * collectWaiting and stamps collectTimes. A slower timer then goes through the waiting indexes and
 * brings each bubble back when its wait is over. The server's answer only reports the amount and
 * has no part in that wait.
 */
#include "UI/Home/HomeCtrl.h"

#include <algorithm>

#include "Common/AudioPlayer.h"
#include "Common/BaseAnimate.h"
#include "Common/Diagnostics.h"
#include "Common/LocalizedString.h"
#include "Common/QylUtils.h"
#include "Ctrl/GalaxyMapCtrl.h"
#include "Ctrl/PlayerInfoCtrl.h"
#include "Net/NetCtrl.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Home/HomeRules.h"
#include "UI/Home/QenBuild.h"
#include "UI/Home/RobotNPC.h"
#include "UI/MainUI/MainUICtrl.h"
#include "UI/Task/STaskGuideUI.h"
#include "engine/actions/Actions.h"
#include "engine/render/View.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/TileMap.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

constexpr Size kMapSize{2000, 1800};
constexpr float kSmallestScale = 0.5f, kFirstScale = 0.7f, kLargestScale = 2;
constexpr float kGroundMargin = 500, kDragMargin = 484;
constexpr float kTipInterval = 5, kFlightInterval = 12, kBubbleInterval = 60;
constexpr auto kCollectWait = 301s;

enum Order { kMapOrder = -1, kRobotOrder = 100, kMeteorOrder = 99999, kPlaneOrder = 100000 };

struct Produce {
    BuildingKind producer;
    AnimateType effect;
    float effectRise;
    std::string_view nameKey;
};

// The order has to match the amounts in onRespGetStorgeResource, which finds a name here by
// position.
constexpr Produce kProduce[] = {
    {BuildingKind::He3Refinery, AnimateType::CollectHe3, -4, "IncreaseQuantity_He3"},
    {BuildingKind::MetalMine, AnimateType::CollectMetal, 40, "Lottery_ItemMetal"},
    {BuildingKind::House, AnimateType::CollectGold, 46, "IncreaseQuantity_Gold"},
};

const Produce* produceOf(BuildingKind kind) {
    const auto found = std::ranges::find(kProduce, kind, &Produce::producer);
    return found == std::end(kProduce) ? nullptr : found;
}

// Takes x from the bubble's icon but the height from the produce. Without a bubble there is
// nothing to measure, and the result is the origin.
Point effectPoint(const QenBuild& building, const Produce& produce) {
    const Sprite* bubble = building.getBuildingIconBg();
    if (!bubble) return {};
    return building.getBuildingIconBgPos() - bubble->contentSize().center() +
           Point(building.getBuildingIconPos().x, produce.effectRise);
}

bool isVisiting() { return galaxyMap().visit.visiting; }

Node* loadLand() {
    constexpr std::string_view kFile = "homeLand.tmx";
    if (Node* map = TileMap::load(kFile)) return map;
    reportMissing(AssetKind::File, kFile);
    Node* bare = create<Node>();
    // The size matters even without a picture, because the ground test and the decorations are
    // reckoned from it.
    bare->setContentSize(kMapSize);
    return bare;
}

// A flight's direction is the corner that it comes from: bit 0 for the right, bit 1 for the top.
constexpr int kDirections = 4;

// Direction 1 has only bit 0 set and gives the lower right corner, {2000, 0}; direction 3 gives
// {2000, 1800}.
Point cornerOf(int direction) {
    const int right = direction % 2, top = direction / 2;
    return {right * kMapSize.width, top * kMapSize.height};
}

Sprite* createPlane(int direction) {
    constexpr float kAltitude = 200;
    // Flights from below, 0 and 1, show picture 2, and those from above picture 1. Mirroring 0 and
    // 3 lets each picture serve both ways across.
    const int picture = direction < 2 ? 2 : 1;
    Sprite* plane = QylUtils::createSprite(concat("plane", picture, ".png"));
    if (direction == 0 || direction == 3) plane->setScaleX(-1);
    Sprite* shadow = QylUtils::createSprite(concat("plane", picture, "_shadow.png"));
    shadow->setPosition(plane->contentSize().center() - Point(0, kAltitude));
    plane->addChild(shadow);
    return plane;
}

Node* createPlaneTeam(int direction) {
    constexpr int kMostPlanes = 3, kPlaces = 6;
    Node* team = BaseAnimate::create();
    // One to three planes, placed on a grid of six by six. The places are drawn independently, so
    // two planes can share one.
    for (int left = QylUtils::getRand() % kMostPlanes + 1; left > 0; --left) {
        Sprite* plane = createPlane(direction);
        plane->setPosition({80 * (QylUtils::getRand() % kPlaces) - 3, 72 * (QylUtils::getRand() % kPlaces) - 3});
        team->addChild(plane);
    }
    return team;
}

}  // namespace

void HomeCtrl::onEnter() {
    BuildingScene::onEnter();
    if (!tileMap) tileMap = loadLand();
    initMap(tileMap);
    initMapWithMaxMinScale(kSmallestScale, kLargestScale);
    tileMap->setScale(kFirstScale);
    tileMap->setZOrder(kMapOrder);
    constexpr Point kLowered(0, -70);
    // Puts the scaled map's middle 70 below the window's. At 0.7, the middle of a map of 2000 by
    // 1800 lies 700 across and 630 up from its origin.
    tileMap->setPosition(view().designSize().center() - tileMap->contentSize().center() * kFirstScale + kLowered);
    initBuildInfo();

    net().sendMsgWithMsgId(MSG_REQUEST_ONLINEAWARD::kId);
    observeMessage(MSG_RESP_ONLINEAWARD::kId, this, &HomeCtrl::onRespOnlineAward);
    observeRecords(this, &HomeCtrl::onRespGetStorgeResource);
    schedule(&HomeCtrl::checkBuildingIcons, kTipInterval);
    schedule(&HomeCtrl::showPlane, kFlightInterval);
    addDecorations();
}

void HomeCtrl::onExit() {
    // showPlane uses planeLayer without a check, so its timer has to stop before the layer goes.
    unschedule(&HomeCtrl::checkBuildingIcons);
    unschedule(&HomeCtrl::showPlane);
    tileMap->removeChild(std::exchange(planeLayer, nullptr));
    tileMap->removeChild(std::exchange(meteorEffect, nullptr));
    tileMap->removeChild(std::exchange(robot, nullptr));
    BuildingScene::onExit();
    removeChild(tileMap);
}

void HomeCtrl::addDecorations() {
    const Size size = tileMap->contentSize();
    planeLayer = make<Node>();
    tileMap->addChild(planeLayer, kPlaneOrder);

    constexpr std::string_view kMeteors = "yunshi.plist";
    if (ParticleSystem* meteors = ParticleSystem::load(kMeteors)) {
        meteors->setPosition({500, size.height});
        meteors->setPositionType(ParticleSystem::PositionType::Relative);
        tileMap->addChild(meteors, kMeteorOrder);
        meteorEffect = meteors;
    } else {
        reportMissing(AssetKind::File, kMeteors);
    }

    robot = RobotNPC::create();
    if (robot) robot->setPosition({size.width - 350, size.height - 419});
    tileMap->addChild(robot, kRobotOrder);
}

void HomeCtrl::showPlane(float) {
    constexpr float kFlightSeconds = 10;
    const int direction = QylUtils::getRand() % kDirections;
    Node* team = createPlaneTeam(direction);
    team->setPosition(cornerOf(direction));
    // Subtracting from 3 flips both bits, which gives the opposite corner: 1, lower right, flies
    // to 2, upper left. The team then removes itself, so that flights do not pile up in the layer.
    team->runAction(actions::sequence(actions::moveTo(kFlightSeconds, cornerOf(kDirections - 1 - direction)),
                                      actions::removeSelf()));
    planeLayer->addChild(team, kPlaneOrder);
}

// Replaces all buildings by those in the player's records. The collection times survive this,
// because they are kept by index and not in the building.
void HomeCtrl::initBuildInfo() {
    removeAllBuildings();
    for (QenBuild::Record& record : playerState().GetBulidInfoCtrl().buildings()) {
        const BuildingKind kind = record.kind;
        if (tables().FindAttribute(Table::Building, static_cast<int>(kind), "BuildingClass") != "0") continue;
        QenBuild* building = addStandingBuilding({int{record.x}, int{record.y}}, record);
        if (kind == BuildingKind::TechnologyCenter) PlayerInfoCtrl::SendClientMessage(MSG_LOCAL_HAS_BUILDTYPE9);
        if (kind == BuildingKind::BlueprintCenter) PlayerInfoCtrl::SendClientMessage(MSG_LOCAL_HAS_BUILDTYPE10);
        // A record may hold a place off the diamond. Such a building is shown at {1000, 900}, and
        // its depth is worked out again because it depends on y.
        if (!isOnGround(*building, kGroundMargin)) {
            building->setPosition(kMapSize.center());
            building->setZOrder(int(QenBuild::kMovingOrder - building->position().y));
        }
        if (isVisiting() || !produceOf(kind)) continue;
        // A known index keeps its time, so a rebuild makes nothing ready early. An unknown one is
        // dated back by the whole wait and shows its bubble at once.
        addCollectTime(building->index(), false);
        checkShowCollectIcon(building->index());
    }
    if (isVisiting()) return;
    pointGuideAtBuilding();
    // A rebuild comes here with the timer already running, so it is dropped first and the minute
    // starts anew.
    unschedule(&HomeCtrl::showCollectResIcon);
    schedule(&HomeCtrl::showCollectResIcon, kBubbleInterval);
}

void HomeCtrl::pointGuideAtBuilding() {
    STaskGuideUI* guide = STaskGuideUI::getInstance();
    if (guide->getBuildID() == STaskGuideUI::kNone) return;
    QenBuild* building = getBuildByBuildID(static_cast<BuildingKind>(guide->getBuildID()));
    if (!building) return;
    guide->setGuideQenBuild(STaskGuideUI::kBuildingSlot, building);
    focusBuilding(building->kind());
    guide->showNext();
}

bool HomeCtrl::isOnGround(const QenBuild& building, float margin) const {
    return isOnHomeGround(building.position() - tileMap->contentSize().center(), building.getBGSize(), margin);
}

// Tries places 40 apart, beginning at the window's middle, quadrant by quadrant and column by
// column, and returns the first that is on the ground and uncovered. The building itself is moved
// along, since the tests read its position. If no place fits, it ends up in the middle, so the
// result is not sure to be free.
Point HomeCtrl::findFreePositionFromMap(QenBuild* building) {
    constexpr int kStep = 40, kReachX = 500, kReachY = 450;
    constexpr std::pair<int, int> kQuadrants[] = {{kStep, kStep}, {-kStep, kStep}, {-kStep, -kStep}, {kStep, -kStep}};
    const Point middle = tileMap->toLocal(view().designSize().center());
    if (!building) return middle;

    // Upwards the reach counts from the window's middle; downwards it is a line of the map.
    const auto isInReach = [](int at, int step, float from, int reach) {
        return step > 0 ? at < int(from + reach) : at > reach;
    };
    for (const auto& [stepX, stepY] : kQuadrants) {
        // From a middle of x 1000, going right tries 1000 to 1480, as 1520 is past 1500; going
        // left tries 1000 to 520, as 480 is past the line at 500.
        for (int x = int(middle.x); isInReach(x, stepX, middle.x, kReachX); x += stepX) {
            for (int y = int(middle.y); isInReach(y, stepY, middle.y, kReachY); y += stepY) {
                building->setPosition({x, y});
                if (!isOnGround(*building, kGroundMargin)) continue;
                hitTest(building, false);
                if (!building->getIsCovered()) return building->position();
            }
        }
    }
    building->setPosition(middle);
    return middle;
}

void HomeCtrl::onTouchesMoved(Touches touches) {
    if (!buildingDragArmed || !selectedBuilding || touches.empty()) return BuildingScene::onTouchesMoved(touches);
    selectedBuilding->setPosition(tileMap->toLocal(*touches[0]) - dragOffset);
    hitTest(selectedBuilding, false);
    // Comes after hitTest, so that a place off the ground counts as covered even where no other
    // building is in the way.
    if (!isOnGround(*selectedBuilding, kDragMargin)) selectedBuilding->setIsCovered(true, false);
    noteBuildingDrag(*touches[0]);
}

void HomeCtrl::harvest() {
    if (selectedBuilding && selectedBuilding->record())
        collect(selectedBuilding->kind(), selectedBuilding->index(), true);
}

void HomeCtrl::collect(BuildingKind producer, int index, bool playSound) {
    const Produce* produce = produceOf(producer);
    QenBuild* building = getBuildByIndexID(index);
    if (!produce || !building) return;
    MainUICtrl::shareMainUICtrl()->hideBuildingButtons();
    // The request goes out even for a building that still waits; only the effects below are
    // limited to once per wait.
    net().get_MSG_REQUEST_GETSTORAGERESOURCE(index);
    // The insertion fails for an index that already waits. Returning here keeps the old time, so
    // repeated calls do not put off the next bubble.
    if (!collectWaiting.insert(index).second) return;

    if (playSound) AudioPlayer::getInstance()->play(Sound::Move);
    updateCollectTime(index);
    // Has to come before the bubble is removed, because effectPoint measures it.
    QylUtils::animateAtNode(produce->effect, 0, building, effectPoint(*building, *produce));
    building->removeBuildingIcon();
}

void HomeCtrl::onRespGetStorgeResource(const MSG_RESP_GETSTORAGERESOURCE& answer) {
    QenBuild* building = getBuildByIndexID(answer.index);
    if (!building) return;
    const uint32_t amounts[] = {answer.he3, answer.metal, answer.funds};
    // Only the first positive amount is claimed: he3 0, metal 120 and funds 0 give 120 under the
    // second name. An amount too large for int turns negative and is skipped.
    for (size_t i = 0; i < std::size(amounts); ++i) {
        if (const int amount = static_cast<int>(amounts[i]); amount > 0)
            return building->claimResource(LocalizedString(kProduce[i].nameKey), amount);
    }
}

void HomeCtrl::afterRespCreatebuild(const MSG_RESP_CREATEBUILD& answer) {
    if (produceOf(static_cast<BuildingKind>(answer.kind)) && addCollectTime(answer.index, true))
        checkShowCollectIcon(answer.index);
}

bool HomeCtrl::addCollectTime(int index, bool fresh) {
    // An existing time is not overwritten; the result tells whether the index was new.
    return collectTimes.try_emplace(index, clock::now() - (fresh ? 0s : kCollectWait)).second;
}

void HomeCtrl::updateCollectTime(int index) { collectTimes[index] = clock::now(); }

void HomeCtrl::checkShowCollectIcon(int index) {
    const auto collected = collectTimes.find(index);
    if (collected == collectTimes.end()) return;
    // The timer ticks once a minute, so a building collected right at a tick is still too early
    // after 300 seconds and gets its bubble after 360.
    if (clock::now() - collected->second < kCollectWait) {
        collectWaiting.insert(index);
        return;
    }
    collectWaiting.erase(index);
    if (QenBuild* building = getBuildByIndexID(index)) {
        building->removeBuildingIcon();
        building->showBuildingIcon();
    }
}

// On a visit, the indexes name somebody else's buildings.
void HomeCtrl::showCollectResIcon(float) {
    if (isVisiting()) return;
    // Loops over a copy, because checkShowCollectIcon erases from collectWaiting and would
    // invalidate the iterator.
    for (const int index : std::set(collectWaiting)) checkShowCollectIcon(index);
}

void HomeCtrl::showBuildingIcons(BuildingKind kind, bool show) {
    if (QenBuild* building = getBuildByBuildID(kind))
        show ? building->showBuildingIcon() : building->removeBuildingIcon();
}

void HomeCtrl::checkBuildingIcons(float) {
    // Each round hides as well as shows, so a tip goes away once its building has work.
    for (const BuildingKind kind : kBuildingsWithTips) showBuildingIcons(kind, awaitsOrders(kind));
}
