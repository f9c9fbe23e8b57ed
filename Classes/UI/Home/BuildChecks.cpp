/*
 * Works out whether a building job can start, by queues and by price. soonestOfFullQueues() picks
 * the job to finish early, offerToFreeQueue() asks the player to pay for it, and freeQueue() acts
 * on the answer through DealSpeedUp(). coverBuildCost() compares the price with the stocks and
 * goes on at once or through the purchase box.
 */
#include "UI/Home/BuildChecks.h"

#include "Common/Format.h"
#include "Common/LocalizedString.h"
#include "Common/Widgets/Alert.h"
#include "Ctrl/PlayerInfoCtrl.h"
#include "Net/NetCtrl.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/MainUI/Prices.h"
#include "UI/MainUI/SBuyResourceBox.h"

namespace {

BuildInfoCtrl& colony() { return playerState().GetBulidInfoCtrl(); }

/// Negative when more work is under way than there are queues.
int freeQueues() {
    const TechInfoCtrl& technologies = playerState().GetTechInfoCtrl();
    return technologies.getMaxBuildQueue() - technologies.getCurBuildQueue();
}

bool isBusy(int index) {
    const auto* building = colony().GetBulidInfoInfoByID(index);
    return building && building->remainingSeconds > 0;
}

}  // namespace

std::optional<int> soonestOfFullQueues() {
    // An empty result has two meanings: a queue is free, or no building has time left.
    if (freeQueues() > 0) return {};
    const BuildInfoCtrl::Building* soonest = nullptr;
    for (const auto& building : colony().buildings()) {
        if (building.remainingSeconds <= 0) continue;
        if (!soonest || colony().secondsLeft(building) < colony().secondsLeft(*soonest)) soonest = &building;
    }
    return soonest ? std::optional(int{soonest->index}) : std::nullopt;
}

void offerToFreeQueue(int index, SUseMoneyBox::Handler handler) {
    const auto* building = colony().GetBulidInfoInfoByID(index);
    // Without that building no box appears and the handler is not called.
    if (!building) return;
    const std::string name =
        tables().FindPropertyMap(Table::Building, static_cast<int>(building->kind)).text("BuildingName");
    SUseMoneyBox::showUseBox(
        LocalizedString("QuickPayText19"),
        LocalizedString("QuickPayText18") + formatText(LocalizedString("UseMoneyDialogBox_SpeedUpContext"), name),
        std::move(handler), speedUpPrice(colony().secondsLeft(*building)));
}

bool DealSpeedUp(int index, SUseMoneyBox::Choice choice) {
    const auto payment = SUseMoneyBox::paymentOf(choice);
    // The job may have ended while the box was open. Then nothing is sent, but the result is still
    // true.
    if (payment && isBusy(index)) net().send_MSG_REQUEST_SPEEDBUILDING(index, kFinishAtOnce, *payment);
    return payment.has_value();
}

bool freeQueue(int index, SUseMoneyBox::Choice choice) {
    if (!DealSpeedUp(index, choice)) return false;
    // A building whose finish was just ordered can still count as busy, so its queue is added as
    // free. With 2 queues and 2 jobs, 0 + 1 gives true; with 1 queue and 2 jobs, -1 + 1 is 0 and
    // the toast shows.
    if (freeQueues() + isBusy(index) > 0) return true;
    toast("BuildQueuesStillBusy");
    return false;
}

void coverBuildCost(BuildingKind kind, int level, TapCallback onCovered, TapCallback onDeclined) {
    const BuildCost cost = BuildInfoCtrl::getCostResourceFromID(kind, level, buildingClassOf(kind));
    if (BuildInfoCtrl::GetBuildNeedResourceIsEnough(cost)) {
        onCovered(nullptr, {});
        return;
    }
    // A price below zero becomes 0, since a bare cast would turn -1 into 4294967295.
    const auto amount = [](int price) { return static_cast<uint32_t>(std::max(price, 0)); };
    SBuyResourceBox::show(amount(cost.metal), amount(cost.he3), amount(cost.funds), LocalizedString("QuickPayText16"),
                          std::move(onCovered), std::move(onDeclined));
}
