#include "tests/support/game/OnlineTest.h"

namespace {

using namespace std::chrono_literals;
using Kind = BuildingKind;

class ColonyOnlineTest : public OnlineTest {
protected:
    static BuildInfoCtrl& buildings() { return playerState().GetBulidInfoCtrl(); }
    static TechInfoCtrl& techs() { return playerState().GetTechInfoCtrl(); }

    void logInRich() {
        logIn(Profile::NewPlayer, [](sandbox::World& world) {
            auto& stocks = world.player.resources;
            stocks.metal = stocks.he3 = stocks.funds = stocks.mallPoints = 50000;
        });
    }

    void expectStocksAgree() {
        settle();
        const MSG_RESP_PLAYERRESOURCE theirs = server.world()->player.resources;
        for (const Resource each : {Resource::Metal, Resource::He3, Resource::Funds, Resource::MallPoints}) {
            EXPECT_EQ(playerState().stock(each), stockOf(theirs, each)) << static_cast<int>(each);
        }
    }
};

TEST_F(ColonyOnlineTest, BuildingAndResearchRunTheirCourse) {
    logInRich();
    net().sendMsgWithMsgId(MSG_REQUEST_BUILDINFO::kId);
    settle();
    const int output = playerState().GetOutMetal(), limit = buildings().getBuildLimitByID(Kind::MetalMine);
    net().send_MSG_REQUEST_CREATEBUILD(Kind::MetalMine, 600, 900, -1);
    net().send_MSG_REQUEST_CREATEBUILD(Kind::CivicCenter, 0, 0, 0);
    expectStocksAgree();
    EXPECT_LT(resources().metal, 50000u);
    EXPECT_EQ(techs().getCurBuildQueue(), 2);
    ASSERT_TRUE(buildings().GetBulidInfoByPos(600, 900));

    net().send_MSG_REQUEST_CANCELBUILD(buildings().GetBulidInfoByPos(600, 900)->index);
    net().send_MSG_REQUEST_SPEEDBUILDING(0, kFinishAtOnce, Payment::MallPoints);
    expectStocksAgree();
    EXPECT_EQ(buildings().getAllBuildingNumberByID(Kind::MetalMine), 1);
    EXPECT_GT(buildings().getBuildLimitByID(Kind::MetalMine), limit);

    net().send_MSG_REQUEST_CREATEBUILD(Kind::MetalMine, 600, 900, -1);
    net().send_MSG_REQUEST_CREATETECH(102, 0);
    net().send_MSG_REQUEST_CANCELTECH(102);
    net().send_MSG_REQUEST_CREATETECH(102, 0);
    net().get_MSG_REQUEST_SPEEDTECH(102, kFinishAtOnce, Payment::MallPoints);
    net().send_MSG_REQUEST_CREATETECH(106, 0);
    net().get_MSG_REQUEST_BUYBUILDQUEUE();
    passTime(1h);
    EXPECT_EQ(techs().getLevelFromID(102), 1);
    EXPECT_EQ(techs().getMaxBuildQueue(), 3);
    EXPECT_EQ(buildings().getAlreadyBuildNumberByID(Kind::MetalMine), 2);
    EXPECT_GT(playerState().GetOutMetal(), 2 * output);

    const uint32_t metal = resources().metal;
    net().get_MSG_REQUEST_GETSTORAGERESOURCE(2);
    expectStocksAgree();
    EXPECT_GT(resources().metal, metal);
}

TEST_F(ColonyOnlineTest, ACorpsIsFoundedGivenAWarehouseAndLeft) {
    logInRich();
    const CConsortiaInfoCtrl& corps = playerState().GetConsortiaInfoCtrl();
    net().get_MSG_REQUEST_CREATECONSORTIA("Pathfinders", "", 2);
    net().get_MSG_REQUEST_CONSORTIAMYSELF();
    net().get_MSG_REQUEST_CONSORTIATHROWVALUE(2, Donation::Metal);
    expectStocksAgree();
    EXPECT_EQ(corps.GetConsortiaMyself().name.view(), "Pathfinders");
    EXPECT_EQ(corps.facilityLevel(CorpsFacility::Warehouse), kFacilityNotBuilt);

    net().get_MSG_REQUEST_CONSORTIAUPGRADE(CorpsFacility::Warehouse);
    passTime(1h);
    EXPECT_EQ(corps.GetConsortiaMyself().wealth, server.world()->corps.own.wealth);
    EXPECT_EQ(corps.facilityLevel(CorpsFacility::Warehouse), 0);
    EXPECT_EQ(role().warehouseCapacity, 5);

    net().get_MSG_REQUEST_CONSORTIADELMEMBER(playerState().getGuid());
    settle();
    EXPECT_EQ(role().corpsId, -1);
    EXPECT_EQ(role().warehouseCapacity, 0);
}

}  // namespace
