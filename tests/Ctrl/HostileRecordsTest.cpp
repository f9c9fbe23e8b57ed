#include "Ctrl/ChatMsgDataMgr.h"
#include "tests/support/game/StateTest.h"

namespace {

using testing::IsEmpty;

/// The ids that the chat store makes lines of, besides the chat itself.
constexpr int kChatIds[] = {1600, 1519, 1526, 1083, 1133, 1454, 1531, 1657, 1595, 1568, 1658, 1445};
/// The one record of these that is a header alone, and yet does something.
constexpr int kMatchNotice = 1454;

class HostileRecordsTest : public StateTest {
protected:
    /// What the commanders, items, mail, corps, lottery and trading controllers and the chat store take.
    static std::set<int> idsTaken() {
        PlayerInfoCtrl& player = playerState();
        std::set<int> ids(std::begin(kChatIds), std::end(kChatIds));
        for (const CModuleBase* each : std::initializer_list<const CModuleBase*>{
                 &player.GetCommanderInfoCtrl(), &player.GetPropsInfoCtrl(), &player.GetFriendInfoCtrl(),
                 &player.GetConsortiaInfoCtrl(), &player.GetTradeInfoCtrl()}) {
            for (const int id : each->messageIds()) ids.insert(id);
        }
        ids.insert(MSG_RESP_GAINLOTTERY::kId);
        return ids;
    }

    /// Every length from the bare header to past the longest record, filled with one byte.
    void receiveEveryLength(int id, char fill) {
        for (int length = 4; length <= 2048; length += length < 96 ? 1 : 29) {
            Wire record(id, length);
            std::fill(record.bytes.begin() + 4, record.bytes.end(), fill);
            receive(record);
        }
        sent();
    }

    static void expectSoundState() {
        PlayerInfoCtrl& player = playerState();
        for (const ItemStacks* stacks :
             {&player.GetPropsInfoCtrl().GetBagProps(), &player.GetPropsInfoCtrl().GetStoreProps()}) {
            for (const auto& [id, stack] : *stacks) {
                EXPECT_TRUE(stack.unbound >= 0 && stack.bound >= 0 && stack.total() > 0) << id;
            }
        }
        const ChatMsgDataMgr& chat = ChatMsgDataMgr::getInstance();
        int filed = 0;
        for (int channel = 0; channel <= 4; ++channel) {
            filed += chat.getSpecifyMsgCount(ChatChannel(channel));
            EXPECT_LE(chat.getSpecifyMsgCount(ChatChannel(channel)), ChatMsgDataMgr::getCapacity());
        }
        EXPECT_EQ(chat.getMsgTotalCount(), filed) << "every line is filed under one of the five channels";
        const FriendInfoCtrl& mail = player.GetFriendInfoCtrl();
        EXPECT_LE(mail.GetOneEmailList().size() + mail.GetOneReport().size(), size_t{kMailsPerPage});
    }
};

TEST_F(HostileRecordsTest, TruncatedAndBoastfulRecordsChangeNothingUnsound) {
    for (int account = 0; account < 2; ++account) {
        const std::set<int> ids = idsTaken();
        ASSERT_EQ(ids.size(), 28 + 6 + 11 + 28 + 5 + 1 + 6u) << "each controller subscribes all its ids";
        for (const int id : ids) {
            if (id == kMatchNotice) continue;
            receive(Wire(id, 4));
            EXPECT_THAT(posted(), IsEmpty()) << id << ": a bare header is too short to act on";
            EXPECT_THAT(sentIds(), IsEmpty()) << id;
        }
        // Counts of -1, of 255 and of nearly two billion, and ids and texts of the same.
        for (const char fill : {'\xff', '\x7f', '\x01'}) {
            for (const int id : ids) receiveEveryLength(id, fill);
        }
        expectSoundState();
        log.takeErrors();
        startAfresh();  // as a change of account does
    }
}

}  // namespace
