/*
 * Plays mail, chat and friend requests against the simulated server and checks what the player's
 * state holds afterwards. Each test logs in first, sends its requests through net() or social(),
 * and lets the answers arrive before it looks. The mail test also compares stocks with the
 * server's own world, so that a client which adds up wrongly on its own side is found out.
 */
#include "Ctrl/ChatMsgDataMgr.h"
#include "tests/support/game/OnlineTest.h"

namespace {

using testing::ElementsAre;

sandbox::Neighbour onlineStranger() {
    // The search has no upper end, so it relies on somebody from rank 7 on being online. The
    // friend test calls it twice and needs the same neighbour both times.
    for (size_t rank = 7;; ++rank) {
        sandbox::Neighbour each = sandbox::nearestNeighbour(rank);
        if (sandbox::Social::offlineSeconds(each) == 0) return each;
    }
}

class SocialOnlineTest : public OnlineTest {
protected:
    static FriendInfoCtrl& social() { return playerState().GetFriendInfoCtrl(); }
    static ChatMsgDataMgr& chat() { return ChatMsgDataMgr::getInstance(); }
};

TEST_F(SocialOnlineTest, NineteenMailsArriveInThreePagesAndTheirAttachmentsAreCollected) {
    logIn();
    for (int page = 0; page < 3; ++page) {
        EXPECT_FALSE(social().bEmailGetData());
        social().RequestEmailPage();
        EXPECT_THAT(sentIds(), ElementsAre(1608));
    }
    EXPECT_TRUE(social().bEmailGetData());
    EXPECT_EQ(social().GetAllEmailList().size(), 15u);
    EXPECT_EQ(social().GetAllReport().size(), 4u);

    // The bag is held by reference and shows later changes, while the three numbers below are
    // copies from before the collection.
    const ItemStacks& bag = playerState().GetPropsInfoCtrl().GetBagProps();
    const int64_t metal = playerState().stock(Resource::Metal);
    const int truces = bag.count(902, true);
    const int ships = playerState().GetShipInfoCtrl().getShipNum(0);
    for (const auto& [id, mail] : social().GetAllEmailList()) {
        net().get_MSG_REQUEST_READEMAIL(id, true);
        // The second tap asks for goods that are already taken. The totals below allow for one
        // delivery only: 12000 metal, one item 902 and 25 ships.
        for (int tap = 0; tap < 2; ++tap) net().get_MSG_REQUEST_EMAILGOODS(id, kAllAttachments);
    }
    settle();
    EXPECT_EQ(playerState().stock(Resource::Metal), metal + 12000);
    EXPECT_EQ(playerState().stock(Resource::Metal), stockOf(server.world()->player.resources, Resource::Metal));
    EXPECT_EQ(bag.count(902, true), truces + 1);
    EXPECT_EQ(bag.count(902, false), server.world()->items.bag.count(902, false));
    EXPECT_EQ(playerState().GetShipInfoCtrl().getShipNum(0), ships + 25);
}

TEST_F(SocialOnlineTest, WhispersAndSystemLinesAreFiled) {
    logIn();
    const sandbox::Neighbour other = onlineStranger();
    // The four values of -1 leave the name as the only key to search by.
    net().get_MSG_REQUEST_USERINFO(-1, -1, -1, -1, other.name);
    settle();
    const MSG_RESP_USERINFO* profile = social().GetUserInfo(other.playerId);
    ASSERT_TRUE(profile);
    net().get_MSG_CHAT_MESSAGE(1, profile->accountId, other.playerId, ChatChannel::Whisper, ChatKind::Plain, -1, "Me",
                               other.name, "Hello");
    server.push(MSG_RESP_MATCHNOTICE{});
    settle();

    const ChatMsgDataMgr::Lines talk = chat().getWhisperMsgList(other.playerId);
    // The player's own line is filed first and the neighbour's answer behind it. The assertion
    // also guards the two index accesses below.
    ASSERT_EQ(talk.size(), 2u);
    EXPECT_EQ(talk[0].record.text.view(), "Hello");
    EXPECT_EQ(talk[1].record.senderName.view(), other.name);
    EXPECT_TRUE(chat().hasNewWhisper(other.playerId));
    // Calling back() on an empty list is undefined, so the count is asserted first.
    ASSERT_GT(chat().getSpecifyMsgCount(ChatChannel::World), 0);
    EXPECT_TRUE(chat().getMsgList(ChatChannel::World).back().record.kind == ChatKind::MatchNotice);
}

TEST_F(SocialOnlineTest, ANewFriendJoinsTheList) {
    logIn();
    net().get_MSG_REQUEST_ADDFRIEND(onlineStranger().playerId);
    settle();
    EXPECT_EQ(lastToast(), onlineStranger().name + " is now your friend.");
    social().GetAllFriendList(true);
    settle();
    EXPECT_EQ(social().GetFriendList().size(), 8u);
}

}  // namespace
