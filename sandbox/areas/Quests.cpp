/*
 * Keeps one record of main, daily and side quests, and hands out quest rewards, activity chests
 * and awards for time online. The record is also the message the client gets, so a refused claim
 * or chest is answered by sending it whole. reach() marks a goal, claim() pays for it and puts the
 * next quest or step in the same entry. Chests depend on points summed from the daily tasks, while
 * online awards follow their own counter and clock.
 */
#include "Common/StringTools.h"
#include "Ctrl/Arithmetic.h"
#include "SourceCtrl/SourceCtrl.h"
#include "sandbox/World.h"

namespace sandbox {

namespace {

constexpr int kOnlineAwards[] = {912, 915, 918, 927};
constexpr int kOnlineAwardSeconds = 600;
constexpr int kFirstQuest = 0, kEstablishedQuest = 111;

const RowIndex& dailyTasks() { return tables().GetAllSecondProperty(Table::DailyTask, int(QuestClass::Daily)); }

MSG_RESP_TASKINFO_TEMP quest(QuestClass questClass, int id, int step = 0) {
    return {.id = int16_t(id), .questClass = questClass, .step = int8_t(step), .accepted = 1};
}

}  // namespace

Quests::Quests(World& owner) : Area(owner) {
    answer(&Quests::list, &Quests::claim, &Quests::openChest, &Quests::describeOnlineAward, &Quests::takeOnlineAward);
}

void Quests::populate(Profile profile) {
    const bool established = profile == Profile::Established;
    // The main quest has to be appended first, because the next line addresses it as entry 0.
    appendEntry(record, quest(QuestClass::Main, established ? kEstablishedQuest : kFirstQuest));
    record.entries[0].reached = established;

    // An established player has begun every other daily task, and has rewards waiting in some side quests.
    for (const auto& [id, row] : dailyTasks()) {
        auto task = quest(QuestClass::Daily, id);
        // Even ids count as begun. With a MaxOperation of 1 such a task is already reached; with 3
        // it is merely under way.
        task.progress = established && id % 2 == 0 ? 1 : 0;
        task.reached = task.progress >= row.integer("MaxOperation");
        appendEntry(record, task);
    }
    for (const auto& [id, row] : tables().GetAllFirstProperty(Table::ExtendTask)) {
        auto line = quest(QuestClass::Side, id);
        line.reached = established && id % 4 == 0;
        appendEntry(record, line);
    }
    onlineAwardDue_ = World::now() + kOnlineAwardSeconds;
}

void Quests::sendStartUp() { world.send(record); }

// The class is compared as well as the id, since quests of different classes may share a number.
// The pointer leads into the record, so writing through it changes what is sent next.
MSG_RESP_TASKINFO_TEMP* Quests::find(QuestClass questClass, int questId) {
    for (auto& each : entriesOf(record)) {
        if (each.questClass == questClass && each.id == questId) return &each;
    }
    return nullptr;
}

void Quests::reach(QuestClass questClass, int questId) {
    if (auto* found = find(questClass, questId)) found->reached = 1;
    sendStartUp();
}

void Quests::claim(const MSG_REQUEST_TASKGAIN& request) {
    const auto questClass = static_cast<QuestClass>(request.questClass);
    const int id = request.questId;
    auto* claimed = find(questClass, id);
    // Only a goal that is reached and not yet paid may pass; anything else gets the current list
    // back.
    if (!claimed || !claimed->reached || claimed->rewarded) return sendStartUp();

    const bool isMain = questClass == QuestClass::Main;
    const int nextStep = claimed->step + 1;  // also the key of this one, as the table counts from 1
    const PropertyMap& row = isMain ? tables().FindPropertyMapBySecond(Table::MainTask, id)
                                    : tables().FindPropertyMap(Table::ExtendTask, id, nextStep);
    // With three steps in the table, claiming step 0 reads row 1 and leads to step 1. Claiming
    // step 2 reads row 3, and as 3 < 3 is false, the line ends with -1.
    const bool hasStepsLeft = nextStep < tables().GetChildCount(Table::ExtendTask, id);
    const int nextId = isMain ? row.integer("NextID") : hasStepsLeft ? id : -1;
    // If nothing follows, the entry stays in the list with this mark, which blocks a second claim.
    // Otherwise the new quest overwrites the entry and clears both marks, so the reward below uses
    // the saved id and not the entry.
    claimed->rewarded = 1;
    if (nextId >= 0) *claimed = quest(questClass, nextId, isMain ? 0 : nextStep);

    const MSG_RESP_TASKGAIN reward{.questId = id,
                                   .questClass = request.questClass,
                                   .nextQuestId = nextId,
                                   .completed = 1,
                                   .he3 = row.integer("He3Award"),
                                   .metal = row.integer("MetalAward"),
                                   .funds = row.integer("MoneyAward"),
                                   .itemId = row.has("ItemAward") ? row.integer("ItemAward") : kNoItem,
                                   .itemCount = row.integer("ItemNum"),
                                   .vouchers = row.integer("CoinsAward")};
    addStock(world.player.resources, Resource::He3, reward.he3);
    addStock(world.player.resources, Resource::Metal, reward.metal);
    addStock(world.player.resources, Resource::Funds, reward.funds);
    addStock(world.player.resources, Resource::Vouchers, reward.vouchers);
    // A row without an item yields kNoItem, and the bag is left alone.
    if (reward.itemId != kNoItem) world.items.give(reward.itemId, reward.itemCount, true);
    world.send(reward);
}

int Quests::activityPoints() const {
    int points = 0;
    for (const auto& task : entriesOf(record)) {
        if (task.questClass != QuestClass::Daily) continue;
        // Progress counts even before a task is complete: a progress of 2 at 5 points each adds
        // 10.
        points += task.progress * tables().FindPropertyMapBySecond(Table::DailyTask, task.id).integer("PointAward");
    }
    return points;
}

void Quests::openChest(const MSG_REQUEST_GAINDAILYAWARD& request) {
    const int chestId = request.chestId;
    const PropertyMap& chest = tables().FindPropertyMap(Table::DailyAward, chestId);
    const auto opened = firstOf(record.chests, record.chestCount);
    const bool wasOpened = std::count(opened.begin(), opened.end(), chestId) > 0;
    // The points are a threshold and are not spent, so one total can open several chests, each of
    // them once.
    if (chest.empty() || wasOpened || activityPoints() < chest.integer("PointDepend")) return sendStartUp();

    // The answer has room for one of the chest's items.
    const auto first = [&](const char* column) {
        // The columns hold lists parted by colons, and the first entry is used: "912:915" gives
        // 912. Item and count are both read this way, so they belong together.
        return StringTools::converStringToInt(StringTools::splitString(chest.text(column), ":").front());
    };
    const MSG_RESP_GAINDAILYAWARD award{
        .chestId = chestId, .itemId = first("AwardItem"), .bound = 1, .itemCount = first("ItemNum")};
    record.chests[record.chestCount++] = static_cast<uint8_t>(chestId);
    world.items.give(award.itemId, award.itemCount, true);
    world.send(award);
}

void Quests::describeOnlineAward(const MSG_REQUEST_ONLINEAWARD&) {
    const bool anyLeft = onlineAwardsTaken_ < std::ssize(kOnlineAwards);
    // The award is named by its place in the list, not by its item. An overdue award shows 0
    // seconds, not a negative time.
    world.send(
        MSG_RESP_ONLINEAWARD{.awardId = anyLeft ? onlineAwardsTaken_ : MSG_RESP_ONLINEAWARD::kNoneLeft,
                             .remainingSeconds = saturated(std::max<int64_t>(onlineAwardDue_ - World::now(), 0))});
}

void Quests::takeOnlineAward(const MSG_REQUEST_GETONLINEAWARD&) {
    if (onlineAwardsTaken_ >= std::ssize(kOnlineAwards) || World::now() < onlineAwardDue_) {
        return world.send(MSG_RESP_GETONLINEAWARD{.result = 1, .itemId = kNoItem});
    }
    const int itemId = kOnlineAwards[onlineAwardsTaken_++];
    // The wait restarts when the award is taken, not when it fell due: due at 600 and taken at
    // 900, the next is due at 1500.
    onlineAwardDue_ = World::now() + kOnlineAwardSeconds;
    world.items.give(itemId, 1, true);
    world.send(MSG_RESP_GETONLINEAWARD{.itemId = itemId, .itemCount = 1});
}

}  // namespace sandbox
