#include "UI/Home/BuildingScene.h"

#include "Common/Diagnostics.h"

void BuildingScene::unselectBuilding() { notBuilt("BuildingScene::unselectBuilding"); }
