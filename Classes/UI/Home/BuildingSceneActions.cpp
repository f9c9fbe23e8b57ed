#include "Common/Diagnostics.h"
#include "Net/Messages.h"
#include "UI/Home/BuildingScene.h"

void BuildingScene::showBuildingDialog(BuildingKind) { notBuilt("BuildingScene::showBuildingDialog"); }

void BuildingScene::observeAnswers() {
    observeMessage(MSG_LOCAL_BUILDINFO, this, &BuildingScene::handlePlayerBuildInfo);
}

void BuildingScene::handlePlayerBuildInfo() { initBuildInfo(); }
