/*
 * Covers what fights leave behind: ship repairs, whether the planet on show is under attack, the
 * count that leads to a rating prompt, commanders' experience and recalled fleets. Most tests send
 * hand-laid records to the fight controller and advance the clock to see timed state move on. The
 * last test reads replay records directly, without a controller, and the asserts at the top pin
 * field offsets at compile time.
 */
#include "Ctrl/GalaxyMapCtrl.h"
#include "SourceCtrl/SourceCtrl.h"
#include "engine/core/Settings.h"
#include "tests/support/game/StateTest.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// The fields that only the battle screens read.
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
#define AT(Record, field, offset) static_assert(offsetof(Record, field) == (offset))
// These are checked while compiling, so a field that moves stops the build instead of failing a
// test.
AT(MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP, fleetId, 136);
AT(MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP, shield, 220);
AT(MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP, cells, 292);
AT(MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP, commanderLevel, 406);
AT(MSG_RESP_FIGHTSECTION, attacker, 13);
AT(MSG_RESP_FIGHTSECTION, facing, 171);
AT(MSG_RESP_FIGHTSECTION, targetCells, 191);
AT(MSG_RESP_SHIPFIGHT, structureDamage, 56);
AT(MSG_RESP_SHIPFIGHT, attackerPartCounts, 94);
AT(MSG_RESP_SHIPFIGHT, targetParts, 108);
AT(MSG_RESP_SHIPFIGHT, targetPartCounts, 122);
AT(MSG_RESP_FORTRESSSECTION, bout, 14);
AT(MSG_RESP_FORTRESSFIGHT, shipsLost, 48);
AT(MSG_RESP_FIGHTRESULT, topAttackerName, 84);
AT(MSG_RESP_FIGHTRESULT, winner, 122);
AT(MSG_RESP_FIGHTRESULT, plunder, 1820);
AT(MSG_RESP_FIGHTRESULT, attackerLosses, 2380);
AT(MSG_RESP_FIGHTRESULT, awards, 2500);

class FightsTest : public StateTest {
protected:
    // Larger than 2^32 = 4294967296, so an id cut down to 32 bits somewhere on the way would no
    // longer match.
    static constexpr int64_t kAccount = 5'000'000'001;

    void SetUp() override {
        StateTest::SetUp();
        playerState().getPlayerInfo().accountId = kAccount;
    }

    static FrightInfoCtrl& fights() { return playerState().GetFightInfoCtrl(); }
    static FrightInfoCtrl::Repair& repair() { return fights().getNowBruiseShipInfo(); }

    // Mode 0 starts a repair and mode 1 puts the ships back. Tests write 1 at offset 4 to make it
    // a refusal.
    static Wire repairOrder(int mode, int design, int ships, int seconds) {
        return Wire(1423, 24).i32(8, mode).i32(12, design).i32(16, ships).i32(20, seconds);
    }

    struct Gain {
        int64_t account;
        int commander, experience, level;
    };
    static Wire result(std::vector<Gain> gains = {}) {
        Wire wire(1415, 2582);
        // Account -1 ends the list, so an empty list still gets one closing entry.
        gains.push_back({.account = -1});
        for (size_t at = 940; const Gain& gain : gains) {
            wire.i64(at, gain.account)
                .i32(at + 8, gain.commander)
                .i32(at + 16, gain.experience)
                .i16(at + 22, gain.level);
            // Entries are 88 bytes long: the first starts at 940, the second at 1028, the third at
            // 1116.
            at += 88;
        }
        return wire;
    }
};

TEST_F(FightsTest, ShipsAreRepairedSpedUpPutBackAndScrapped) {
    resources().actionPoints = 10;
    // Two damaged designs: ten ships of design 3 and six of design 4.
    receive(Wire(1419, 36).i32(4, 2).i32(20, 3).i32(24, 10).i32(28, 4).i32(32, 6));
    EXPECT_EQ(repair().secondsPerShip, 0) << "no ships to divide by";
    receive(repairOrder(0, 9, 5, 50));
    receive(repairOrder(0, 4, 5, 50).i32(4, 1));
    EXPECT_EQ(repair().ships, 0) << "one has no damaged ships, the other was refused";

    const int64_t start = engine::clock::seconds();
    receive(repairOrder(0, 3, 10, 100));
    EXPECT_THAT(fights().GetBruiseShipInfo(), ElementsAre(Pair(4, 6)));
    engine::clock::advance(35s);
    // 100 seconds for 10 ships is 10 each. After 35 seconds three are done and seven remain, and
    // the start moves on by 30, which keeps the 5 seconds already spent on the fourth. The 20
    // seconds in this record are then spread over the seven.
    receive(Wire(1421, 16).i32(12, 20));
    EXPECT_EQ(repair().ships, 7);
    EXPECT_EQ(repair().startedAt, start + 30);
    EXPECT_FLOAT_EQ(repair().secondsPerShip, 20.f / 7);
    EXPECT_EQ(resources().actionPoints, 2);

    // Putting back returns the seven unrepaired ships to the damaged list; scrapping then takes
    // design 4 off it.
    receive(repairOrder(1, 3, 7, 0));
    receive(Wire(1425, 8).i32(4, 4));
    EXPECT_THAT(fights().GetBruiseShipInfo(), ElementsAre(Pair(3, 7)));
    EXPECT_EQ(repair().ships, 0);
}

TEST_F(FightsTest, ASpeedUpSurvivesARepairWithNoTimeOrNoShipsLeft) {
    // Five ships in 0 seconds give 0 per ship, by which the elapsed hour must not be divided, and
    // all five stay. Five in 10 seconds are long finished after an hour, which leaves no ships to
    // divide the new time by.
    for (const auto& [seconds, shipsLeft] : {std::pair{0, 5}, {10, 0}}) {
        receive(Wire(1419, 20).i32(8, 3).i32(12, 5).i32(16, seconds));
        engine::clock::advance(1h);
        receive(Wire(1421, 16));
        EXPECT_EQ(repair().ships, shipsLeft);
        EXPECT_EQ(repair().secondsPerShip, 0);
        EXPECT_EQ(resources().actionPoints, 0);
    }
}

TEST_F(FightsTest, FollowsTheFightAtThePlanetShown) {
    role().homeGalaxyId = 900;
    // The comma makes sure the message is handled before the flag is read.
    const auto fightingAfter = [&](const Wire& message) { return receive(message), fights().isSpaceFighting(); };
    EXPECT_TRUE(fightingAfter(Wire(1203, 20).i32(8, 8403).i8(14, 2)));
    EXPECT_FALSE(fightingAfter(Wire(1203, 20).i32(8, 8403).i8(14, 1)));
    // A 1416 for another galaxy changes nothing while the home galaxy, 900, is on show; one for
    // 900 does.
    EXPECT_FALSE(fightingAfter(Wire(1416, 16).i32(8, 8403)));
    EXPECT_TRUE(fightingAfter(Wire(1416, 16).i32(8, 900)));
    galaxyMap().enterGalaxy(8403);
    // After entering 8403, the end of a fight at home leaves the flag set. Only the result for
    // 8403 clears it.
    EXPECT_TRUE(fightingAfter(result().i32(16, 900)));
    EXPECT_FALSE(fightingAfter(result().i32(16, 8403)));
}

TEST_F(FightsTest, TheThirdNinthAndTwentySeventhFightOfAnAccountAskForARating) {
    const auto counted = [] { return engine::settings().getInt("WaitToAppraised_5000000001"); };
    std::vector<int> prompts;
    for (int fight = 1; fight <= 30; ++fight) {
        // As after a restart: the controllers subscribe before the account is known.
        startAfresh();
        // Set again on each round because the restart drops it. The count survives in the
        // settings, under a key that contains the account id.
        playerState().getPlayerInfo().accountId = kAccount;
        role().tutorialStep = 5;
        receive(result());
        if (!fights().isRatingPromptDue()) continue;
        prompts.push_back(fight);
        // If this result were counted, the total would run ahead of the loop and the later prompts
        // would come too early.
        receive(result());
        EXPECT_EQ(counted(), fight) << "not counted while the prompt is due";
    }
    EXPECT_THAT(prompts, ElementsAre(3, 9, 27));

    fights().resetShowAppraiseBoxFlag();
    PlayerInfo& player = playerState().getPlayerInfo();
    // A fight at tutorial step 4 and one with answer 0 both leave the count at 0. The third, with
    // answer 1, is counted under the other account's own key.
    for (const auto& [step, answer, account] : {std::tuple{4, -1, kAccount}, {5, 0, kAccount}, {5, 1, kAccount + 1}}) {
        player.role.tutorialStep = step;
        player.ratingState = answer;
        player.accountId = account;
        receive(result());
    }
    EXPECT_EQ(counted(), 0);
    EXPECT_EQ(engine::settings().getInt("WaitToAppraised_5000000002"), 1);
}

TEST_F(FightsTest, CommandersWhoRiseOrAreUnknownAreRefreshedASecondLater) {
    CCommanderCtrl& commanders = playerState().GetCommanderInfoCtrl();
    const int needed = tables().FindPropertyMap(Table::Commander, 1, 5).integer("Exp");
    receive(MSG_RESP_COMMANDERINFO{.commanderId = 11});
    sent();
    // Records what a refresh of all commanders sends, for comparison with what a result sends
    // below.
    commanders.requestUpdateCommmandersInfo();
    const std::vector<int> refreshAll = sentIds();

    // Shares its low 32 bits with kAccount, so comparing only those would credit a stranger's gain
    // to the player.
    const int64_t stranger = kAccount + (1LL << 32);
    // The second entry leaves commander 11 one point short of the next level. The fourth comes
    // after the closing -1 and must be ignored, or it would push him past it.
    receive(result({{stranger, 11, 7, 5}, {kAccount, 11, needed - 1, 5}, {-1, 0, 0, 0}, {kAccount, 11, 7, 5}}));
    ASSERT_TRUE(commanders.GetInfoById(11));
    EXPECT_EQ(int{commanders.GetInfoById(11)->experience}, needed - 1);
    EXPECT_EQ(sentIds(), refreshAll);

    // One more point lifts commander 11 to the next level, and 12 is unknown, so both need fresh
    // details. Nothing goes out after 0.9 seconds; both requests do by 1.1.
    receive(result({{kAccount, 11, 1, 5}, {kAccount, 12, 1, 5}}));
    pass(0.9f);
    EXPECT_THAT(sentIds(), IsEmpty());
    pass(0.2f);
    EXPECT_THAT(sentIds(), ElementsAre(1506, 1506));
}

TEST_F(FightsTest, RemembersARecallUntilItIsRemoved) {
    receive(Wire(1439, 12).i32(4, 7).i32(8, 30));
    EXPECT_EQ(fights().GetCancleJumpShipTeam().at(7).returnSeconds, 30);
    // Exact equality works because the clock does not move between the message and this check.
    EXPECT_EQ(fights().GetCancleJumpShipTeam().at(7).cancelledAt, engine::clock::now());
    fights().RemoveCancelJumpInfo(7);
    EXPECT_THAT(fights().GetCancleJumpShipTeam(), IsEmpty());
}

template <class Record>
Record read(const Wire& wire) {
    // Goes straight from bytes to record, so the limits tested below are those of reading alone.
    return SMessage::createWithData(wire.id(), wire.bytes.data(), int(wire.bytes.size()))->read<Record>().value();
}

TEST_F(FightsTest, ReplayRecordsEndAtTheirRoom) {
    // A count larger than the record has room for is cut down: 100 becomes 25, and 9 becomes 2 in
    // the next one.
    EXPECT_EQ(read<MSG_RESP_FORTRESSSECTION>(Wire(1444, 1720).i8(19, 100)).count, 25);
    EXPECT_EQ(read<MSG_RESP_FIGHTINIT_BUILD>(Wire(1417, 40).i16(10, 9)).count, 2);
    EXPECT_EQ(read<MSG_RESP_FIGHTSECTION>(Wire(1410, 1388)).steps().size(), 16u);
    // Without an end mark all 16 steps are returned; -1 at offset 177 ends the list after two.
    EXPECT_EQ(read<MSG_RESP_FIGHTSECTION>(Wire(1410, 1388).i8(177, -1)).steps().size(), 2u);
}

}  // namespace
