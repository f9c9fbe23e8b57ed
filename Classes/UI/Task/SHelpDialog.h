#pragma once

class SButton;

/// The overlay that explains the HUD.
class SHelpDialog {
public:
    /// Registers a button that the overlay points at.
    static void setButton(int slot, SButton* button);
};
