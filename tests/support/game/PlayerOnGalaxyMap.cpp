/*
 * Brings a galaxy's cell into view and taps it. The map is opened and moved only when needed, and
 * the tap waits until the cell exists and is visible.
 */
#include "Common/Widgets/UIButton.h"
#include "UI/Galaxy/GalaxyCtrl.h"
#include "UI/Galaxy/GalaxyGrid.h"
#include "UI/MainUI/HudControls.h"
#include "UI/MainUI/MainUICtrl.h"
#include "UI/MainUI/SwitchScreenUI.h"
#include "engine/render/View.h"
#include "tests/support/game/Player.h"

using namespace engine;

void Player::tapGalaxy(int galaxyId) {
    GalaxyCtrl* map = GalaxyCtrl::sharedGalaxyCtrl();
    constexpr int kOtherViews = 2;
    for (int i = 0; i < kOtherViews && !map->isRunning(); ++i)
        tap(MainUICtrl::shareMainUICtrl()->controls().viewSwitch->button());

    constexpr Size kClearOfHud{480, 300};
    // In a window of 960 by 640 this box spans 240 to 720 across and 170 to 470 upwards. A cell
    // whose centre lies inside is tapped without moving the map.
    const Rect clear(view().designSize().center() - kClearOfHud.center(), kClearOfHud);
    if (!clear.contains(map->getMap()->toWorld(GalaxyMapCtrl::cellCentre(galaxyId)))) map->goToGalaxy(galaxyId);

    const auto isOnShow = [&] {
        const GalaxyGrid* cell = map->getEnterGalaxyById(galaxyId);
        return cell && cell->isVisible();
    };
    waitFor(isOnShow, concat("the cell of galaxy ", galaxyId));
    tap(map->getEnterGalaxyById(galaxyId));
}
