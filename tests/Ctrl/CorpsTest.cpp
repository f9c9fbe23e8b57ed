/*
 * Follows a corps through membership, upgrades and founding by feeding server records to the corps
 * controller. The same facts are kept in several places, the corps record, the player's role, the
 * stocks and the bag, so the tests read more than one of them after a message. Some requests are
 * sent too, because they change the lists on the client.
 */
#include "SourceCtrl/SourceCtrl.h"
#include "tests/support/game/StateTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using CorpsTest = StateTest;

CConsortiaInfoCtrl& corps() { return playerState().GetConsortiaInfoCtrl(); }
const MSG_RESP_CONSORTIAMYSELF& own() { return corps().GetConsortiaMyself(); }

TEST_F(CorpsTest, KeepsMembersJobsAndApplicants) {
    receive(Wire(1557, 840).i32(4, 9).text(632, "Boss"));
    // Members are 57 bytes apart, the player at 56 and member 8 at 113; the applicants in 1575 are
    // laid out alike.
    receive(Wire(1559, 122).i32(4, 500).i32(56, kPlayerId).i8(62, 1).i32(113, 8));
    receive(Wire(1571, 9).i32(4, 8).i8(8, 3));
    receive(Wire(1575, 126).i32(4, 2).i32(56, 20).i32(113, 21));
    EXPECT_EQ(role().corpsId, 9);
    EXPECT_EQ(own().memberCount, 2);
    EXPECT_EQ(corps().GetConsortiaMember().at(8).job, 3);
    EXPECT_EQ(corps().GetJobName(corps().GetMyJob()), "Boss");
    // These jobs have no name of the corps's own and fall back on the one from SourceCtrl.
    for (const int job : {-1, 2, 5}) EXPECT_EQ(corps().GetJobName(job), SourceCtrl::getJobName(job));

    // Applicant 20 goes, so 21 moves up to the front; removing member 8 brings the count from 2 to
    // 1.
    net().get_MSG_REQUEST_DEALCONSORTIAAUTHUSER(20, 0);
    net().get_MSG_REQUEST_CONSORTIADELMEMBER(8);
    receive(Wire(1573, 5));
    EXPECT_EQ(corps().answers().applicants.at(0).playerId, 21);
    EXPECT_EQ(own().memberCount, 1);
    EXPECT_EQ(corps().GetMyJob(), 0);

    receive(Wire(1568, 28).i32(8, 1));
    EXPECT_EQ(role().corpsId, -1);
    EXPECT_TRUE(corps().GetConsortiaMember().empty());
    // The byte 255 at offset 18 is read as signed, which makes the shop's level -1.
    receive(Wire(1568, 28).i32(4, 6).i32(12, 15).i8(16, 4).i8(17, 2).i8(18, 255).i32(24, 7));
    EXPECT_EQ(corps().corpsId(), 6);
    EXPECT_EQ(role().warehouseCapacity, 15);
    EXPECT_EQ(corps().facilityLevel(CorpsFacility::Shop), -1);
    EXPECT_EQ(role().corpsShopBonus, 7);
}

TEST_F(CorpsTest, UpgradesAndPurchasesNeverLeaveLessThanNothing) {
    receive(Wire(1557, 840).i32(768, 700).i8(779, 3).i8(782, -1).i32(784, 10));
    receive(Wire(1584, 16).i32(4, 1).i32(12, 60));
    // The warehouse stands at -1, so the price comes from row 0, the level it is about to reach.
    EXPECT_EQ(own().wealth, 700 - facilityRow(CorpsFacility::Warehouse, 0).integer("wealth"));
    // 700 against an upgrade of 60 seconds: the time left stops at 0 instead of going negative.
    receive(Wire(1597, 12).i32(8, 700));
    EXPECT_EQ(own().upgradeSeconds, 0);
    receive(Wire(1584, 16).i32(4, 0).i32(12, 60));
    receive(Wire(1595, 20).i8(16, 4));
    receive(Wire(1594, 16).i32(12, 11));
    resources().metal = 5;
    // Only 5 metal is left to take 10000 from. The stock is unsigned and has to stop at 0 rather
    // than wrap round.
    receive(Wire(1563, 12).i32(4, 2).i32(8, 10000));
    EXPECT_EQ(own().wealth, 0);
    EXPECT_EQ(own().memberLimit, 60);
    EXPECT_EQ(own().ownPoints, 0);
    EXPECT_EQ(resources().metal, 0u);
}

TEST_F(CorpsTest, AFoundingIsPaidWithACharterOrItsPrice) {
    resources().mallPoints = 1000;
    playerState().GetPropsInfoCtrl().AddPropsCount(kCorpsCharterItem, 1, true);
    // Clears notifications left from the preparation, so the refusal below can be seen to post
    // none.
    posted();
    receive(Wire(1555, 14).i32(4, 5).i8(12, 1).i8(13, 1));
    EXPECT_THAT(posted(), IsEmpty()) << "a refusal";
    EXPECT_EQ(corps().corpsId(), -1);

    // With 1 at offset 13 the charter in the bag pays, so the bag changes and the mall points do
    // not.
    receive(Wire(1555, 14).i32(4, 5).i8(13, 1));
    EXPECT_THAT(posted(), ElementsAre(MSG_LOCAL_ROLEINFO, MSG_LOCAL_PROPS_CHANGED));
    EXPECT_EQ(std::tuple(corps().corpsId(), role().corpsId, +role().corpsJob, +role().corpsShopLevel),
              std::tuple(5, 5, kCorpsLeaderJob, kFacilityNotBuilt));
    EXPECT_EQ(playerState().GetPropsInfoCtrl().getBagPropsNum(), 0);

    // With -1 there the charter's price is taken from the mall points, still 1000 until now.
    receive(Wire(1555, 14).i32(4, 6).i8(13, -1));
    EXPECT_THAT(posted(), ElementsAre(MSG_LOCAL_ROLEINFO, MSG_LOCAL_RESOURCE_CHANGED));
    EXPECT_EQ(resources().mallPoints,
              1000u - tables().FindPropertyMapBySecond(Table::Props, kCorpsCharterItem).integer("Cash"));
}

TEST_F(CorpsTest, ACompletedUpgradeRaisesOnlyItsFacility) {
    receive(Wire(1557, 840).i32(4, 9).i8(779, 2).i8(782, -1).i8(783, -1).i32(788, 30));
    const auto complete = [this](int facility) {
        // The record brings levels for all four facilities, 1, 0, 3 and 4 at offsets 16 to 19, but
        // just the one named at offset 4 may be taken over.
        receive(Wire(1595, 20).i32(4, facility).i32(12, 5).i8(16, 1).i8(17, 0).i8(18, 3).i8(19, 4));
    };
    complete(1);
    // The corps keeps its level 2 although the record says 1, and the merging facility stays at
    // -1.
    EXPECT_EQ(std::tuple(own().upgradeSeconds, +own().level, +own().warehouseLevel, +own().mergingLevel),
              std::tuple(0, 2, 0, -1));
    EXPECT_EQ(role().warehouseCapacity, 5);
    complete(2);
    complete(3);
    EXPECT_EQ(std::tuple(+own().mergingLevel, +role().corpsMergingLevel, corps().facilityLevel(CorpsFacility::Shop)),
              std::tuple(3, 3, 4));
    EXPECT_EQ(+own().level, 2);
    complete(0);
    // Now that the corps itself is named, its level becomes 1, even though that is lower, and the
    // limits follow from row 1 of the table.
    EXPECT_EQ(+own().level, 1);
    EXPECT_EQ(+own().memberLimit, facilityRow(CorpsFacility::Corps, 1).integer("Number"));
    EXPECT_EQ(+own().planetLimit, facilityRow(CorpsFacility::Corps, 1).integer("Quantity"));
}

}  // namespace
