#include "Ctrl/ChatMsgDataMgr.h"
#include "Ctrl/GalaxyMapCtrl.h"
#include "Net/Records/Login.h"
#include "engine/core/NotificationCenter.h"
#include "tests/support/game/StateTest.h"

// Every message that the player's state observes, cut short or with counts and indexes that no
// honest server sends, and then a change of account. The sanitizer builds make the checks here.

namespace {

using HostileMessagesTest = StateTest;

/// The ids that the state observes. The login answers are left out: they lead to connections.
std::vector<int> observedIds() {
    const std::set<int> login = {MSG_RESP_LOGININFO::kId, MSG_RESP_CHECKREGISTERNAME::kId, MSG_RESP_LOGINTOL::kId,
                                 MSG_RESP_LOGINTOG::kId,  MSG_RESP_RECONNECTRESULT::kId,   MSG_RESP_RECONNECTGAME::kId};
    std::vector<int> ids;
    for (int id = 1; id < MSG_LOCAL_ROLEINFO; ++id) {
        if (!login.contains(id) && engine::notifications().isObserved(std::to_string(id))) ids.push_back(id);
    }
    return ids;
}

Wire filled(int id, size_t length, char filler) {
    Wire wire(id, static_cast<int>(length));
    std::fill(wire.bytes.begin() + sizeof(MsgHead), wire.bytes.end(), filler);
    return wire;
}

/// Every length up to the fixed part of most records and some of the longest, each made of one byte
/// that reads as 0, -1, the most negative or a huge number; then whole records of zeros with one
/// such number planted where the counts, results and indexes are.
std::vector<Wire> hostile(int id) {
    constexpr size_t kLong = 3000;
    std::vector<size_t> lengths;
    for (size_t length = sizeof(MsgHead); length <= 72; ++length) lengths.push_back(length);
    for (const size_t length : {100, 140, 169, 215, 266, 408, 416, 608, 912, 1020, 1388, 1720, 2032, 2420, 2582})
        lengths.push_back(length);
    lengths.push_back(kLong);

    std::vector<Wire> records;
    for (const char filler : {'\0', '\xff', '\x80', '\x7f'}) {
        for (const size_t length : lengths) records.push_back(filled(id, length, filler));
    }
    for (size_t offset = sizeof(MsgHead); offset < 64; offset += 2) {
        for (const int64_t number : {-1, -2, 200, 255, 32767, INT32_MAX, INT32_MIN}) {
            records.push_back(filled(id, kLong, '\0').i32(offset, number));
            records.push_back(filled(id, kLong, '\0').i16(offset, number));
        }
    }
    return records;
}

void expectWithinRoom() {
    PlayerInfoCtrl& player = playerState();
    EXPECT_LE(player.GetBulidInfoCtrl().buildings().size(), 200u);
    const MSG_RESP_TASKINFO& quests = player.getPlayerTaskInfo();
    EXPECT_TRUE(quests.count >= 0 && quests.count <= 80) << quests.count;
    EXPECT_TRUE(quests.chestCount >= 0 && quests.chestCount <= 24) << quests.chestCount;
    EXPECT_LE(player.getPlayerTechInfo().learned.size(), CLIENT_TECHINFO::kMostLearned);
    EXPECT_LE(player.getPlayerTechInfo().researches.size(), CLIENT_TECHINFO::kMostResearches);
    for (const auto& [id, design] : player.GetShipInfoCtrl().GetAllShipModelInfo()) {
        EXPECT_TRUE(design.partCount >= 0 && design.partCount <= kMaxDesignParts) << int{design.partCount};
    }
    for (const auto& [id, ships] : player.GetFightInfoCtrl().GetBruiseShipInfo()) EXPECT_GT(ships, 0) << id;
}

TEST_F(HostileMessagesTest, NoRecordReachesOutsideItsRoomBeforeOrAfterAChangeOfAccount) {
    galaxyMap();  // which the first map size would bring up
    const std::vector<int> ids = observedIds();
    ASSERT_GT(ids.size(), 150u) << "the controllers have not subscribed";
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // So that records of 0x7f bytes speak of the player's own commanders.
        playerState().getPlayerInfo().accountId = 0x7f7f'7f7f'7f7f'7f7f;
        for (const int id : ids) {
            SCOPED_TRACE(id);
            for (const Wire& record : hostile(id)) receive(record);
            expectWithinRoom();
        }

        // A change of account, while the fights controller has asked for commanders a second later.
        PlayerInfoCtrl::releasePlayerInfoCtrl();
        engine::pool::drain();
        playerState().initMesageFunc();
        pass(2);
        EXPECT_EQ(observedIds(), ids) << "a new state observes what the old one did";
        EXPECT_EQ(ChatMsgDataMgr::getInstance().getMsgTotalCount(), 0);
    }
    sent();
    log.takeErrors();
}

}  // namespace
