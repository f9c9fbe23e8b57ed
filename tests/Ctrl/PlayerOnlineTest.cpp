/*
 * Runs the client's player state against a sandbox server and checks that both end up with the
 * same records. A test logs in or connects, sends requests through net() and then calls
 * expectInStep(), which lets the exchange settle and compares resources, role, bag, warehouse and
 * quests with the server's world. Equality alone would not prove that a request did anything, so
 * concrete values are checked beside it. Values from before a request are read ahead of it,
 * because the answers overwrite the state.
 */
#include "Ctrl/GalaxyMapCtrl.h"
#include "Ctrl/RadarInfoCtrl.h"
#include "tests/support/game/OnlineTest.h"

namespace {

using namespace std::chrono_literals;

class PlayerOnlineTest : public OnlineTest {
protected:
    static const ItemStacks& bag() { return playerState().GetPropsInfoCtrl().GetBagProps(); }

    // Flattens the stacks to {id, count(false), count(true)}, so a mismatch in either half of a
    // stack fails the comparison and the two halves cannot make up for each other.
    static std::vector<std::array<int, 3>> listed(const ItemStacks& stacks) {
        std::vector<std::array<int, 3>> list;
        for (const auto& [id, stack] : stacks) list.push_back({id, stack.count(false), stack.count(true)});
        return list;
    }

    // Settling comes first: with answers still under way, the client would lag behind the world
    // and the comparison would fail for no good reason.
    void expectInStep() {
        settle();
        const auto world = server.world();
        EXPECT_EQ(Wire(toWire(resources())), Wire(toWire(world->player.resources)));
        EXPECT_EQ(Wire(toWire(role())), Wire(toWire(world->player.role)));
        EXPECT_EQ(listed(bag()), listed(world->items.bag));
        EXPECT_EQ(listed(playerState().GetPropsInfoCtrl().GetStoreProps()), listed(world->items.warehouse));
        EXPECT_EQ(toWire(playerState().getPlayerTaskInfo()), toWire(world->quests.record));
    }
};

TEST_F(PlayerOnlineTest, StartUpFillsTheStateAndAfterARestartEachMessageCountsOnce) {
    logIn();
    expectInStep();
    EXPECT_GT(playerState().GetOutMetal(), 0);
    EXPECT_TRUE(playerState().isHaveTimeQueueStateByType(enPlayerTimeQueueType::MetalBoost));

    // Starts the message handling a second time on a live state and has the server repeat its
    // start-up messages. A count of 1 per request shows that the restart does not double the
    // requests.
    playerState().initMesageFunc();
    server.world()->sendStartUp();
    settle();
    const std::vector<int> requests = sentIds();
    for (const int id : {1100, 1224, 1318, 1418}) EXPECT_EQ(std::count(requests.begin(), requests.end(), id), 1) << id;
    // The sign-in changes amounts after the restart, so an answer applied twice would put the
    // client ahead of the server.
    net().get_MSG_REQUEST_SIGNIN();
    expectInStep();
}

TEST_F(PlayerOnlineTest, StartUpFillsEveryControllerAndEndsLoadingOnce) {
    connect(server.addAccount(Profile::Established));
    waitUntil([] { return !playerState().isLoading(); }, "the end of loading");
    const std::vector<int> requests = sentIds();
    for (const int id : {1017, 1100, 1224, 1318, 1418}) {
        EXPECT_EQ(std::count(requests.begin(), requests.end(), id), 1) << id;
    }

    PlayerInfoCtrl& player = playerState();
    const auto world = server.world();
    ShipInfoCtrl& ships = player.GetShipInfoCtrl();
    EXPECT_EQ(player.GetBulidInfoCtrl().buildings().size(), world->buildings.home.size());
    EXPECT_GE(player.GetBulidInfoCtrl().getCivicCenterLevel(), 0);
    EXPECT_EQ(player.getPlayerTechInfo().learned.size(), world->research.learned.size());
    EXPECT_EQ(ships.GetAllShipModelInfo().size(), world->ships.designs.size());
    EXPECT_EQ(ships.GetBodyInfo(), world->ships.learned[BlueprintKind::Hull]);
    // The server's stock can hold designs with a count of 0, which the client does not list, so
    // those are left out of the expected size.
    EXPECT_EQ(ships.GetShipArrageInfo().size(),
              std::ranges::count_if(world->ships.stock, [](const auto& each) { return each.second > 0; }));
    EXPECT_FALSE(ships.GetHomeGalaxyShipInfo().empty());
    EXPECT_EQ(ships.GetTeamModelInfo().size(), 3u);
    // With no instance passed the id is -1, otherwise the highest one passed; the empty case must
    // be split off because max needs at least one element.
    EXPECT_EQ(player.getEctypeId(), world->instances.passed.empty() ? -1 : std::ranges::max(world->instances.passed));
    EXPECT_EQ(player.getTollgateId(), world->instances.stageId);
    EXPECT_GT(player.getPlayerTaskInfo().count, 0);
    EXPECT_EQ(galaxyMap().MAX_MAPAREAS(), radar().getTotalBlockCount() * 3600);
    EXPECT_GT(radar().getTotalBlockCount(), 0);
}

TEST_F(PlayerOnlineTest, BagAndCurrenciesStayEqualToTheServers) {
    logIn();
    const uint32_t mallPoints = resources().mallPoints;
    net().get_MSG_REQUEST_BUYGOODS(918, MallCurrency::MallPoints, 3);
    net().get_MSG_REQUEST_BUYGOODS(904, MallCurrency::Badges, 1);
    expectInStep();
    // Three of item 918 cost 15 mall points, 5 for one.
    EXPECT_EQ(resources().mallPoints, mallPoints - 15);

    net().useItems(sandbox::Items::kColonistGift, 1);
    net().useItems(912, 5);
    expectInStep();
    EXPECT_EQ(bag().count(927, true), 3) << "the tenth item of the pack";

    // Copied before the reward is claimed, since the answer puts another quest in entries[0].
    const int quest = playerState().getPlayerTaskInfo().entries[0].id;
    const uint32_t funds = resources().funds;
    net().get_MSG_REQUEST_TASKGAIN(quest, QuestClass::Main);
    expectInStep();
    EXPECT_GT(resources().funds, funds);
    EXPECT_NE(playerState().getPlayerTaskInfo().entries[0].id, quest);

    // Two draws of different types, of which one counts towards drawsUsed.
    for (const int drawType : {0, 1}) net().get_MSG_REQUEST_GAINLOTTERY(drawType);
    net().get_MSG_REQUEST_GAINDAILYAWARD(0);
    net().get_MSG_REQUEST_PROPSMOVE(MoveDirection::ToWarehouse, 904, false, 2);
    net().get_MSG_REQUEST_DELETEPROPS(921, 5, false);
    net().useItems(907, 1);
    net().useItems(927, 1);
    expectInStep();
    EXPECT_EQ(role().drawsUsed, 1);
    EXPECT_EQ(playerState().getPlayerTaskInfo().chestCount, 1);
    EXPECT_FLOAT_EQ(playerState().GetBufferValue(enPlayerTimeQueueType::FundsBoost), 0.3f);

    passTime(10min);
    // Counted after the earlier requests have settled, so the one crate gained belongs to the
    // online award.
    const int crates = bag().count(912, true);
    net().sendMsgWithMsgId(MSG_REQUEST_GETONLINEAWARD::kId);
    net().get_MSG_REQUEST_BUY_RESOURCE(1000, 2000, 3000);
    net().get_MSG_REQUEST_UPDATEPLAYERNAME("Lyra");
    expectInStep();
    EXPECT_EQ(bag().count(912, true), crates + 1);
    EXPECT_EQ(role().name.view(), "Lyra");
}

}  // namespace
