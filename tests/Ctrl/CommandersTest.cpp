/*
 * Checks how the commander list, commander details, fleets, bag and stocks change together.
 * CommandersTest feeds hand-laid server records through receive() under a frozen clock, then looks
 * at the controllers and at the ids of requests sent and notifications posted. Those logs are
 * emptied when read, so a bare sent() or posted() clears the way for the next check.
 * OnlineCommandersTest plays the same operations against the sandbox server, where answers have to
 * be settled before the state can be read.
 */
#include "SourceCtrl/SourceCtrl.h"
#include "tests/support/game/OnlineTest.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

CCommanderCtrl& commanders() { return playerState().GetCommanderInfoCtrl(); }
PropsInfoCtrl& bag() { return playerState().GetPropsInfoCtrl(); }
// Bound and unbound copies of an item are counted apart, so a check has to name the kind it means.
int inBag(int itemId, bool bound = false) { return bag().GetBagProps().count(itemId, bound); }

// Starts a detail record with the commander's id at offset 4 and the fleet's at 8; tests chain
// further fields onto it.
Wire detail(int id, int fleetId) { return Wire(1507, 702).i32(4, id).i32(8, fleetId); }

/// Commander 1 leads fleet 40, and commander 2 none.
class CommandersTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        // Frozen before the list arrives, so that waits counted from its arrival change by exactly
        // what a test advances.
        engine::clock::freeze(engine::clock::TimePoint(1000s));
        // Summaries are 57 bytes apart: commander ids sit at 56 and 56 + 57 = 113, fleet ids at 60
        // and 117. The 90 at offset 8 is the wait for the next recruit in seconds.
        receive(
            Wire(1514, 16 + 2 * 57).i32(4, 500).i32(8, 90).i32(56, 1).i32(60, 40).i16(68, 17).i32(113, 2).i32(117, -1));
        resources().funds = 50'000;
        resources().mallPoints = 500;
        role().mergeFee = 1000;
    }
};

TEST_F(CommandersTest, RecruitsJoinTheListAndRestartTheWait) {
    EXPECT_EQ(commanders().getCurPlayerCommanderNum(), 2);
    EXPECT_TRUE(commanders().hasCommanderBySkillID(17));
    // Commander 2 has fleet -1, yet asking for fleet -1 must not find him: -1 means no fleet, not
    // a fleet to match.
    EXPECT_EQ(commanders().getRelateCommanderBaseInfo(-1), nullptr);
    engine::clock::advance(30s);
    // 90 seconds less the 30 that passed.
    EXPECT_EQ(commanders().secondsToNextRecruit(), 60);

    receive(Wire(1501, 65).i32(4, 10).i32(48, 3).i8(63, 1));
    // Commander id -1 adds nobody to the list but still restarts the wait, now at 700.
    receive(Wire(1501, 65).i32(4, 700).i32(48, -1));
    EXPECT_EQ(commanders().getCurPlayerCommanderNum(), 3);
    EXPECT_EQ(commanders().getCommanderBaseInfo(3).value().kind, kCommonCommander);
    EXPECT_EQ(commanders().secondsToNextRecruit(), 700);
}

TEST_F(CommandersTest, ThePlayersLevelSaysHowManyCommandersMayServe) {
    // Levels 0 and 10 allow 4 and 14, while 99 allows 60 rather than the 103 that one more per
    // level would give. Levels 100 and -1 lie outside the range and allow none.
    const std::pair<int, int> cases[] = {{0, 4}, {10, 14}, {99, 60}, {100, 0}, {-1, 0}};
    for (const auto& [level, most] : cases) {
        resources().level = level;
        EXPECT_EQ(commanders().getCurPlayerComanderCapcity(), most) << level;
    }
}

TEST_F(CommandersTest, RecruitingIsChargedAtOnceAndStopsAtZero) {
    resources().mallPoints = 50;
    net().get_MSG_REQUEST_CREATECOMMANDER(RecruitKind::Free);
    net().get_MSG_REQUEST_CREATECOMMANDER(RecruitKind::Instant);
    // The two requests take 3 points together, and no answer from the server is needed for that.
    EXPECT_EQ(resources().mallPoints, 47u);
    posted();
    net().get_MSG_REQUEST_CREATECOMMANDER(RecruitKind::CardDraw);
    // A card costs more than the 47 points left. The stock stops at 0, where an unsigned
    // subtraction would wrap round to a huge number.
    EXPECT_EQ(resources().mallPoints, 0u);
    EXPECT_THAT(posted(), ElementsAre(MSG_LOCAL_RESOURCE_CHANGED));
}

TEST_F(CommandersTest, TheTableListsThePricesThatRecruitingCharges) {
    // In this row each way of recruiting has its own column, numbered like RecruitKind, so
    // renumbering the enum would break the match.
    constexpr int kWaysRow = 2;
    for (const int way : {0, 1, 2}) {
        EXPECT_EQ(tables().FindPropertyMap(Table::Commander, kWaysRow, way).integer("Cash"),
                  recruitPrice(static_cast<RecruitKind>(way)));
    }
}

TEST_F(CommandersTest, DetailsAreFetchedOnDemandAndWoundsHeal) {
    EXPECT_FALSE(commanders().getCommanderDetailInfo(2, false));
    EXPECT_FALSE(commanders().getCommanderDetailInfo(2, true));
    // Offset 12 holds the 30 seconds of healing and offset 42 the wounded state.
    receive(detail(2, -1).i32(12, 30).i8(42, 1));
    commanders().requestUpdateCommmanderInfo(2, false);
    // Two reads without a detail and one request after it arrived come to a single 1506 in all.
    EXPECT_THAT(sentIds(), ElementsAre(1506));
    EXPECT_THAT(posted(), ElementsAre(MSG_LOCAL_COMMANDERINFO));

    engine::clock::advance(30s);
    // At exactly 30 seconds the commander still counts as wounded; one second later he is ready,
    // with no further message.
    EXPECT_EQ(commanders().getCommanderDetailInfo(2, true).value().state, kCommanderWounded);
    engine::clock::advance(1s);
    EXPECT_EQ(commanders().getCommanderDetailInfo(2, true).value().state, kCommanderReady);
}

TEST_F(CommandersTest, AFleetFollowsItsCommandersLevelAndFall) {
    ShipInfoCtrl& ships = playerState().GetShipInfoCtrl();
    // The fleet has to be known first, because the commander's detail below passes his level 9 on
    // to it.
    receive(MSG_RESP_SHIPTEAMINFO{.fleetId = 40, .commanderId = 1});
    receive(detail(1, 40).i16(38, 3).i8(40, 9));
    EXPECT_EQ(commanders().GetBaseInfoById(1)->cardLevel, 3);
    ASSERT_TRUE(ships.GetShipTeamInfo(40));
    EXPECT_EQ(ships.GetShipTeamInfo(40)->commanderLevel, 9);
    sent();

    // This detail is about commander 2, yet it names commander 1 at offset 128, and it is
    // commander 1 who ends up dead and whose fleet 40 disappears.
    receive(detail(2, -1).i8(127, 127).i32(128, 1).i32(132, 2));
    EXPECT_EQ(commanders().GetBaseInfoById(1)->state, kCommanderDead);
    EXPECT_FALSE(commanders().getRelateCommanderBaseInfo(40) || commanders().getRelateCommanderInfo(40));
    EXPECT_FALSE(ships.GetShipTeamInfo(40));
    EXPECT_THAT(sentIds(), ElementsAre(1506));
}

TEST_F(CommandersTest, OnlyADisbandingThatWasAskedForFreesTheCommander) {
    const Wire notice = Wire(1341, 20).i32(12, 40).i32(16, 1);
    // The same notice is delivered twice, and what differs is the request in between. The first
    // finds no disbanding under way and changes nothing; the second frees the commander.
    commanders().DealMsg(*SMessage::createWithData(1341, notice.bytes.data(), 20));
    EXPECT_EQ(commanders().GetBaseInfoById(1)->fleetId, 40);
    commanders().DeteleCommandShip(40);
    commanders().DealMsg(*SMessage::createWithData(1341, notice.bytes.data(), 20));
    EXPECT_EQ(commanders().GetBaseInfoById(1)->fleetId, kNoFleet);
    EXPECT_THAT(sentIds(), ElementsAre(1326, 1506, 1318));
}

TEST_F(CommandersTest, AFleetEditPicksItsRequest) {
    // With kind 2, fleet -1 leads to 1316 and fleet 40 to 1517. For the existing fleet the kind
    // then decides between 1517 and 1320.
    for (const auto& [fleetId, kind] : {std::pair{-1, 2}, {40, 2}, {40, 1}}) {
        commanders().ModifyCommandShipTeam(fleetId, "First", {}, 1, 0, 0, kind);
    }
    EXPECT_THAT(sentIds(), ElementsAre(1316, 1517, 1320));
}

TEST_F(CommandersTest, CareIsPaidWithAnItemOrItsPrice) {
    bag().AddPropsCount(903, 2, true);
    receive(detail(2, -1).i8(42, 2));
    // One of the two bound 903 items is used up, so the mall points stay at 500.
    receive(Wire(1509, 16).i32(4, 2).i32(8, 903).i32(12, 1));
    EXPECT_EQ(inBag(903, true), 1);
    EXPECT_EQ(commanders().GetInfoById(2)->state, kCommanderReady);
    EXPECT_EQ(resources().mallPoints, 500u);

    // This one is charged in mall points, at the table's price for item 924. The new level has to
    // reach the summary as well as the attributes in the detail.
    receive(Wire(1513, 40).i32(4, 2).i32(8, 4).i32(12, 55).f32(28, 2.5f).i32(32, -1));
    EXPECT_EQ(resources().mallPoints, 500u - tables().FindPropertyMapBySecond(Table::Props, 924).integer("Cash"));
    EXPECT_EQ(commanders().GetBaseInfoById(2)->level, 4);
    EXPECT_EQ(commanders().GetInfoById(2)->attributes.electron, 2.5f);

    receive(Wire(1527, 28).i32(4, 1).i32(8, 2).i32(12, 80).i16(20, 33).i8(26, 5));
    // The value arrives as a 16-bit integer and is kept as a float.
    EXPECT_EQ(commanders().GetInfoById(2)->attributes.priority, 33.f);
    EXPECT_EQ(commanders().GetInfoById(2)->level, 5);
}

TEST_F(CommandersTest, CommandersLeaveAsCardsOrAsTraining) {
    // A nonzero value at offset 4 marks a refusal here, so commander 2 stays.
    receive(Wire(1544, 21).i32(4, 1).i32(8, 1).i8(16, 1).i32(17, 2));
    EXPECT_TRUE(commanders().GetBaseInfoById(2));
    // The byte at 16 claims 200 entries, but the 21 bytes have room for one id, at 17. Commander 2
    // leaves, and no entry past the end may be read.
    receive(Wire(1544, 21).i32(8, 1).i8(16, 200).i32(17, 2));
    EXPECT_THAT(sentIds(), ElementsAre(1506));
    receive(Wire(1525, 24).i32(4, 1).i32(8, 18).i32(12, 1).i32(16, 926));
    EXPECT_EQ(commanders().getCurPlayerCommanderNum(), 0);

    receive(Wire(1538, 8).i32(4, 27));
    receive(Wire(1538, 8).i32(4, 18));
    EXPECT_EQ(std::pair(inBag(18), inBag(18, true)), std::pair(1, 0));
    EXPECT_EQ(resources().mallPoints, 400u);
}

TEST_F(CommandersTest, CardMergesConsumeWhatTheServerDid) {
    for (const int item : {9, 945}) bag().AddPropsCount(item, 6, false);
    // Result -1 is a failure. A failed 1523 still uses up both cards, 6 - 2 = 4, whereas the
    // failed 1536 after it takes none.
    receive(Wire(1523, 28).i32(4, -1).i32(8, 9).i32(12, 9).i32(16, -1).i32(20, -1));
    receive(Wire(1536, 32).i32(4, -1).i32(8, 9).i32(12, 9).i32(16, 945).i32(24, -1));
    EXPECT_EQ(inBag(9), 4) << "a failed double-skill merge spares the cards";
    receive(Wire(1536, 32).i32(4, 2007).i32(8, 9).i32(12, 9).i32(16, 945).i32(24, -1));
    // The successful merge takes two more cards, 4 - 2 = 2, and adds item 2007. Item 945 drops by
    // two over the two messages that name it.
    EXPECT_EQ(std::tuple(inBag(9), inBag(945), inBag(2007)), std::tuple(2, 4, 1));
    // One mergeFee of 1000 is charged over the three messages.
    EXPECT_EQ(resources().funds, 49'000u);
}

TEST_F(CommandersTest, GemsMergeFourIntoOne) {
    bag().AddPropsCount(1119, 20, false);
    const auto merge = [](int player, int gem, int merges) {
        return Wire(1531, 56).i32(4, gem).i32(16, player).i32(52, merges);
    };
    // Another player's merge must touch neither the bag nor the funds.
    receive(merge(kPlayerId + 1, 1120, 1));
    // Five merges turn 20 gems into five of 1125. The next message spends four of those on one
    // 1126 and leaves one. Six merges at 1000 each bring the funds from 50000 to 44000.
    receive(merge(kPlayerId, 1125, 5));
    receive(merge(kPlayerId, 1126, 1));
    EXPECT_EQ(std::tuple(inBag(1119), inBag(1120), inBag(1125), inBag(1126)), std::tuple(0, 0, 1, 1));
    EXPECT_EQ(resources().funds, 44'000u);
}

TEST_F(CommandersTest, AGemGoesOnlyIntoASlotThatExists) {
    receive(detail(2, -1).i32(632, 3));
    // Slot 11 is accepted; 12, -1 and 1 << 30 must be dropped without writing anywhere.
    for (const int slot : {11, 12, -1, 1 << 30}) receive(Wire(1529, 24).i32(8, 2).i32(12, slot).i32(16, 1120));
    // A reference into the controller, so the removal further down shows through it too.
    const MSG_RESP_COMMANDERINFO& kept = *commanders().GetInfoById(2);
    EXPECT_EQ(kept.gems[11], 1120);
    EXPECT_EQ(kept.openGemSlots, 3);

    // With 1 at offset 4 the gem is taken out: the slot goes back to -1 and the gem into the bag.
    receive(Wire(1529, 24).i32(4, 1).i32(8, 2).i32(12, 11).i32(16, 1120));
    EXPECT_EQ(kept.gems[11], -1);
    EXPECT_EQ(inBag(1120), 1);
}

using OnlineCommandersTest = OnlineTest;

TEST_F(OnlineCommandersTest, RecruitDrawAndDismiss) {
    logIn(Profile::NewPlayer, [](sandbox::World& world) { world.player.resources.mallPoints = 150; });
    const int slots = bag().getBagPropsNum();
    using enum RecruitKind;
    for (const RecruitKind kind : {Free, Free, Instant, CardDraw, CardDraw})
        net().get_MSG_REQUEST_CREATECOMMANDER(kind);
    settle();
    EXPECT_EQ(commanders().getCurPlayerCommanderNum(), 2) << "the second free recruit is too early";
    EXPECT_EQ(commanders().secondsToNextRecruit(), sandbox::Commanders::kRecruitSeconds);
    EXPECT_EQ(bag().getBagPropsNum(), slots + 1) << "the second card is too dear";
    // 150 - 3 for recruits - 100 for one card. Since a request is charged at once, the refused
    // second card must have been given back by the time everything settled.
    EXPECT_EQ(resources().mallPoints, 47u);

    commanders().requestUpdateCommmandersInfo();
    net().get_MSG_REQUEST_DELETECOMMANDER(2);
    settle();
    EXPECT_TRUE(commanders().getCommanderDetailInfo(1, false));
    EXPECT_FALSE(commanders().getCommanderBaseInfo(2));
}

TEST_F(OnlineCommandersTest, ACommanderLeadsAFleetUntilItIsDisbanded) {
    logIn();
    int commanderId = -1;
    // Any commander who is ready and leads no fleet will do; the last one found is taken.
    for (const auto& [id, summary] : commanders().GetCommanderAllBaseInfo()) {
        if (summary.fleetId == kNoFleet && summary.state == kCommanderReady) commanderId = id;
    }
    ASSERT_NE(commanderId, -1) << "a commander who is free";
    const auto& stock = playerState().GetShipInfoCtrl().GetShipArrageInfo();
    const auto ships = std::find_if(stock.begin(), stock.end(), [](const auto& each) { return each.second.count > 0; });
    ASSERT_NE(ships, stock.end());

    commanders().ModifyCommandShipTeam(kNoFleet, "Vanguard", {{ships->second}}, commanderId, 0, 0, 0);
    settle();
    // The server picks the fleet's id, so it can be read only after settling.
    const int fleetId = commanders().GetBaseInfoById(commanderId)->fleetId;
    ASSERT_NE(fleetId, kNoFleet);
    EXPECT_EQ(fleetId, server.world()->commanders.find(commanderId)->fleetId);
    commanders().requestUpdateCommmanderInfo(commanderId, true);
    settle();
    // Looking up by fleet and by commander must give the same detail.
    EXPECT_EQ(commanders().getRelateCommanderInfo(fleetId), commanders().GetInfoExById(commanderId));

    commanders().DeteleCommandShip(fleetId);
    settle();
    EXPECT_EQ(commanders().GetBaseInfoById(commanderId)->fleetId, kNoFleet);
    // The summary and the detail each keep a fleet id, and disbanding has to clear both.
    EXPECT_EQ(commanders().GetInfoById(commanderId)->fleetId, kNoFleet);
    EXPECT_FALSE(commanders().getRelateCommanderBaseInfo(fleetId));
    EXPECT_EQ(server.world()->commanders.find(commanderId)->fleetId, kNoFleet);
}

}  // namespace
