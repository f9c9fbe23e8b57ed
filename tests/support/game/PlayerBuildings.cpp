/*
 * Taps a building at a spot of its footprint that no bubble covers. It first waits until the
 * building is visible and brings it into focus, since the spots are turned into window places only
 * after the scene has moved.
 */
#include "UI/Home/HomeCtrl.h"
#include "UI/Home/QenBuild.h"
#include "UI/Home/SpacePortCtrl.h"
#include "engine/scene/Sprite.h"
#include "tests/support/game/Player.h"

using namespace engine;

QenBuild* Player::tapBuilding(BuildingKind kind) {
    BuildingScene* scene = HomeCtrl::sharedHomeCtrl();
    if (!scene->isRunning()) scene = SpacePortCtrl::sharedSpacePortCtrl();
    const auto isOnShow = [&] { return scene->getBuildByBuildID(kind) && scene->getBuildByBuildID(kind)->isVisible(); };
    waitFor(isOnShow, concat("a building of kind ", static_cast<int>(kind)));
    scene->focusBuilding(kind);
    QenBuild* building = scene->getBuildByBuildID(kind);

    // A bubble takes the taps on it, and that of a neighbour may hang over the footprint's middle.
    const float unit =
        building->getBuildingClass() == BuildingClass::Planet ? QenBuild::kPlanetUnit : QenBuild::kPortUnit;
    const float reach = building->getBGSize().width * unit * 0.7f;
    // The middle is tried first, then four spots around it, and the first free one is tapped. With
    // a width of 2 and a unit of 100, reach is 140, so the spots lie 140 to the sides and 70 along
    // the other axis.
    for (const Point spot : {Point(), Point(0, -reach / 2), Point(-reach, 0), Point(reach, 0), Point(0, reach / 2)}) {
        const Point place = building->toWorld(spot);
        const auto isUnderBubble = [&](const Node* node) {
            const auto* other = dynamic_cast<const QenBuild*>(node);
            return other && other->getBuildingIconBg() && other->getBuildingIconBg()->worldBox().contains(place);
        };
        if (std::ranges::any_of(scene->getMap()->children(), isUnderBubble)) continue;
        tapAt(place);
        return building;
    }
    throw std::runtime_error("bubbles hide the whole building");
}
