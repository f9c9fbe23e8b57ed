#include "UI/Home/BuildingScene.h"

#include "Common/Diagnostics.h"

void BuildingScene::processEvent(BuildingSceneEvent, QenBuild*) { notBuilt("BuildingScene::processEvent"); }
void BuildingScene::unselectBuilding() { notBuilt("BuildingScene::unselectBuilding"); }
QenBuild* BuildingScene::getBuildByBuildID(BuildingKind) const { return nullptr; }
QenBuild* BuildingScene::getBuildByIndexID(int) const { return nullptr; }
QenBuild* BuildingScene::getBuildInfo(BuildingKind, int) const { return nullptr; }
void BuildingScene::focusBuilding(BuildingKind) {}
void BuildingScene::AddBuilding(BuildingKind, bool) { notBuilt("BuildingScene::AddBuilding"); }
void BuildingScene::clearCoveredBuilding() {}
void BuildingScene::showBuildingBg(bool) {}
void BuildingScene::showBuildingName(bool) {}
void BuildingScene::hitTest(QenBuild*, bool) {}
bool BuildingScene::init() { return true; }
void BuildingScene::onEnter() { DragView::onEnter(); }
void BuildingScene::onExit() { DragView::onExit(); }
void BuildingScene::onTouchesBegan(engine::Touches) {}
void BuildingScene::onTouchesMoved(engine::Touches) {}
void BuildingScene::onTouchesEnded(engine::Touches) {}
QenBuild* BuildingScene::addStandingBuilding(engine::Point, MSG_RESP_BUILDINFO_TEMP&) { return nullptr; }
void BuildingScene::removeBuilding(QenBuild*) {}
void BuildingScene::removeAllBuildings() {}
void BuildingScene::noteBuildingDrag(const engine::Touch&) {}
