#pragma once

#include <string>

#include "SourceCtrl/BuildingKind.h"
#include "engine/core/Geometry.h"

namespace engine {
class Sprite;
}

// What the build and upgrade dialogs draw alike.

inline constexpr engine::Color kMetColor{0, 255, 0}, kUnmetColor{255, 0, 0};
constexpr engine::Color conditionColor(bool met) { return met ? kMetColor : kUnmetColor; }

/// Shows the picture, shrunk into the room if it is larger.
void showBuildingPicture(engine::Sprite& sprite, std::string_view file, engine::Size room = {212, 142});
/// What a level brings, with a defence's figures filled in.
std::string levelComment(BuildingKind kind, int level);
/// What the kind is for and, on a line of its own, what the level brings. It is rich text.
std::string describeBuilding(BuildingKind kind, int level);
