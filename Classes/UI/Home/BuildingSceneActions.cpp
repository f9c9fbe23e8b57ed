/*
 * Carries out what the action bar asks of the selected building, and applies the server's answers
 * to the building nodes. Answers name a building by its index; a new building has none until
 * bindNewBuilding() gives it the record that came with the answer. Placing runs through a chain:
 * handleUserConfirm() sees to a free queue, checkBuildNeedResource() to the cost, and only then
 * does the confirm event send the request. Each step that waits for the player checks afterwards
 * that a building is still being placed.
 */
#include "Common/AudioPlayer.h"
#include "Ctrl/GalaxyMapCtrl.h"
#include "Ctrl/PlayerInfoCtrl.h"
#include "Net/NetCtrl.h"
#include "UI/Fleet/ForceUIHelpers.h"
#include "UI/Galaxy/RadarFrame.h"
#include "UI/Home/BuildChecks.h"
#include "UI/Home/BuildingScene.h"
#include "UI/Home/QenBuild.h"
#include "UI/MainUI/MainUICtrl.h"
#include "UI/Task/STaskGuideUI.h"
#include "UI/Task/TaskMainUI.h"

using namespace engine;

namespace {

constexpr int kFirstBuildingGuide = 2001, kGuideAwaitingList = 114;
constexpr int kRadarScanPage = 0, kDailyTasksPage = 1;

MainUICtrl& hud() { return *MainUICtrl::shareMainUICtrl(); }

}  // namespace

// Null both when nothing is selected and when the selected building is still waiting for the
// server, so callers need just one test.
const MSG_RESP_BUILDINFO_TEMP* BuildingScene::selectedRecord() const {
    return selectedBuilding ? selectedBuilding->record() : nullptr;
}

void BuildingScene::startUpgrade() {
    const auto* record = selectedRecord();
    if (!record) return;
    const int index = record->index;
    if (const auto& visit = galaxyMap().visit; visit.kind == GalaxyKind::ResourcePlanet) {
        net().get_MSG_REQUEST_CONSORTIABUILDING(visit.mapBlock, visit.galaxyId, index);
    } else {
        // The create request also serves for upgrades: the building's own index stands where a new
        // building sends kNewBuilding.
        net().send_MSG_REQUEST_CREATEBUILD(BuildingKind{record->kind}, uint16_t{record->x}, uint16_t{record->y}, index);
    }
}

void BuildingScene::cancelUpgrade() {
    if (!selectedRecord()) return;
    // A building left on a covered spot goes back to its saved place first. It remains selected,
    // so it is put into its moving state again, and the mark is cleared.
    if (selectedBuilding->getIsCovered()) {
        selectedBuilding->moveCanceled();
        selectedBuilding->stateMove();
        clearCoveredBuilding();
    }
    net().send_MSG_REQUEST_CANCELBUILD(selectedBuilding->index());
}

void BuildingScene::enterBuild() {
    const auto* record = selectedRecord();
    // A record alone is not enough: the screen stays shut while the count for this kind is 0.
    if (record && playerState().GetBulidInfoCtrl().getAlreadyBuildNumberByID(record->kind) > 0) {
        showBuildingDialog(record->kind);
    }
}

void BuildingScene::showBuildingDialog(BuildingKind kind) {
    switch (kind) {
        case BuildingKind::CommanderCenter:
            return Force_ShowForceMainUI();
        case BuildingKind::AllianceCenter:
            return hud().showDialog(
                playerState().getPlayerRoleInfo().corpsId == MSG_ROLE_INFO::kNoCorps ? DLG_SCorpsInfoUI : DLG_SCorpsUI);
        case BuildingKind::Shipyard:
            return hud().showDialog(DLG_SShipUI);
        case BuildingKind::MergingCenter:
            return hud().showDialog(DLG_MergeCenterMainUI);
        case BuildingKind::TechnologyCenter:
            return hud().showDialog(DLG_SScienceDialog);
        case BuildingKind::BlueprintCenter:
            return hud().showDialog(DLG_BlueprintUI);
        case BuildingKind::TradeCenter:
            return hud().showDialog(DLG_STradingUI);
        case BuildingKind::RecyclingPlant:
            return hud().showDialog(DLG_SShipRecycleUI);
        case BuildingKind::Radar:
            return RadarUI_ShowRadarFrame(kRadarScanPage);
        case BuildingKind::RepairDock:
            return hud().showDialog(DLG_SShipRepairUI);
        case BuildingKind::MissionBoard:
            return TaskUI_Show(kDailyTasksPage);
        default:
            return;
    }
}

void BuildingScene::observeAnswers() {
    // Only the amounts held are reset; the capacities keep their values until the next stock
    // message. onExit() ends the observations made here.
    storageStock.he3 = storageStock.metal = storageStock.funds = 0;
    observeRecords(this, &BuildingScene::handleCreateBuild, &BuildingScene::handleBuildingFinish,
                   &BuildingScene::handleCancelBuild, &BuildingScene::handleSpeedBuild,
                   &BuildingScene::handleResourceWarehouse, &BuildingScene::handleConsortiaBuilding);
    observeMessage(MSG_LOCAL_BUILD_CONFIRM, this, &BuildingScene::handleUserConfirm);
    observeMessage(MSG_LOCAL_BUILD_CANCEL, this, &BuildingScene::handleUserCancel);
    observeMessage(MSG_LOCAL_BUILDINFO, this, &BuildingScene::handlePlayerBuildInfo);
}

// `building` must not be null: with nothing selected, null would equal the selection and then be
// dereferenced.
void BuildingScene::refillButtons(const QenBuild* building) {
    if (building == getSelectedBuilding() && building->record()) hud().showBuildingButtons(*building->record());
}

void BuildingScene::handleCreateBuild(const MSG_RESP_CREATEBUILD& answer) {
    // Has to come first, because it binds a new building to its record. Before that, the lookup by
    // index below cannot find it.
    consortiaBuildingImpl(answer.index);
    if (const QenBuild* building = getBuildByIndexID(answer.index); building && answer.level == -1) {
        lastCreatedPosition = building->position();
        // Remembers the last two cells: after buildings at (3, 5) and then (4, 5), the last is (4,
        // 5) and the previous (3, 5). The kNoCell of a fresh scene is not passed on. Level -1
        // limits this to first constructions, so upgrades leave the cells alone.
        if (lastCreatedCell != kNoCell) previousCreatedCell = lastCreatedCell;
        lastCreatedCell = {static_cast<float>(building->gridX), static_cast<float>(building->gridY)};
    }
    afterRespCreatebuild(answer);
}

// Serves new buildings and upgrades alike. If no node has the index, one that waits for a record
// of this kind is bound to it; if there is none either, nothing happens, not even the sound.
void BuildingScene::consortiaBuildingImpl(int index) {
    auto* record = playerState().GetBulidInfoCtrl().GetBulidInfoInfoByID(index);
    if (!record) return;
    QenBuild* building = getBuildByIndexID(index);
    if (!building) building = bindNewBuilding(*record);
    if (!building) return;

    building->upgrade();
    building->showParticle(QenBuild::kWorkStarts);
    if (building->getIsCovered()) clearCoveredBuilding();
    // A new defence is followed by the next one to place.
    if (building->getBuildingClass() == BuildingClass::Planet || record->level >= 0) refillButtons(building);
    AudioPlayer::getInstance()->play(Sound::ConstructionStarted);
}

QenBuild* BuildingScene::bindNewBuilding(MSG_RESP_BUILDINFO_TEMP& record) {
    for (const auto& building : buildings) {
        // Buildings are added at the end of the list, so of two that wait with the same kind, the
        // one added first gets the first record.
        if (building->record() || building->kind() != record.kind) continue;
        const Point place = convertMapPosToBuilding(building->position());
        // The place goes from the node into the record, not the other way round, so the building
        // stays where the player put it.
        record.x = storedCoordinate(place.x);
        record.y = storedCoordinate(place.y);
        building->setData(&record);
        building->savePosition();
        return building;
    }
    return nullptr;
}

bool BuildingScene::showNewLevel(int index) {
    QenBuild* building = getBuildByIndexID(index);
    if (!building) return false;
    building->upgradeFinish();
    building->showParticle(QenBuild::kWorkEnds);
    refillButtons(building);
    return true;
}

void BuildingScene::handleBuildingFinish(const MSG_RESP_BUILDCOMPLETE& notice) {
    if (showNewLevel(notice.index)) AudioPlayer::getInstance()->play(Sound::ConstructionFinished);
}

void BuildingScene::handleCancelBuild(const MSG_RESP_CANCELBUILD& answer) {
    QenBuild* building = getBuildByIndexID(answer.index);
    if (answer.result != MSG_RESP_CANCELBUILD::kCancelled || !building) return;
    // True means that the building stays and only its work has ended. Otherwise it is taken off
    // the map.
    if (building->cancelUpgrade()) return refillButtons(building);
    // Deselecting needs the node, to end its move and hide its arrow, so it comes before the
    // removal. It also hides the action bar.
    if (building == getSelectedBuilding()) processEvent(BUILDING_EVENT_TAP_GROUND, nullptr);
    removeBuilding(building);
}

void BuildingScene::handlePlayerBuildInfo() {
    const int guide = STaskGuideUI::getInstance()->getTaskID();
    // The selection goes with the old list.
    if (selectedBuilding) hud().hideButtonsOnly();
    // The index belongs to the old list. Once it is cleared, a late answer to the box does
    // nothing.
    soonestQueueRecord.reset();
    if (guide != kFirstBuildingGuide) hud().setUIMode(galaxyMap().visit.visiting ? UIMode::Visit : UIMode::Normal);
    initBuildInfo();
    // Must follow initBuildInfo(), which makes the nodes anew. The request is cleared as it is
    // read, so the next list does not add the building again.
    if (const auto kind = std::exchange(pendingAutoAddType, std::nullopt)) AddBuilding(*kind, false);
    if (guide == kGuideAwaitingList && !buildings.empty()) buildings.front()->scheduleOnce(&QenBuild::guideShowNex, 0);
}

void BuildingScene::handleUserConfirm() {
    if (!isPlacing()) return;
    // Empty when no queue has to be freed, in which case the cost is checked straight away.
    soonestQueueRecord = soonestOfFullQueues();
    if (!soonestQueueRecord) return checkBuildNeedResource();
    offerToFreeQueue(*soonestQueueRecord, {this, [this](SUseMoneyBox::Choice choice) {
                                               _onMinTimeSpeedUpCallback(static_cast<int>(choice));
                                           }});
}

void BuildingScene::_onMinTimeSpeedUpCallback(int choice) {
    // Taking the index out makes an answer count only once. The player may also have given up the
    // placement while the box was open.
    const auto soonest = std::exchange(soonestQueueRecord, std::nullopt);
    if (!soonest || !isPlacing()) return;
    // If the queue is not freed, the whole placement is cancelled and the new building removed.
    freeQueue(*soonest, SUseMoneyBox::Choice{choice}) ? checkBuildNeedResource() : handleUserCancel();
}

// Levels count from 0, so 0 asks for the cost of the first one. Refusing to cover it cancels the
// placement through handleUserCancel().
void BuildingScene::checkBuildNeedResource() {
    coverBuildCost(selectedBuilding->kind(), 0, {this, &BuildingScene::onBuildBuyResourceConfirm},
                   {this, &BuildingScene::onBuildBuyResourceCancel});
}

void BuildingScene::onBuildBuyResourceConfirm() {
    if (isPlacing()) processEvent(BUILDING_EVENT_CONFIRM_PLACE, selectedBuilding);
}

void BuildingScene::handleUserCancel() {
    if (isPlacing()) processEvent(BUILDING_EVENT_CANCEL_PLACE, selectedBuilding);
}
