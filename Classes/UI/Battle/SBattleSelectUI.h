#pragma once

/// The choice of a battle mode.
class SBattleSelectUI {
public:
    /// Opens it, or returns to the instance or league fight that is running.
    static void show();
};
