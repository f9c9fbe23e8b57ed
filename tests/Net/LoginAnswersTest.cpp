/*
 * Feeds server answers of the login and loading phase to the client, without a connection, and
 * checks the player's state, the texts shown, the local notices and the requests sent in return.
 * Most records go in singly through receive(); dispatch() takes a byte stream through the framer
 * first, which is needed where several records or wrong lengths matter.
 */
#include "Common/LocalizedString.h"
#include "Net/MessageFramer.h"
#include "UI/MainUI/SCommonMsgBox.h"
#include "tests/support/game/StateTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class LoginAnswersTest : public StateTest {
protected:
    static void dispatch(const std::string& stream) {
        MessageBatch batch;
        // The framer is new for each call, so the stream must consist of whole records; an
        // unfinished one would be lost.
        ASSERT_TRUE(MessageFramer().feed(stream, batch));
        net().postMessages(batch);
    }
};

TEST_F(LoginAnswersTest, TheLoginServerSettlesServerRoleAndName) {
    receive(Wire(1915, 16).i32(8, 0).i32(12, 7));
    EXPECT_EQ(playerState().GetGameServerId(), 7);
    EXPECT_EQ(playerState().getRegisterFlag(), 1);

    receive(Wire(1918, 48).text(12, "Vega"));
    // A non-zero value at offset 44 refuses the name, so "Vega" stays. Likewise the server id 9 is
    // not taken over from an answer with 1 at offset 8.
    receive(Wire(1918, 48).text(12, "Taken").i32(44, 1));
    receive(Wire(1915, 16).i32(8, 1).i32(12, 9));
    EXPECT_EQ(playerState().GetGameServerId(), 7);
    EXPECT_EQ(playerState().getRegisterFlag(), 0);
    EXPECT_EQ(playerState().getRegetstName(), "Vega");

    // The answer has 32 characters from offset 48 on, of which the first 25 are kept.
    receive(Wire(504, 80).text(48, std::string(32, 'c')));
    EXPECT_EQ(net().loginData().checkOutText, std::string(25, 'c'));

    // The zero result at offset 4 means success. The player's id, 77, is used at once in request
    // 1017.
    receive(Wire(505, 13).i32(5, 77).i32(9, 88));
    EXPECT_EQ(playerState().getPlayerInfo().loginValue, 88);
    EXPECT_THAT(sent(), ElementsAre(Wire(1017, 16).i32(8, 77).i32(12, 1014219901)));
}

TEST_F(LoginAnswersTest, EveryRefusalHasAText) {
    loadSheets();
    for (const auto& [result, text] :
         {std::pair{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {12, 8}, {-1, 8}}) {
        // Results 1 to 7 have texts of their own, and others such as 12 or -1 fall back to text 8.
        receive(Wire(505, 13).i8(4, result));
        EXPECT_EQ(SCommonMsgBox::getSingleton()->message(), LocalizedString(engine::concat("LoginFailedText", text)));
    }
    SCommonMsgBox::getSingleton()->close();
}

TEST_F(LoginAnswersTest, CollectedStocksAreAddedAndAnnouncedOnce) {
    receive(Wire(1214, sizeof resources()).i32(4, 1).i32(8, 2).i32(12, 3));
    // Empties the list of notices, so that only those caused by the collection are counted.
    posted();
    // Added to the stocks 1, 2 and 3, this gives 11 He3 and 8 funds. Metal, at offset 8, gets
    // nothing and stays 2.
    receive(Wire(1233, 16).i32(4, 10).i32(12, 5));
    EXPECT_EQ(playerState().stock(Resource::He3), 11);
    EXPECT_EQ(playerState().stock(Resource::Metal), 2);
    EXPECT_EQ(playerState().stock(Resource::Funds), 8);
    EXPECT_EQ(std::ranges::count(posted(), MSG_LOCAL_RESOURCE_CHANGED), 1);
}

TEST_F(LoginAnswersTest, AShortRecordDoesNotCountTowardsLoading) {
    for (const int id : {1061, 1007, 1065, 1203}) dispatch(Wire(id, 8000).bytes);
    sent();
    // Four of the awaited records are in, and this would be the fifth, but with 8 bytes it is
    // ignored and loading does not end.
    dispatch(Wire(1214, 8).bytes);
    EXPECT_THAT(log.takeErrors(), HasSubstr("Ignored message 1214"));
    EXPECT_THAT(sentIds(), IsEmpty());

    // The first full record completes loading and sends 1318 and 1418. The second must not send
    // them again.
    dispatch(Wire(1214, 8000).bytes + Wire(1214, 8000).bytes);
    EXPECT_THAT(sentIds(), ElementsAre(1318, 1418));
}

}  // namespace
