#pragma once

/// Where the children of the root layer stand: the higher, the nearer the eye.
enum RootZOrder : int {
    kMainViewZOrder = 0,
    kKeyboardMaskZOrder = 1,  ///< darkens the main view under a field that a soft keyboard has raised
    kHudZOrder = 2,
    kAccountDialogZOrder = 3,  ///< the start-up and account dialogs, which stand at this place on the HUD too
    kToastZOrder = 5,          ///< also on the bare scene, while the root layer is not on stage
    kWaitBoxZOrder = 201,
    kMessageBoxZOrder = 202,
};

/// Where the children of the HUD stand. The open dialog is at 0.
enum HudZOrder : int {
    kChatZOrder = -2,
    kPanelZOrder = -1,
    kViewerZOrder = 60,       ///< a player's profile, the question before a fleet is dismissed
    kPaymentBoxZOrder = 199,  ///< behind the boxes that paying may open
    kPopupZOrder = 200,
    kGuideZOrder = 201,
};
