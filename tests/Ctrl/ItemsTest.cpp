/*
 * Checks how the bag, the warehouse and the balances change as item records arrive. The fixture
 * starts from one record that fills both stores, and the tests then use, move, unpack and buy
 * items. Bound and unbound copies of an item share a stack but are counted apart, which decides
 * the slots taken and the order of use.
 */
#include "tests/support/game/StateTest.h"

namespace {

using testing::ElementsAre;

class ItemsTest : public StateTest {
protected:
    /// 3 unbound and 2 bound of item 912 in the bag, and 4 unbound of 915 in the warehouse.
    void SetUp() override {
        StateTest::SetUp();
        // The record claims 99 stacks but has room for (24 - 8) / 8 = 2. The last byte planted, a
        // 1, puts the second stack into the warehouse.
        receive(Wire(1054, 24).i32(4, 99).i16(8, 912).i16(10, 3).i16(12, 2).i16(16, 915).i16(18, 4).i8(22, 1));
    }

    static PropsInfoCtrl& items() { return playerState().GetPropsInfoCtrl(); }
    static const ItemStacks& bag() { return items().GetBagProps(); }
};

TEST_F(ItemsTest, BoundAndUnboundCopiesTakeASlotEachAndTheBoundAreUsedFirst) {
    role().bagCapacity = 2;
    role().warehouseCapacity = 2;
    // True means full: the bound and the unbound copies of 912 take both slots of the bag, while
    // 915 takes one of two in the warehouse.
    EXPECT_TRUE(CModuleBase::CheckBagPropsPack());
    EXPECT_FALSE(CModuleBase::CheckCropsBagPropsPack());
    // The capacity becomes 3 and is not raised by 3, which leaves one slot free and not two.
    receive(Wire(1058, 8).i32(4, 3));
    EXPECT_FALSE(CModuleBase::CheckBagPropsPack());
    EXPECT_TRUE(playerState().getPlayerInfo().IsBegCanStoreNum(1));
    EXPECT_FALSE(playerState().getPlayerInfo().IsBegCanStoreNum(2));

    net().useItems(912, 5);
    const auto use = [](int sequence) { return Wire(1055, 24).i32(4, sequence).i32(8, kPlayerId).i32(12, 912); };
    // Five copies need two requests: first the 2 bound ones, marked by the 1 at offset 16, then 3
    // unbound.
    EXPECT_THAT(sent(), ElementsAre(use(0).i32(16, 1).i32(20, 2), use(1).i32(20, 3)));
}

TEST_F(ItemsTest, TakingTooManyLeavesNoStackBehind) {
    receive(Wire(1060, 13).i32(4, 912).i32(8, 50).i8(12, 1));
    EXPECT_EQ(bag().count(912, true), 0);
    receive(Wire(1053, 20).i32(4, 0).i32(8, 912).i32(12, 3));
    // A nonzero direction moves from the warehouse to the bag. Nine are asked for and four are
    // there, so the warehouse stack disappears instead of going negative.
    receive(Wire(1053, 20).i32(4, 7).i32(8, 915).i32(12, 9));

    EXPECT_EQ(items().GetBagPropsById(912), nullptr);
    EXPECT_EQ(items().GetStorePropsById(915), nullptr);
    EXPECT_EQ(items().GetStoreProps().count(912, false), 3);
    EXPECT_THAT(posted(), ElementsAre());

    items().AddPropsCount(915, 1, true);
    EXPECT_THAT(posted(), ElementsAre()) << "the stack was there";
    // A notice is posted when a stack appears or disappears. Adding 900 posts one, taking 5 of the
    // single copy posts the other, and the last call finds no stack.
    items().AddPropsCount(900, 1, true);
    items().DelPropsCount(900, 5, true);
    items().DelPropsCount(900, 5, true);
    EXPECT_THAT(posted(), ElementsAre(MSG_LOCAL_PROPS_CHANGED, MSG_LOCAL_PROPS_CHANGED));
}

TEST_F(ItemsTest, APackGrantsTenItemsAndEveryCurrency) {
    Wire pack = Wire(1056, 152).i32(4, 912).i8(8, 1).i8(10, 1).i8(11, 1).i32(24, 1000).i32(120, 2);
    pack.i32(12, 1).i32(16, 2).i32(20, 3).i32(124, 4).i32(128, 5).i32(132, 6).i32(136, 7).i32(140, 8).i32(144, 9);
    pack.i32(148, 10).i32(108, 1).i32(112, 11).i32(116, 12);
    for (int i = 0; i < 10; ++i) pack.i32(28 + 4 * i, 1120 + i).i32(68 + 4 * i, 1 + i);
    // With a 2 at offset 9 the same pack changes nothing.
    receive(Wire(pack).i8(9, 2));
    EXPECT_THAT(posted(), ElementsAre());

    receive(pack);
    EXPECT_THAT(posted(), ElementsAre(MSG_LOCAL_ROLEINFO, MSG_LOCAL_ROLEINFO, MSG_LOCAL_RESOURCE_CHANGED));
    EXPECT_EQ(bag().size(), 11u);
    EXPECT_EQ(bag().count(912, true), 0);
    // Ten items are granted although 1000 are claimed. The last is 1120 + 9 with an amount of 1 +
    // 9 = 10.
    EXPECT_EQ(bag().count(1129, true), 10);
    // Comparing whole records also shows a stray write to any other field. The 17 is 8 + 9, two
    // amounts of the pack that go to the same balance.
    EXPECT_EQ(Wire(toWire(resources())),
              Wire(1214, 72).i32(4, 1).i32(8, 3).i32(12, 2).i32(16, 17).i32(28, 5).i32(48, 4));
    EXPECT_EQ(Wire(toWire(role())), Wire(1007, 169).i32(4, 11).i32(8, 12).i32(116, 6).i32(120, 7).i32(145, 10));
}

TEST_F(ItemsTest, APurchaseIsChargedInItsCurrencyDownToZero) {
    resources().mallPoints = 99;
    resources().vouchers = 150;
    role().badges = 160;
    role().honor = 170;
    for (int currency = 0; currency < 4; ++currency) {
        receive(Wire(1063, 18).i32(4, 917 + currency).i32(8, 100).i32(12, 2).i8(16, currency % 2).i8(17, currency));
    }
    // The price of 100 is charged once although two copies are bought: 150 leaves 50, and 99 mall
    // points end at 0 instead of -1.
    EXPECT_EQ(Wire(toWire(resources())), Wire(1214, 72).i32(28, 50).i32(52, 6));
    EXPECT_EQ(role().badges, 60);
    EXPECT_EQ(role().honor, 70);
    EXPECT_EQ(bag().count(917, false) + bag().count(918, true), 4);
}

TEST_F(ItemsTest, LevelsAndSortsFollowFromTheId) {
    EXPECT_EQ(items().GetCommandCardLevel(2015), 9);
    EXPECT_EQ(items().GetCommandCardLevel(513), 0);
    EXPECT_EQ(items().GetBoxLevel(1529), 30);
    // 1529 is the last box, and an id past the range gives level 0.
    EXPECT_EQ(items().GetBoxLevel(1530), 0);
    EXPECT_EQ(items().GetGemLevel(1122), 3);
    EXPECT_GE(items().getCardType(10), 0);
    EXPECT_EQ(items().getCardType(912), -3);
    EXPECT_TRUE(items().hasPropsItem(2));
    EXPECT_FALSE(items().hasPropsItem(0));
}

}  // namespace
