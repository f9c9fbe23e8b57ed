/*
 * Checks how market and exchange answers change the player's stocks, bag and ships. The first
 * three tests hand single records to the client without a server, writing fields at their byte
 * offsets. The last one runs a sale, a withdrawal and a purchase against the simulated server and
 * compares both sides after each stage.
 */
#include "tests/support/game/OnlineTest.h"

namespace {

using TradeTest = StateTest;
using OnlineTradeTest = OnlineTest;

const CLEINT_TRADEINFO& trade() { return playerState().GetTradeInfoCtrl().tradeInfo(); }

int inBag(int itemId) { return playerState().GetPropsInfoCtrl().GetBagProps().count(itemId, false); }

TEST_F(TradeTest, AListingTakesItsFeeAndItsGoods) {
    resources().funds = 100;
    resources().mallPoints = 10;
    playerState().GetPropsInfoCtrl().AddPropsCount(905, 5, false);
    playerState().GetShipInfoCtrl().setShipNum(905, 50);
    // Builds answer 1751 for two pieces of goods 905 with a fee of 30. A non-zero value at offset
    // 4, as in the first record below, turns it into a refusal that must change nothing.
    const auto listing = [](int kind, int currency) {
        return Wire(1751, 24).i32(8, 905).i32(12, 2).i8(16, kind).i8(18, currency).i32(20, 30);
    };

    receive(listing(1, 0).i32(4, 1));
    receive(listing(1, 0));
    receive(listing(0, 1));
    // Kind 7 is taken from the bag just like kind 1, so 5 - 2 - 2 leaves 1. Currency 2 does not
    // touch the funds, which stay at 100 - 30 = 70.
    receive(listing(7, 2));
    EXPECT_EQ(resources().funds, 70u);
    // A fee of 30 against 10 points stops at zero.
    EXPECT_EQ(resources().mallPoints, 0u);
    EXPECT_EQ(inBag(905), 1);
    EXPECT_EQ(playerState().GetShipInfoCtrl().getShipNum(905), 48);
}

TEST_F(TradeTest, OnlyAnOfferOnTheLastPageIsPaidFor) {
    resources().funds = 100;
    receive(Wire(1757, 16 + 72).i32(8, 1).i32(16 + 44, 5));
    // The record claims 99 offers, but behind its 16 leading bytes there is room for two of 72
    // bytes, with 10 left over. Those two replace offer 5 of the page before.
    receive(Wire(1757, 16 + 2 * 72 + 10).i32(8, 99).i32(16 + 44, 6).i32(88 + 44, 7).i32(88 + 56, 900).i8(88 + 71, 1));
    ASSERT_EQ(trade().marketPage.size(), 2u);

    // Offer 5 has left the page, and the first purchase of 6 removes it, so only one of the three
    // answers costs 30. The refusal that follows leaves offer 7 in place.
    for (const int offer : {5, 6, 6}) receive(Wire(1759, 24).i32(12, offer).i32(20, 30));
    receive(Wire(1759, 24).i32(4, 1).i32(12, 7).i32(20, 30));
    EXPECT_EQ(resources().funds, 70u);
    ASSERT_EQ(trade().marketPage.size(), 1u);
    EXPECT_EQ(trade().marketPage[0].price, 900);
    EXPECT_EQ(trade().marketPage[0].currency, TradeCurrency::MallPoints);
}

TEST_F(TradeTest, AnExchangeNeverLeavesLessThanNothing) {
    resources().metal = 100;
    // 100 - 150 has to stop at zero, since an unsigned stock would wrap round to a huge number.
    receive(Wire(1090, 12).i32(4, -150).i32(8, 60));
    EXPECT_EQ(resources().metal, 0u);
    EXPECT_EQ(resources().he3, 60u);
}

TEST_F(OnlineTradeTest, SellingWithdrawingAndBuyingKeepStepWithTheServer) {
    logIn(Profile::Established, [](sandbox::World& world) { world.items.give(905, 5, false); });
    const int before = inBag(905);
    const uint32_t fundsBefore = resources().funds;
    // Waits for outstanding answers first, because the client and the server may differ while one
    // is still under way.
    const auto expectInStep = [&](int itemId) {
        settle();
        EXPECT_EQ(resources().funds, server.world()->player.resources.funds);
        EXPECT_EQ(inBag(itemId), server.world()->items.bag.count(itemId, false));
    };

    net().get_MSG_REQUEST_TRADEGOODS(905, 2, 4000, GoodsKind::Items, TradeCurrency::Funds, 1, 0);
    net().get_MSG_REQUEST_MYTRADEINFO();
    expectInStep(905);
    EXPECT_EQ(inBag(905), before - 2);
    EXPECT_LT(resources().funds, fundsBefore);
    ASSERT_EQ(trade().ownOffers.size(), 1u);

    net().get_MSG_REQUEST_DELETETRADEGOODS(trade().ownOffers[0].offerId);
    net().get_MSG_REQUEST_TRADEINFO(1, -1, 0);
    expectInStep(905);
    EXPECT_EQ(inBag(905), before);
    ASSERT_EQ(trade().marketPage.size(), 8u);

    // This is a copy, because a purchase removes the offer from the page and a reference into it
    // would no longer be valid.
    const MSG_RESP_TRADEINFO_TEMP offer = trade().marketPage[0];
    const int held = inBag(offer.goodsId);
    net().get_MSG_REQUEST_BUYTRADEGOODS(offer.sellerId, offer.offerId);
    expectInStep(offer.goodsId);
    EXPECT_EQ(inBag(offer.goodsId), held + offer.amount);
}

}  // namespace
