/*
 * Prepares the pictures and texts that the build dialogs share. describeBuilding() joins the
 * kind's general comment with the coloured text from levelComment(), which passes space port kinds
 * through BuildingScene first.
 */
#include "UI/Home/BuildMenuLook.h"

#include <algorithm>

#include "Common/QylUtils.h"
#include "Ctrl/BuildingRules.h"
#include "UI/Home/BuildMenuRules.h"
#include "UI/Home/BuildingScene.h"
#include "engine/scene/Sprite.h"

using namespace engine;

void showBuildingPicture(Sprite& sprite, std::string_view file, Size room) {
    sprite.setFrame(QylUtils::createIconSprite(file));
    const Size size = sprite.contentSize();
    // One scale for both sides keeps the proportions, and 1 as the upper bound prevents enlarging.
    // In a room of 212 by 142, a picture of 424 by 142 gets 0.5.
    sprite.setScale(std::min({1.0f, room.width / size.width, room.height / size.height}));
}

std::string levelComment(BuildingKind kind, int level) {
    const std::string& text = buildingRow(kind, level).text("LevelComment");
    if (buildingClassOf(kind) != BuildingClass::SpacePort) return text;
    return BuildingScene::checkFortificationInfo(text, kind, level);
}

std::string describeBuilding(BuildingKind kind, int level) {
    constexpr Color kLevelColor{252, 163, 15};
    return kindRow(kind).text("Comment1") + "<br/>" + QylUtils::addColorTag(levelComment(kind, level), kLevelColor);
}
