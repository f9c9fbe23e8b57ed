/*
 * Holds the latest quest record and applies rewards and accepted quests to it and to the player. A
 * quest reward pays out and then asks the server for a new record. A daily chest or an accepted
 * quest is instead entered in the local record, which is passed on through setPlayerTaskInfo.
 */
#include "Ctrl/TaskInfoCtrl.h"

#include "Ctrl/PlayerInfoCtrl.h"
#include "Net/NetCtrl.h"

namespace {

void addBoundItem(int itemId, int count) {
    if (itemId != kNoItem) playerState().GetPropsInfoCtrl().AddPropsCount(itemId, count, true);
}

}  // namespace

void TaskInfoCtrl::Init() {
    mainLineFinished_ = false;
    subscribe(this, &TaskInfoCtrl::do_MSG_RESP_TASKGAIN, &TaskInfoCtrl::do_MSG_RESP_GAINDAILYAWARD,
              &TaskInfoCtrl::do_MSG_RESP_ONLINEAWARD, &TaskInfoCtrl::do_MSG_RESP_GETONLINEAWARD,
              &TaskInfoCtrl::do_MSG_RESP_ACCEPTTASK);
}

void TaskInfoCtrl::clear() {
    quests_ = {};
    mainLineFinished_ = false;
}

void TaskInfoCtrl::setTaskInfo(const MSG_RESP_TASKINFO& quests) {
    quests_ = quests;
    // The count is cut to the entries that firstOf yields, because a later daily chest uses it as
    // the index to write at.
    quests_.chestCount = static_cast<int16_t>(firstOf(quests_.chests, quests_.chestCount).size());
    for (const auto& quest : entriesOf(quests_)) {
        if (quest.questClass == QuestClass::Main && quest.reached && quest.rewarded) mainLineFinished_ = true;
    }
}

void TaskInfoCtrl::do_MSG_RESP_TASKGAIN(const MSG_RESP_TASKGAIN& reward) {
    PlayerInfoCtrl& player = playerState();
    player.addCommonResource(Resource::He3, reward.he3, Notify::No);
    player.addCommonResource(Resource::Metal, reward.metal, Notify::No);
    player.addCommonResource(Resource::Funds, reward.funds, Notify::No);
    player.addCommonResource(Resource::Vouchers, reward.vouchers, Notify::Yes);

    const bool isMain = reward.questClass == static_cast<int>(QuestClass::Main);
    // A negative next id means that no main quest follows the completed one.
    if (isMain && reward.completed == 1 && reward.nextQuestId < 0) mainLineFinished_ = true;
    addBoundItem(reward.itemId, reward.itemCount);
    net().get_MSG_REQUEST_TASKINFO();
}

void TaskInfoCtrl::do_MSG_RESP_GAINDAILYAWARD(const MSG_RESP_GAINDAILYAWARD& chest) {
    playerState().GetPropsInfoCtrl().AddPropsCount(chest.itemId, chest.itemCount, chest.bound);
    // With all chest slots taken, the item is still granted but the chest id is not recorded.
    if (quests_.chestCount < std::ssize(quests_.chests)) {
        quests_.chests[quests_.chestCount++] = static_cast<uint8_t>(chest.chestId);
    }
    playerState().setPlayerTaskInfo(quests_);
}

void TaskInfoCtrl::do_MSG_RESP_GETONLINEAWARD(const MSG_RESP_GETONLINEAWARD& award) {
    if (award.result == 0) addBoundItem(award.itemId, award.itemCount);
}

void TaskInfoCtrl::do_MSG_RESP_ACCEPTTASK(const MSG_RESP_ACCEPTTASK& answer) {
    for (auto& quest : entriesOf(quests_)) {
        // A non-zero result marks no quest, although the record is still passed on below.
        if (answer.result == 0 && quest.id == answer.questId) quest.accepted = 1;
    }
    playerState().setPlayerTaskInfo(quests_);
}
