/*
 * Takes ships through their whole life against the sandbox server: design, construction, fleet,
 * fuel, disbanding, upgrades and recycling. Requests go out through net(), settle() or passTime()
 * lets the answers arrive, and the client's lists are then checked. expectStocksInStep() compares
 * the currencies with the server's, so a cost that one side alone books is found.
 */
#include "tests/support/game/OnlineTest.h"

namespace {

using namespace std::chrono_literals;

class ShipsOnlineTest : public OnlineTest {
protected:
    static ShipInfoCtrl& ships() { return playerState().GetShipInfoCtrl(); }

    // Does not settle by itself, so a caller must have let the answers arrive first. Both sides
    // are read through a lookup by resource, and the failing one is printed as a number.
    void expectStocksInStep() {
        const MSG_RESP_PLAYERRESOURCE theirs = server.world()->player.resources;
        for (const Resource each :
             {Resource::Funds, Resource::MallPoints, Resource::Metal, Resource::He3, Resource::Vouchers}) {
            EXPECT_EQ(playerState().stock(each), stockOf(theirs, each)) << static_cast<int>(each);
        }
    }
};

TEST_F(ShipsOnlineTest, ADesignIsBuiltFormedIntoAFleetFuelledAndDisbanded) {
    logIn(Profile::NewPlayer, [](sandbox::World& world) {
        world.player.resources.metal = world.player.resources.he3 = world.player.resources.funds = 100'000;
        world.player.resources.vouchers = 10;
    });
    net().get_MSG_REQUEST_CREATESHIPMODEL("Dart", 0, std::array{0, 0, 110});
    net().get_MSG_REQUEST_CREATECOMMANDER(RecruitKind{});
    settle();
    // The entry with the highest id is taken as the new design; the name check stops the test if
    // that is another one.
    const ShipModelInfoEx design = ships().GetAllShipModelInfo().rbegin()->second;
    ASSERT_EQ(design.name.view(), "Dart");

    net().get_MSG_REQUEST_CREATESHIP(design.id, 10, 0);
    // Time for 3 of the 10 ships. The metal for all 10 is already gone, since the order is paid in
    // full at the start.
    passTime(std::chrono::seconds(3 * design.createTime));
    EXPECT_EQ(playerState().stock(Resource::Metal), 100'000 - 10 * design.metal);
    EXPECT_EQ(ships().getShipNum(design.id), 3);
    // Finishes the remaining 7 ships at once, which also empties the queue.
    net().get_MSG_REQUEST_SPEEDSHIP(0, Payment::Vouchers);
    settle();
    EXPECT_EQ(ships().getShipNum(design.id), 10);
    EXPECT_TRUE(ships().GetBulidShipInfo().empty());

    const int commanderId = server.world()->commanders.all.rbegin()->first;
    net().get_MSG_REQUEST_CREATESHIPTEAM("First", {{{design.id, 10}}}, commanderId, 0, 0);
    net().get_MSG_REQUEST_ARRANGESHIPTEAM(0);
    settle();
    ASSERT_EQ(ships().GetHomeGalaxyShipInfo().size(), 1u);
    // The fleet took all 10 ships out of the stock.
    EXPECT_EQ(ships().getShipNum(design.id), 0);

    const int fleetId = ships().GetHomeGalaxyShipInfo().begin()->first;
    // The fleet's details are asked for because the lookup by commander below depends on them.
    ships().requestShipteamInfo(fleetId);
    // Far more than fits: the load ends at the capacity of the 10 ships.
    net().get_MSG_REQUEST_LOADSHIPTEAM(fleetId, 99'999);
    settle();
    ASSERT_TRUE(ships().GetShipTeamInfoByComId(commanderId));
    EXPECT_EQ(ships().GetShipTeamInfoByComId(commanderId)->he3, 10 * design.storage);
    expectStocksInStep();

    // Disbanding puts the ships back into the stock.
    playerState().GetCommanderInfoCtrl().DeteleCommandShip(fleetId);
    settle();
    EXPECT_TRUE(ships().GetHomeGalaxyShipInfo().empty());
    EXPECT_EQ(ships().getShipNum(design.id), 10);
    expectStocksInStep();
}

TEST_F(ShipsOnlineTest, AnEstablishedPlayerUpgradesCancelsAndRecycles) {
    logIn();
    EXPECT_FALSE(ships().GetHomeGalaxyShipInfo().empty());
    for (const auto& [id, design] : ships().GetAllShipModelInfo()) {
        EXPECT_TRUE(ships().IsLearnBody(design.hullId)) << id;
        for (const int partId : design.parts()) EXPECT_TRUE(ships().IsLearnPart(partId)) << partId;
    }

    // Hull 7 is upgraded and hurried along, after which hull 8 is known.
    net().get_MSG_REQUEST_SHIPBODYUPGRADE(7, BlueprintKind::Hull, BlueprintAction::Upgrade);
    net().get_MSG_REQUEST_SPEEDSHIPBODYUPGRADE(7, 4, BlueprintKind::Hull, Payment::MallPoints);
    net().get_MSG_REQUEST_DESTROYSHIP(std::array{MSG_SHIPTEAM_NUM{100, 200}});
    settle();
    EXPECT_TRUE(ships().IsLearnBody(8));
    expectStocksInStep();

    net().get_MSG_REQUEST_CANCELSHIP(0);
    // An hour is enough to finish the part upgrade that was already running, hence part 33.
    passTime(1h);
    EXPECT_TRUE(ships().GetBulidShipInfo().empty());
    EXPECT_TRUE(ships().IsLearnPart(33));
}

}  // namespace
