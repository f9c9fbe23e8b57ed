/*
 * Hands lottery answers (1083) to the state and checks what a draw costs, what it wins and which
 * local messages follow. The shared record fills in the amounts of several prizes at once, so a
 * wrongly chosen prize shows up in the totals.
 */
#include "tests/support/game/StateTest.h"

namespace {

using testing::ElementsAre;
using LotteryTest = StateTest;

Wire draw(int playerId, int paid, int prize) {
    return Wire(1083, 92)
        .i32(4, playerId)
        .i32(48, paid)
        .i32(56, prize)
        .i32(68, 5)
        .i32(72, 60)
        .i32(76, 700)
        .i32(80, 8000);
}

TEST_F(LotteryTest, ChargesEachDrawAndCreditsItsPrize) {
    role().drawPrice = 20;
    resources().mallPoints = 30;
    resources().vouchers = 100;

    // One draw is free and raises drawsUsed, two take mall points (30 - 20 = 10, then 0 rather
    // than below), and one takes vouchers: 100 - 20 + 5 won = 85.
    receive(draw(kPlayerId, 0, 2));
    EXPECT_THAT(posted(), ElementsAre(MSG_LOCAL_RESOURCE_CHANGED, MSG_LOCAL_ROLEINFO));
    receive(draw(kPlayerId, 1, 3));
    receive(draw(kPlayerId, 1, 4));
    receive(draw(kPlayerId, 7, 1));

    EXPECT_EQ(role().drawsUsed, 1);
    EXPECT_EQ(resources().funds, 8000u);
    EXPECT_EQ(resources().he3, 700u);
    EXPECT_EQ(resources().metal, 60u);
    EXPECT_EQ(resources().mallPoints, 0u) << "stops at 0";
    EXPECT_EQ(resources().vouchers, 85);
}

TEST_F(LotteryTest, AnyOtherPrizeIsAnItemAndBothRecordsAreStillAnnounced) {
    // Both draws add 3 of item 912, which makes the 6 below.
    for (const int prize : {0, 5}) receive(draw(kPlayerId, 0, prize).i32(60, 912).i32(64, 3).i32(88, 1));
    EXPECT_THAT(posted(), ElementsAre(MSG_LOCAL_PROPS_CHANGED, MSG_LOCAL_RESOURCE_CHANGED, MSG_LOCAL_ROLEINFO,
                                      MSG_LOCAL_RESOURCE_CHANGED, MSG_LOCAL_ROLEINFO));
    EXPECT_EQ(playerState().GetPropsInfoCtrl().GetBagProps().count(912, true), 6);
    EXPECT_EQ(toWire(resources()), toWire(MSG_RESP_PLAYERRESOURCE{}));
}

TEST_F(LotteryTest, IgnoresAnotherPlayersDrawAndAShortRecord) {
    receive(draw(kPlayerId + 1, 0, 2));
    // Cut to 60 bytes, the record is reported as an error instead of being applied.
    receive(Wire(1083, 60).i32(4, kPlayerId));
    EXPECT_THAT(posted(), ElementsAre());
    EXPECT_THAT(log.takeErrors(), testing::HasSubstr("1083"));
}

}  // namespace
