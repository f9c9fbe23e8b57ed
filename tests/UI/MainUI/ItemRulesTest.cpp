/*
 * Checks the rules for using and buying items against the real item table. The tests set up the
 * player's money, bag, knowledge and timers, ask ItemRules, and read the reason for a refusal from
 * the last toast. GetCanBuyNum proposes an amount and CheckBuy decides on it, so the two are
 * checked side by side.
 */
#include "UI/MainUI/ItemRules.h"

#include <gtest/gtest.h>

#include <set>

#include "Common/LocalizedString.h"
#include "SourceCtrl/SourceCtrl.h"
#include "engine/render/TextureCache.h"
#include "tests/support/game/StateTest.h"

namespace {

using enum MallCurrency;

constexpr int kCard = 9, kBuilderContract = 900, kTruce = 902, kRevivalPod = 903, kMetalCrate = 912, kHe3Flask = 915,
              kPurse = 918, kRation = 927, kBadgeCase = 931, kGem = 1120;

class ItemRulesTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        // Gives the bag room, so that a purchase fails for the reason under test and not for lack
        // of space.
        role().bagCapacity = 10;
    }
    static void give(int itemId, int count) { playerState().GetPropsInfoCtrl().AddPropsCount(itemId, count, false); }
};

TEST_F(ItemRulesTest, EveryItemHasItsPicture) {
    // Items may share a picture; the set makes each name load once.
    std::set<std::string> names;
    for (const auto& [group, items] : tables().GetAllSecondProperty(Table::Props)) {
        for (const auto& [itemId, item] : items) names.insert(item.text("ImageFileName"));
    }
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) EXPECT_TRUE(engine::textures().load(name + ".png")) << name;
}

TEST_F(ItemRulesTest, OnlySomeItemsCanBeUsedOnTheSpot) {
    EXPECT_TRUE(ItemRules::CheckCanUse(kMetalCrate));
    for (const int itemId : {kGem, 4000, kRevivalPod, kCard}) EXPECT_FALSE(ItemRules::CheckCanUse(itemId)) << itemId;

    EXPECT_TRUE(ItemRules::CheckCanUse(kTruce));
    // A running timer that bars truces blocks the truce item, while the builder contract stays
    // usable.
    const std::vector<MSG_RESP_TIMEQUEUE_TEMP> barred = {{enPlayerTimeQueueType::TruceBarred, 60}};
    receive(Wire(toWire(MSG_RESP_TIMEQUEUE{}, barred)));
    EXPECT_FALSE(ItemRules::CheckCanUse(kTruce));
    EXPECT_TRUE(ItemRules::CheckCanUse(kBuilderContract));
}

TEST_F(ItemRulesTest, ABlueprintIsUsableBetweenItsPrerequisiteAndItself) {
    const RowIndex& hulls = tables().GetAllSecondProperty(Table::Props, 2);
    // A FrontID of 0 or more names a hull that must be known first. Such a row is needed to see
    // all three stages: prerequisite missing, usable, and already learned.
    const auto blueprint = std::ranges::find_if(hulls, [](auto& each) { return each.second.integer("FrontID") >= 0; });
    ASSERT_NE(blueprint, hulls.end());
    const auto& [itemId, row] = *blueprint;

    EXPECT_FALSE(ItemRules::CheckCanUse(itemId));
    playerState().GetShipInfoCtrl().AddShipBodyId(row.integer("FrontID"));
    EXPECT_TRUE(ItemRules::CheckCanUse(itemId));
    playerState().GetShipInfoCtrl().AddShipBodyId(row.integer("ShipBodyID"));
    EXPECT_FALSE(ItemRules::CheckCanUse(itemId));
}

TEST_F(ItemRulesTest, APurchaseIsBoundByMoneyStackAndBag) {
    const std::tuple<int, MallCurrency, const char*> shortages[] = {{kMetalCrate, MallPoints, "AuctionText31"},
                                                                    {kMetalCrate, Vouchers, "AuctionText30"},
                                                                    {904, Badges, "BagTXT21"},
                                                                    {kRevivalPod, Honor, "BagTXT30"}};
    for (const auto& [itemId, currency, key] : shortages) {
        // The proposed amount is 1 even when the player cannot pay for it, so the refusal and its
        // message have to come from CheckBuy.
        EXPECT_EQ(ItemRules::GetCanBuyNum(itemId, currency), 1);
        EXPECT_FALSE(ItemRules::CheckBuy(itemId, 1, currency));
        EXPECT_EQ(lastToast(), LocalizedString(key));
    }
    EXPECT_EQ(ItemRules::GetCanBuyNum(kBadgeCase, MallPoints), 9999) << "it has no price";

    resources().mallPoints = 54;
    // 54 points buy 10 crates, which fits a price of 5 with 4 points left over. The request for
    // INT_MAX must be refused, although its cost does not fit in an int.
    EXPECT_EQ(ItemRules::GetCanBuyNum(kMetalCrate, MallPoints), 10);
    EXPECT_FALSE(ItemRules::CheckBuy(kMetalCrate, INT_MAX, MallPoints));

    // The balance is beyond the range of a signed 32-bit int, so money is no limit here. The stack
    // is: 9999 less the 9995 held leaves 4.
    resources().mallPoints = 4'000'000'000;
    give(kMetalCrate, 9995);
    EXPECT_EQ(ItemRules::GetCanBuyNum(kMetalCrate, MallPoints), 4);
    EXPECT_TRUE(ItemRules::CheckBuy(kMetalCrate, 4, MallPoints));
    EXPECT_FALSE(ItemRules::CheckBuy(kMetalCrate, 5, MallPoints));
    EXPECT_EQ(lastToast(), LocalizedString("BagTXT20"));

    role().bagCapacity = 1;
    // The crates already take up the bag's single place, and the purchase is refused although the
    // stack could hold 4 more.
    EXPECT_FALSE(ItemRules::CheckBuy(kMetalCrate, 1, MallPoints));
    EXPECT_EQ(lastToast(), LocalizedString("BagTXT19"));
}

TEST_F(ItemRulesTest, ARefusalGivesItsReasonOrSaysNothing) {
    const std::pair<int, const char*> reasons[] = {{kRation, "NewItemText1"},
                                                   {kTruce, "StarText23"},
                                                   {kMetalCrate, "MainUITXT24"},
                                                   {kHe3Flask, "MainUITXT25"},
                                                   {kPurse, "MainUITXT26"}};
    for (const auto& [itemId, key] : reasons) {
        for (const uint8_t result : {1, 2, 3}) {
            // Result 1 names the item's reason. Results 2 and 3 follow with another item and must
            // stay silent, which shows in the first toast still being the last one; the order of
            // the results therefore matters.
            EXPECT_FALSE(ItemRules::toastUse({.itemId = result == 1 ? itemId : kGem, .result = result}));
            EXPECT_EQ(lastToast(), LocalizedString(key));
        }
    }
}

}  // namespace
