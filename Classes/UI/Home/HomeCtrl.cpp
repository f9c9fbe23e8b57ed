#include "UI/Home/HomeCtrl.h"

#include "Common/Diagnostics.h"

void HomeCtrl::collect(BuildingKind, int, bool) { notBuilt("HomeCtrl::collect"); }
void HomeCtrl::harvest() { notBuilt("HomeCtrl::harvest"); }
void HomeCtrl::onEnter() { BuildingScene::onEnter(); }
void HomeCtrl::onExit() { BuildingScene::onExit(); }
void HomeCtrl::onTouchesMoved(engine::Touches) {}
void HomeCtrl::initBuildInfo() {}
engine::Point HomeCtrl::findFreePositionFromMap(QenBuild*) { return {}; }
void HomeCtrl::afterRespCreatebuild(const MSG_RESP_CREATEBUILD&) {}
