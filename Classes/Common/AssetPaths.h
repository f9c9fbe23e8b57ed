#pragma once

#include <array>

/// The sprite sheets of the interface. Each is a ".png" with a ".plist" beside it.
inline constexpr std::array kInterfaceSheets{"UI", "UI2", "UI3", "UI4"};

/// Tells the engine which folders of the asset root hold the game's files, and which its fonts are.
void useGameAssets();
