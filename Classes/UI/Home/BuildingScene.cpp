#include "UI/Home/BuildingScene.h"

#include "Common/Diagnostics.h"
#include "Common/QylUtils.h"
#include "engine/scene/Sprite.h"

BuildingScene::BuildingScene() {
    notBuilt("BuildingScene");
    engine::Sprite* backdrop = QylUtils::createSprite("space_backdrop.png");
    backdrop->setPosition(contentSize().center());
    addChild(backdrop);
}

void BuildingScene::unselectBuilding() { notBuilt("BuildingScene::unselectBuilding"); }
