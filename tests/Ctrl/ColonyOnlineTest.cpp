/*
 * Plays colony orders end to end: requests go out through net(), a sandbox server carries them out
 * in server.world(), and the client's building, tech, ship and corps controllers are read back to
 * see that they followed. Nothing can be checked until settle() or passTime() has let the answers
 * in. Steps within a test build on one another, since stocks, queues and fleets carry over from
 * one group of requests to the next.
 */
#include "tests/support/game/OnlineTest.h"

namespace {

using namespace std::chrono_literals;
using Kind = BuildingKind;

class ColonyOnlineTest : public OnlineTest {
protected:
    static BuildInfoCtrl& buildings() { return playerState().GetBulidInfoCtrl(); }
    static TechInfoCtrl& techs() { return playerState().GetTechInfoCtrl(); }

    // Gives a new player 50000 of four stocks before the login, so that the orders in the tests
    // can be paid for.
    void logInRich() {
        logIn(Profile::NewPlayer, [](sandbox::World& world) {
            auto& stocks = world.player.resources;
            stocks.metal = stocks.he3 = stocks.funds = stocks.mallPoints = 50000;
        });
    }

    void expectStocksAgree() {
        // Client and server may differ while answers are under way, so both are compared after
        // settling.
        settle();
        const MSG_RESP_PLAYERRESOURCE theirs = server.world()->player.resources;
        for (const Resource each : {Resource::Metal, Resource::He3, Resource::Funds, Resource::MallPoints}) {
            EXPECT_EQ(playerState().stock(each), stockOf(theirs, each)) << static_cast<int>(each);
        }
    }
};

TEST_F(ColonyOnlineTest, BuildingAndResearchRunTheirCourse) {
    loadSheets();  // for the box that announces the hub's new level
    logInRich();
    net().sendMsgWithMsgId(MSG_REQUEST_BUILDINFO::kId);
    settle();
    // Both baselines are taken before the first order, because the checks further down measure
    // growth against them.
    const int output = playerState().GetOutMetal(), limit = buildings().getBuildLimitByID(Kind::MetalMine);
    // A new building goes in with index -1, and its real index is looked up by position
    // afterwards. The hub already stands, and its index 0 is the one sped up below.
    net().send_MSG_REQUEST_CREATEBUILD(Kind::MetalMine, 600, 900, -1);
    net().send_MSG_REQUEST_CREATEBUILD(Kind::CivicCenter, 0, 0, 0);
    expectStocksAgree();
    EXPECT_LT(resources().metal, 50000u);
    EXPECT_EQ(techs().getCurBuildQueue(), 2);
    ASSERT_TRUE(buildings().GetBulidInfoByPos(600, 900));

    net().send_MSG_REQUEST_CANCELBUILD(buildings().GetBulidInfoByPos(600, 900)->index);
    net().send_MSG_REQUEST_SPEEDBUILDING(0, kFinishAtOnce, Payment::MallPoints);
    expectStocksAgree();
    // Once the second mine is cancelled, the one the player began with is left. The finished hub
    // raises how many may be built.
    EXPECT_EQ(buildings().getAllBuildingNumberByID(Kind::MetalMine), 1);
    EXPECT_GT(buildings().getBuildLimitByID(Kind::MetalMine), limit);

    net().send_MSG_REQUEST_CREATEBUILD(Kind::MetalMine, 600, 900, -1);
    net().send_MSG_REQUEST_CREATETECH(102, 0);
    net().send_MSG_REQUEST_CANCELTECH(102);
    // Ordered a second time after the cancellation, which must leave the research free to start
    // again.
    net().send_MSG_REQUEST_CREATETECH(102, 0);
    net().get_MSG_REQUEST_SPEEDTECH(102, kFinishAtOnce, Payment::MallPoints);
    net().send_MSG_REQUEST_CREATETECH(106, 0);
    net().get_MSG_REQUEST_BUYBUILDQUEUE();
    passTime(1h);
    EXPECT_EQ(techs().getLevelFromID(102), 1);
    EXPECT_EQ(techs().getMaxBuildQueue(), 3);
    EXPECT_EQ(buildings().getAlreadyBuildNumberByID(Kind::MetalMine), 2);
    // Strictly more than double: a second mine equal to the first would by itself give exactly
    // twice the output.
    EXPECT_GT(playerState().GetOutMetal(), 2 * output);

    const uint32_t metal = resources().metal;
    net().get_MSG_REQUEST_GETSTORAGERESOURCE(2);
    expectStocksAgree();
    EXPECT_GT(resources().metal, metal);
}

TEST_F(ColonyOnlineTest, AnEstablishedPlayerRunsTheColonyAndItsFleets) {
    logIn();
    const int home = role().homeGalaxyId, star = home + 1;

    // Emptied first, so that the upgrade checked below can come from nothing but the answer to
    // this request.
    techs().clear();
    net().send_MSG_REQUEST_TECHUPGRADEINFO();
    net().send_MSG_REQUEST_MOVEBUILD(1, 640, 480);
    settle();
    ASSERT_TRUE(techs().getUpgradeInfoFromID(106));
    EXPECT_EQ(techs().getUpgradeInfoFromID(106)->secondsLeft(), technologyRow(106, 3).integer("Time"));
    // Looking up the new position and looking up index 1 must lead to the same building.
    EXPECT_EQ(buildings().GetBulidInfoByPos(640, 480), buildings().GetBulidInfoInfoByID(1));

    // Only a screen reads the warehouse's answer.
    struct Warehouse : CModuleBase {
        void Init() override { subscribe(this, &Warehouse::show); }
        void show(const MSG_RESP_STORAGERESOURCE& answer) { metal.push_back(int{answer.metal}); }
        std::vector<int> metal;
    } warehouse;
    warehouse.Init();
    const int64_t metal = playerState().stock(Resource::Metal);
    // Asked before and after one mine is emptied, so metal[0] holds the fuller reading and
    // metal[1] what remains.
    net().get_MSG_REQUEST_STORAGERESOURCE();
    net().get_MSG_REQUEST_GETSTORAGERESOURCE(buildings().GetBulidInfo(Kind::MetalMine)->index);
    net().get_MSG_REQUEST_STORAGERESOURCE();
    settle();
    // Unsubscribed before the first ASSERT, which would leave the test at once on failure.
    warehouse.ClearMsg();
    ASSERT_EQ(warehouse.metal.size(), 2u);
    EXPECT_GT(warehouse.metal[1], 0);
    EXPECT_GT(warehouse.metal[0], warehouse.metal[1]);
    // What left the warehouse must equal what the stock gained: nothing lost, nothing made up.
    EXPECT_EQ(warehouse.metal[0] - warehouse.metal[1], playerState().stock(Resource::Metal) - metal);

    const ShipInfoCtrl& ships = playerState().GetShipInfoCtrl();
    net().get_MSG_REQUEST_MOVESHIPTEAM(1, 3, 24);
    net().get_MSG_REQUEST_DIRECTIONSHIPTEAM(1, static_cast<int>(Facing::Up));
    net().get_MSG_REQUEST_JUMPGALAXYSHIP(0, star, MSG_REQUEST_JUMPGALAXYSHIP::kToResourceStar);
    settle();
    const MSG_RESP_GALAXYSHIP_TEMP* fleet = ships.GetOwnerTeamInfo(1);
    ASSERT_TRUE(fleet);
    EXPECT_EQ(std::tuple(fleet->x, fleet->y, fleet->facing), std::tuple(3, 24, Facing::Up));
    ASSERT_EQ(ships.GetJumpGalaxy().size(), 1u);
    EXPECT_EQ(ships.GetJumpGalaxy()[0].target, MSG_RESP_JUMPGALAXYSHIP::Target::ResourceStar);

    // Two of the three fleets leave for the star, so one stays at home.
    net().get_MSG_REQUEST_GOTORESOURCESTAR(0, star, std::array{1, 2});
    passTime(1s);
    EXPECT_EQ(ships.GetHomeGalaxyShipInfo().size(), 1u);

    // Whichever galaxy is on show keeps its own fleets while others come and go.
    net().get_MSG_REQUEST_SHIPTEAMGOHOME(0, 1);
    settle();
    // Fleet 1 is called back and fleet 2 is still away, so at this point fleet 2 must not count
    // among the player's fleets on show.
    EXPECT_TRUE(ships.IsOwnShip(3));
    EXPECT_FALSE(ships.IsOwnShip(2));
    net().get_MSG_REQUEST_GALAXY(0, star);
    net().get_MSG_REQUEST_SHIPTEAMGOHOME(0, 2);
    passTime(1s);
    // With the star on show, fleet 2's return brings the home list back to three and leaves the
    // star's own list empty.
    EXPECT_EQ(ships.GetHomeGalaxyShipInfo().size(), 3u);
    EXPECT_TRUE(ships.GetGlaxyShipInfo().empty());

    const CConsortiaInfoCtrl& corps = playerState().GetConsortiaInfoCtrl();
    // Held by reference, so the level read after settle() is the upgraded one.
    const auto& cannon = *buildings().GetBulidInfo(Kind::ThorCannon);
    const int wealth = server.world()->corps.own.wealth;
    net().get_MSG_REQUEST_CONSORTIABUILDING(0, star, int{cannon.index});
    settle();
    // The unary plus makes a plain int, which prints as a number and binds no reference to the
    // field itself.
    EXPECT_EQ(+cannon.level, 1);
    EXPECT_EQ(int{corps.GetConsortiaMyself().wealth}, wealth - 6400);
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
    // Level 0 is a built warehouse, distinct from kFacilityNotBuilt, and it already has a capacity
    // of 5.
    EXPECT_EQ(corps.facilityLevel(CorpsFacility::Warehouse), 0);
    EXPECT_EQ(role().warehouseCapacity, 5);

    // Leaving is done by removing oneself as a member, which must also take the warehouse capacity
    // away.
    net().get_MSG_REQUEST_CONSORTIADELMEMBER(playerState().getGuid());
    settle();
    EXPECT_EQ(role().corpsId, -1);
    EXPECT_EQ(role().warehouseCapacity, 0);
}

}  // namespace
