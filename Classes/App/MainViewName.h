#pragma once

/// What lies under the HUD.
enum MainViewName : int {
    MAINVIEW_None = -1,
    MAINVIEW_Home = 0,
    MAINVIEW_SpacePort = 1,
    MAINVIEW_Galaxy = 2,
    MAINVIEW_Reserved3 = 3,  ///< has no view of its own
    MAINVIEW_BattleMap = 4,
};
