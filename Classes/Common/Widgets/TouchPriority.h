#pragma once

/// Who is offered a touch first: the lowest. A layout's controls count down from its root, one a level.
enum TouchPriority : int {
    kMapPriority = -61,
    kHudPriority = -63,
    kSpriteButtonPriority = -64,
    kDialogPriority = -75,
    kScrollViewPriority = -75,
    kNineSliceButtonPriority = -76,
    kRaisedDialogPriority = -77,
    kSwitchPriority = -77,
    kTopmostPopupPriority = -127,
    kBoxPriority = -200,
    kMenuPriority = -200,
    kBuyBoxPriority = -250,
    kGuidePriority = -2000,
    kWaitBoxPriority = -2050,
    kMessageBoxPriority = -2100,
};
