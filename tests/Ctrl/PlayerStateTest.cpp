/*
 * Feeds single messages to the player state without a server and checks the stored fields, the
 * local messages posted, the requests sent and the last toast. Records are written field by field
 * at byte offsets, and what is not set stays zero, so a test names just the bytes it depends on.
 * Several records claim more entries than they carry or hold values beyond a field's range, to pin
 * down how these are cut. Tests about loading rely on order: the awaited list is refilled by
 * initMesageFunc(), and it empties as messages are checked off.
 */
#include <set>

#include "SourceCtrl/SourceCtrl.h"
#include "tests/support/game/StateTest.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using Effect = enPlayerTimeQueueType;
using PlayerStateTest = StateTest;

// Builds a 1225 record: the count at byte 4, then 8 bytes per queue with its type and its seconds.
// Two queues take 24 bytes, the second at 16 and 20. The result can still be changed, which lets a
// caller overwrite the count.
Wire timeQueues(std::vector<std::pair<int, int>> queues) {
    Wire wire = Wire(1225, 8 + 8 * queues.size()).i32(4, queues.size());
    for (size_t i = 0; i < queues.size(); ++i) wire.i32(8 + 8 * i, queues[i].first).i32(12 + 8 * i, queues[i].second);
    return wire;
}

TEST_F(PlayerStateTest, TheRoleAndTheResourcesAreStoredAndAnswerTheChecks) {
    playerState().initMesageFunc();
    // This record and the next are filled so that the holding behind price kind n is exactly n,
    // with 6 and 7 coming from the role. The loop below can then test both sides of each limit: n
    // is affordable and n + 1 is not. A mixed-up field would fail for its code.
    receive(Wire(1007, 169).i32(8, 42105).i32(16, 50).text(80, "Star Lord").i32(116, 6).i32(120, 7).i32(165, 99));
    receive(Wire(1214, 72).i32(4, 2).i32(8, 3).i32(12, 1).i32(16, 5).i32(28, 4));

    EXPECT_THAT(posted(), testing::IsSupersetOf({MSG_LOCAL_ROLEINFO, MSG_LOCAL_RESOURCE_CHANGED}));
    EXPECT_THAT(sentIds(), ElementsAre(1100, 1224));
    EXPECT_EQ(playerState().getRegetstName(), "StarLord");
    EXPECT_EQ(role().chipPrices[4], 99);
    for (int code = 1; code <= 7; ++code) {
        EXPECT_TRUE(CModuleBase::CheckResource(PriceKind{code}, code)) << code;
        EXPECT_FALSE(CModuleBase::CheckResource(PriceKind{code}, code + 1)) << code;
    }
    // An unknown price kind is refused even at a price of 0.
    EXPECT_FALSE(CModuleBase::CheckResource(PriceKind{8}, 0));

    // 3,000,000,000 is above the largest signed 32-bit value, 2,147,483,647, so a signed
    // comparison would see a negative amount and refuse a price of 1.
    receive(Wire(1214, 72).i32(12, 3'000'000'000));
    EXPECT_TRUE(CModuleBase::CheckResource(PriceKind::Funds, 1)) << "a great fortune is no debt";
}

TEST_F(PlayerStateTest, AnAwaitedMessageIsListedOnceAndTheListCanBeDropped) {
    PlayerInfoCtrl& player = playerState();
    player.ClearInitMsg();
    player.AddInitMsg(1061);
    player.AddInitMsg(1061);
    EXPECT_TRUE(player.isLoading());
    EXPECT_TRUE(player.CheckInitMsg(1061)) << "one arrival ends a wait that was asked for twice";
    EXPECT_FALSE(player.CheckInitMsg(1061));

    // Clearing drops the whole awaited list without any arrival. A later check then returns false,
    // because true is kept for the message that ends a wait, not for an empty list.
    player.AddLoadingMsg();
    player.ClearInitMsg();
    EXPECT_FALSE(player.isLoading());
    EXPECT_FALSE(player.CheckInitMsg(1007)) << "nothing is awaited";
}

TEST_F(PlayerStateTest, LoadingEndsOnTheLastAwaitedMessageAfterEachRestart) {
    for (int round = 0; round < 2; ++round) {
        // The repeated 1007 must not stand in for a message that is still missing. True comes
        // once, for the last one outstanding, and asking again with the list empty gives false.
        for (const int id : {1203, 1007, 1007, 1054, 1214, 1061}) EXPECT_FALSE(playerState().CheckInitMsg(id)) << id;
        EXPECT_TRUE(playerState().CheckInitMsg(1065));
        EXPECT_FALSE(playerState().CheckInitMsg(1065));
        playerState().initMesageFunc();
    }
}

TEST_F(PlayerStateTest, RefusalsChangeAndAnnounceNothing) {
    // A value other than 0, so that a refused sign-in that reset the field would be noticed.
    playerState().getPlayerInfo().signInState = 3;
    // Each record has a nonzero result code, at byte 44 in 1111 and at byte 4 in the others. Most
    // also carry a value, such as a name or 50 vouchers, that would show if the refusal were
    // applied.
    receive(Wire(1025, 37).i8(4, 1).text(5, "Taken"));
    receive(Wire(1111, 56).i32(40, 5).i32(44, 1));
    receive(Wire(1925, 16).i32(4, 1).i32(8, 9));
    receive(Wire(1930, 32).i32(4, 1).i32(16, 50));
    receive(Wire(1934, 12).i32(4, 1).i32(8, -5));

    EXPECT_THAT(posted(), IsEmpty());
    EXPECT_EQ(toWire(role()), toWire(MSG_ROLE_INFO{}));
    EXPECT_EQ(toWire(resources()), toWire(MSG_RESP_PLAYERRESOURCE{}));
    EXPECT_EQ(playerState().getPlayerInfo().signInState, 3);
    EXPECT_EQ(lastToast(), "The resources could not be bought.");
}

TEST_F(PlayerStateTest, SmallAnswersSetTheirFields) {
    receive(Wire(1025, 37).text(5, "Lyra"));
    receive(Wire(1026, 8).i32(4, 1));
    receive(Wire(1084, 8).i32(4, 2));
    receive(Wire(1920, 8).i32(4, 1));
    // 0x109 is 265, and the portrait ends up as 9, its low byte.
    receive(Wire(1925, 16).i32(8, 0x109));
    const Wire binding = Wire(0, 260).i32(256, 1);
    // The account binding result is a local message, so it goes through SendClientMessage rather
    // than through receive().
    PlayerInfoCtrl::SendClientMessage(MSG_LOCAL_ACCOUNT_BIND_RESULT, binding.bytes);

    const PlayerInfo& player = playerState().getPlayerInfo();
    EXPECT_EQ(role().name.view(), "Lyra");
    EXPECT_EQ(role().drawsUsed, 2);
    EXPECT_EQ(role().portraitId, 9);
    EXPECT_EQ(player.ratingState, 1);
    EXPECT_TRUE(player.hasChosenName && player.isAccountBound);
}

TEST_F(PlayerStateTest, ASignInGivesOneKindOfAward) {
    receive(Wire(1928, 12).i32(4, 0));
    // Offers 50 vouchers and an item together, and just the vouchers are credited. The next record
    // has no vouchers, so its item is given, twice. The 20 at byte 12 does not reach the mall
    // points.
    receive(Wire(1930, 32).i32(12, 20).i32(16, 50).i32(20, 912).i32(28, 1));
    EXPECT_THAT(posted(), ElementsAre(MSG_LOCAL_SIGNIN_INFO, MSG_LOCAL_SIGNIN_INFO, MSG_LOCAL_RESOURCE_CHANGED));
    receive(Wire(1930, 32).i32(20, 912).i32(24, 1).i32(28, 2));

    EXPECT_EQ(resources().vouchers, 50);
    EXPECT_EQ(resources().mallPoints, 0u);
    EXPECT_EQ(playerState().GetPropsInfoCtrl().GetBagProps().count(912, true), 2);
}

TEST_F(PlayerStateTest, AMoveOfHomeCostsTheItemOrItsPrice) {
    resources().mallPoints = 1000;
    playerState().GetPropsInfoCtrl().AddPropsCount(901, 1, true);
    // The first move uses up the one item 901 and leaves the mall points alone. The second has -1
    // in the last field and costs 100 points instead, 1000 - 100 = 900.
    receive(Wire(1111, 56).i32(36, 2).i32(40, 500).i32(48, 901).i32(52, 1));
    EXPECT_EQ(playerState().GetPropsInfoCtrl().getBagPropsNum(), 0);
    receive(Wire(1111, 56).i32(36, 3).i32(40, 600).i32(48, 901).i32(52, -1));

    EXPECT_EQ(resources().mallPoints, 900u);
    EXPECT_EQ(role().homeMapBlock, 3);
    EXPECT_EQ(role().homeGalaxyId, 600);
}

TEST_F(PlayerStateTest, EffectsRaiseProductionUntilTheyRunOut) {
    // The frozen clock makes the remaining seconds exact, and saveServerTime() sets the moment
    // from which getElapseTime() counts.
    engine::clock::freeze(engine::clock::TimePoint(1000s));
    PlayerInfoCtrl& player = playerState();
    player.saveServerTime();
    MSG_RESP_BUILDINFO& home = player.getPlayerBuildInfo();
    appendEntry(home, MSG_RESP_BUILDINFO_TEMP{.kind = BuildingKind::MetalMine, .level = 0});
    appendEntry(home, MSG_RESP_BUILDINFO_TEMP{.kind = BuildingKind::MetalMine, .level = 4});
    // A house beside the two mines would raise the metal output if the building kind were not
    // checked.
    appendEntry(home, MSG_RESP_BUILDINFO_TEMP{.kind = BuildingKind::House, .level = 4});
    const int base = player.GetBulidingMetal(0) + player.GetBulidingMetal(4);
    ASSERT_GT(base, 0);
    role().drawsUsed = 2;

    // The count is overwritten with a million while the bytes hold three queues, so reading must
    // stop at the end of the record.
    receive(timeQueues({{2, 100}, {7, 200}, {10, 200}}).i32(4, 1'000'000));
    // With 2 draws used, 1 is left, so the effects allow 3. Once the queues are gone the result is
    // 1 - 2 = -1, which is not raised to 0.
    EXPECT_EQ(player.getAvableLuckyDrawTimes(), 1);
    EXPECT_EQ(player.GetAddPersent(Resource::Funds), 25);
    // At 99.9 s the elapsed time is 99, whole seconds rounded down, and the 100-second queue still
    // counts: 150%. At 100 s its 30 points end and 120% remains.
    engine::clock::advance(99'900ms);
    EXPECT_EQ(player.getElapseTime(), 99);
    EXPECT_EQ(player.GetOutMetal(), base * 150 / 100);
    engine::clock::advance(100ms);
    EXPECT_EQ(player.GetOutMetal(), base * 120 / 100);
    EXPECT_TRUE(player.isHaveTimeQueueStateByType(Effect::MetalBoost));

    receive(timeQueues({}));
    EXPECT_EQ(player.getAvableLuckyDrawTimes(), -1);
    EXPECT_THAT(posted(), ElementsAre(MSG_LOCAL_BUILDQUEUE_CHANGED, MSG_LOCAL_BUILDQUEUE_CHANGED));
}

TEST_F(PlayerStateTest, EachResourceComesFromItsOwnKindOfBuilding) {
    using Kind = BuildingKind;
    PlayerInfoCtrl& player = playerState();
    MSG_RESP_BUILDINFO& home = player.getPlayerBuildInfo();
    for (const auto& [kind, level] : {std::pair{Kind::House, 0},
                                      {Kind::House, 3},
                                      {Kind::He3Refinery, 2},
                                      {Kind::MetalMine, 1},
                                      {Kind::Warehouse, 5}}) {
        appendEntry(home, MSG_RESP_BUILDINFO_TEMP{.kind = kind, .level = static_cast<int8_t>(level)});
    }
    // Pairs the yield function of each resource with the output function and the levels of the
    // matching buildings. The two houses, at levels 0 and 3, must add up, and the warehouse must
    // add to none of the three.
    const struct {
        int (*base)(int);
        int (PlayerInfoCtrl::*output)();
        std::vector<int> levels;
    } resources[] = {{PlayerInfoCtrl::GetBulidingMoney, &PlayerInfoCtrl::GetOutMoney, {0, 3}},
                     {PlayerInfoCtrl::GetBulidingGas, &PlayerInfoCtrl::GetOutGas, {2}},
                     {PlayerInfoCtrl::GetBulidingMetal, &PlayerInfoCtrl::GetOutMetal, {1}}};
    std::set<int> yields;
    for (const auto& resource : resources) {
        int sum = 0;
        for (const int level : resource.levels) sum += resource.base(level);
        EXPECT_GT(resource.base(0), 0);
        EXPECT_LT(resource.base(0), resource.base(1)) << "a level up yields more";
        EXPECT_EQ((player.*resource.output)(), sum);
        yields.insert(resource.base(1));
    }
    // The level 1 yields have to differ, or two resources reading the same column would go
    // unnoticed.
    EXPECT_EQ(yields.size(), 3u) << "each resource reads its own column";
    EXPECT_EQ(PlayerInfoCtrl::GetBulidingMoney(999), 0) << "a level without a row yields nothing";
}

TEST_F(PlayerStateTest, RandomNamesJoinAFirstAndASecondPart) {
    // The first case has quotes, a space before a name and a line break inside the list, and none
    // of them may end up in a name. A missing part counts as empty text, so the other part stands
    // alone.
    const std::pair<const char*, std::set<std::string>> cases[] = {
        {"\"first name\",Al, Bo,\nsecond name,Ray\n", {"AlRay", "BoRay"}},
        {"first name,second name,Ray\n", {"Ray"}},
        {"first name,Al,second name\n", {"Al"}},
        {"", {""}}};
    for (const auto& [text, expected] : cases) {
        std::set<std::string> drawn;
        // With two names to choose from, 64 draws make it practically certain that both turn up,
        // and the set drops the repeats.
        for (int i = 0; i < 64; ++i) drawn.insert(RandomNames(text).draw());
        EXPECT_EQ(drawn, expected) << text;
    }
    EXPECT_THAT(playerState().getRandomName(), testing::MatchesRegex("[A-Z][a-z]+[A-Z][a-z]+"));
}

TEST_F(PlayerStateTest, QuestAnswersGiveTheirRewardsAndEndTheMainLine) {
    const TaskInfoCtrl& tasks = playerState().GetTaskInfoCtrl();
    const ItemStacks& bag = playerState().GetPropsInfoCtrl().GetBagProps();
    // Claims 500 quests, which is cut to 80, and 23 chests, one below the 24 that fit.
    receive(Wire(1065, 912).i16(4, 500).i16(6, 23).i16(43, 77).i8(49, 1).i8(51, 1).i8(52, 1));
    receive(Wire(1096, 10).i16(4, 77));
    EXPECT_EQ(tasks.taskInfo().count, 80);
    EXPECT_EQ(tasks.taskInfo().entries[1].accepted, 1);
    EXPECT_FALSE(tasks.isMainLineFinished()) << "that was a side quest";

    // The first chest takes the last place, chests[23]. The second finds the list full and is not
    // recorded, yet its items are still given, so the bag holds 2 + 2 = 4.
    for (const int chest : {2, 3}) receive(Wire(1069, 20).i32(4, chest).i32(8, 912).i32(16, 2));
    EXPECT_EQ(tasks.taskInfo().chestCount, 24);
    EXPECT_EQ(tasks.taskInfo().chests[23], 2);
    EXPECT_EQ(bag.count(912, false), 4);

    receive(Wire(1094, 16).i32(8, 915).i32(12, 3));
    // The -1 fields must not become a stack in the bag, which is why its size stays at 2: items
    // 912 and 915.
    receive(Wire(1067, 44).i32(12, -1).i32(16, 1).i32(20, 1).i32(24, 2).i32(28, 3).i32(32, -1).i32(36, 1).i32(40, 4));
    EXPECT_TRUE(tasks.isMainLineFinished());
    EXPECT_EQ(toWire(resources()), Wire(1214, 72).i32(4, 1).i32(8, 2).i32(12, 3).i32(28, 4).bytes);
    EXPECT_EQ(bag.count(915, true), 3);
    EXPECT_EQ(bag.size(), 2u);
    EXPECT_THAT(sentIds(), ElementsAre(1064));
}

}  // namespace
