/*
 * Feeds ship, design, fleet and blueprint messages to the state without a server and checks the
 * lists that ShipInfoCtrl keeps from them. SetUp() gives the player a home in galaxy 900 and 1000
 * of four currencies, so expected stocks read as small differences from 1000. Fleets are held in
 * several places, the galaxy on view, the home galaxy and the detailed records, and the tests
 * check which of these a message or a call touches. Some requests change the lists as they are
 * sent, before an answer comes. Records with bad indexes or inflated counts show where reading
 * stops.
 */
#include "Ctrl/GalaxyMapCtrl.h"
#include "tests/support/game/StateTest.h"

namespace {

using namespace std::chrono_literals;
using testing::_;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::Key;

class ShipsTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        // Stops time, so secondsLeft() changes just when a test advances the clock.
        engine::clock::freeze(engine::clock::now());
        role().homeMapBlock = 2;
        role().homeGalaxyId = 900;
        resources().he3 = resources().metal = resources().funds = resources().mallPoints = 1000;
    }

    static ShipInfoCtrl& ships() { return playerState().GetShipInfoCtrl(); }
    static std::array<uint32_t, 3> stocks() { return {resources().he3, resources().metal, resources().funds}; }

    /// One page with a fleet of the player's and, with the next id, another's.
    static Wire fleetPage(int galaxyId, int page, int fleetId) {
        // A 16-byte head with a count of 2 at byte 6, then two entries of 16 bytes at 16 and 32.
        // The 2 in the last byte of the first entry, byte 31, is what makes that fleet the
        // player's own; the second entry leaves it at 0.
        return Wire(1336, 48)
            .i16(4, 9)
            .i16(6, 2)
            .i32(8, galaxyId)
            .i32(12, page)
            .i32(16, fleetId)
            .i8(31, 2)
            .i32(32, fleetId + 1);
    }
};

TEST_F(ShipsTest, ADesignAddsUpItsHullAndParts) {
    // Replaces the game's tables with one hull, 5, and one part, 7, so that every expected value
    // can be worked out from these two rows.
    overridePack(
        {{"xml/base/ShipBody.xml",
          R"(<ShipBody><Kind KindID="1"><Body5 Storage="40" Shield="60" Metal="100" He3="50" Money="20" CreateTime="3" Yare="1.5" ValidNum="300"/></Kind></ShipBody>)"},
         {"xml/base/ShipPart.xml",
          R"(<ShipPart><Kind Kind="12"><Part7 MinAssault="100" MaxAssault="120" MinRange="2" MaxRange="4" Metal="50" Shield="5" Supply="0.25" Yare="1.9"/></Kind></ShipPart>)"}});
    // Hull 5 with part 7 fitted twice. Attack is 2 x 100 = 200 to 2 x 120 = 240, shield 60 + 2 x 5
    // = 70 and metal 100 + 2 x 50 = 200, while the range stays at 2 to 4 because it is not summed.
    // The 30 in the last field is taken from the funds.
    receive(Wire(1301, 148).i32(4, 100).text(8, "Lance").i16(40, 5).i16(42, 2).i16(44, 7).i16(46, 7).i32(144, 30));
    const ShipModelInfoEx& design = *ships().GetShipModelInfo(100, false);
    EXPECT_EQ(design.name.view(), "Lance");
    EXPECT_EQ((std::array{design.minAttack, design.maxAttack, design.minRange, design.maxRange, design.shield,
                          design.metal, design.validNum}),
              (std::array{200, 240, 2, 4, 70, 200, 300}));
    EXPECT_EQ(design.supply, 0.5f);
    // Each part's 1.9 counts as a whole 1: 1.5 + 1 + 1 = 3.5, where a plain sum would give 5.3.
    EXPECT_EQ(design.yare, 3.5f);
    EXPECT_THAT(stocks(), ElementsAre(1000, 1000, 970));

    // Works on a copy, so the stored design keeps its plain values for the checks after it. The
    // bonus gives 200 + 10% = 220 attack, 4 + 1 = 5 range and half of the 0.5 supply.
    ShipModelInfoEx researched = design;
    computeDesignValues(researched, [](int kind) { return kind == 12 ? PartBonus{0.1f, 1, 0.5f} : PartBonus{}; });
    EXPECT_EQ(researched.minAttack, 220);
    EXPECT_EQ(researched.maxRange, 5);
    EXPECT_EQ(researched.supply, 0.25f);

    ships().CheckShipModelInfoEx(103, 3, true);
    ships().CheckShipModelInfoEx(104, 3, false);
    // The reference sees the stored design change in place: 200 less 2% is 196. The lookup with
    // true still gives the 200 from before the reduction.
    EXPECT_EQ(design.metal, 196) << "one level's 2%";
    EXPECT_EQ(ships().GetShipModelInfo(100, true)->metal, 200);
}

TEST_F(ShipsTest, DesignsAreFiledByWhereTheyCameFrom) {
    // Claims 3 designs but has the bytes of one, and claims 120 parts, which is cut to 50.
    receive(Wire(1303, 146).i16(4, 3).text(6, "Own").i8(38, 120).i16(40, 5).i32(142, 1));
    EXPECT_THAT(ships().GetAllShipModelInfo(), ElementsAre(Key(1)));
    EXPECT_EQ(ships().GetShipModelInfo(1, false)->partCount, 50);
    // A corps design with the same id comes before the player's own in the lookup, and it can be
    // removed again by that id.
    ships().AddCorpsShipModelInfo(1);
    EXPECT_EQ(ships().GetShipModelInfo(1, false)->name.view(), "Pipit Escort");
    EXPECT_TRUE(ships().DelCorpsShipModelInfo(1));

    receive(Wire(1304, 146).i16(4, 1).i32(142, 2));
    // The design moves to the deleted ones as the request is sent, with no answer received.
    net().get_MSG_REQUEST_DELETESHIPMODEL(1);
    EXPECT_THAT(ships().GetAllShipModelInfo(), IsEmpty());
    EXPECT_THAT(ships().GetDelShipModelInfo(), ElementsAre(Key(1), Key(2)));

    receive(Wire(1916, 148).i32(8, 3).text(12, "Offer").i16(46, 6));
    EXPECT_EQ(ships().GetShipModelInfo(3, false)->hullId, 6);
    ships().ClearTradeShipModelInfo();
    EXPECT_EQ(ships().GetShipModelInfo(3, false), nullptr);
}

TEST_F(ShipsTest, TheQueueFollowsItsAnswers) {
    const auto& queue = ships().GetBulidShipInfo();
    // Puts one ship of design 7 into the queue; the next answer appends an order for design 8 that
    // takes 60 seconds. That order costs 1 He3, 20 metal and 5000 funds, and the funds stop at 0
    // instead of wrapping round.
    receive(Wire(1314, 28).i32(4, 500).i16(10, 4).i32(12, 7).i32(16, 10).i32(20, 1));
    receive(Wire(1310, 28).i32(4, 8).i32(8, 60).i32(12, 5).i32(16, 1).i32(20, 20).i32(24, 5000));
    EXPECT_EQ(ships().getMaxCreateShipNum(), 500);
    EXPECT_THAT(stocks(), ElementsAre(999, 980, 0));

    // With two entries in the queue, -1 and 2 are the nearest indexes outside it on either side.
    for (const int index : {-1, 2}) {
        receive(Wire(1312, 16).i32(4, index).i32(12, 1));
        receive(Wire(1367, 16).i32(8, index));
        receive(Wire(1315, 8).i32(4, index));
    }
    // Index 0 is valid in both records, but their result fields mark a refusal, so the queue must
    // stay as it is.
    receive(Wire(1312, 16));
    receive(Wire(1367, 16).i32(4, 1));
    ASSERT_EQ(queue.size(), 2u) << "bad indexes and refusals change nothing";

    engine::clock::advance(15s);
    // More time has passed than the first order needed, and the remainder is 0, not a negative
    // number.
    EXPECT_EQ(queue[0].secondsLeft(), 0);
    // The finished ship goes into the stock. It was the last of its order, so design 8 moves up to
    // index 0 with 60 - 15 = 45 seconds, its time having run on meanwhile.
    receive(Wire(1315, 8));
    EXPECT_EQ(ships().getShipNum(7), 1);
    EXPECT_EQ(queue.at(0).secondsLeft(), 45);
    receive(Wire(1367, 16).i32(12, 20));
    EXPECT_EQ(queue.at(0).secondsLeft(), 20);
    receive(Wire(1312, 16).i32(12, 1));
    EXPECT_THAT(queue, IsEmpty());
}

TEST_F(ShipsTest, TheStockMergesAndRecyclingTakesFromItAtOnce) {
    receive(Wire(1319, 16).i16(4, 1).i32(8, 7).i32(12, 20));
    // A second list adds to the first; design 7 must still be there.
    receive(Wire(1319, 16).i16(4, 1).i32(8, 8).i32(12, 5));
    EXPECT_EQ(ships().getShipNum(7), 20);
    // The ships leave the stock on sending, and a design that reaches 0 loses its entry. The
    // materials are credited later, when 1365 arrives.
    net().get_MSG_REQUEST_DESTROYSHIP(std::array{MSG_SHIPTEAM_NUM{7, 20}});
    EXPECT_THAT(ships().GetShipArrageInfo(), ElementsAre(Key(8)));
    receive(Wire(1365, 16).i32(4, 1).i32(8, 2).i32(12, 3));
    EXPECT_THAT(stocks(), ElementsAre(1001, 1002, 1003));
    // A list without entries empties the stock, unlike the filled ones above, which merge.
    receive(Wire(1319, 8));
    EXPECT_THAT(ships().GetShipArrageInfo(), IsEmpty());
}

TEST_F(ShipsTest, BlueprintsAreLearnedAndUpgraded) {
    // The hulls fill a fixed block of 200 two-byte places from byte 8, so the parts begin at 408.
    // Nine parts are claimed, and the 410 bytes have room for one, part 16.
    receive(Wire(1308, 410).i16(4, 2).i16(6, 9).i16(8, 7).i16(10, 20).i16(408, 16));
    EXPECT_THAT(ships().GetPartInfo(), ElementsAre(16));
    // Knowing a blueprint includes the earlier levels it was upgraded from: hull 7 covers 6, and
    // part 16 covers 15. Id 0 is never a learned hull.
    EXPECT_TRUE(ships().IsLearnBody(6) && ships().IsLearnBody(7) && ships().IsLearnPart(15));
    EXPECT_FALSE(ships().IsLearnBody(8) || ships().IsLearnBody(0));

    receive(Wire(1369, 28).i32(4, 15).i16(10, 1).i32(20, 16).i32(24, 90));
    EXPECT_EQ(ships().GetIncUpgradePercent(), 15);
    EXPECT_EQ(ships().GetShipPartUpgradeInfo().at(16).secondsLeft(), 90);
    // Cancels the part upgrade and pays back 5 funds. With the 300 for the hull upgrade that
    // follows, this makes 1000 + 5 - 300 = 705.
    receive(Wire(1356, 28).i8(12, 1).i8(13, 1).i32(16, 5));
    EXPECT_THAT(ships().GetShipPartUpgradeInfo(), IsEmpty());

    receive(Wire(1356, 28).i32(4, 7).i32(8, 600).i32(16, 300).i32(20, 20).i32(24, 1));
    EXPECT_THAT(stocks(), ElementsAre(999, 980, 705));
    receive(Wire(1345, 22).i32(4, 7).i32(8, 30).i32(16, 4));
    // A refusal: it would cost another 4 mall points, but the balance stays at 1000 - 4 = 996.
    receive(Wire(1345, 22).i32(4, 9).i32(16, 4).i8(21, 2));
    EXPECT_EQ(resources().mallPoints, 996u);
    EXPECT_THAT(ships().GetShipBodyUpgradeInfo(), ElementsAre(testing::Pair(7, FieldsAre(_, 7, 30))));

    // The upgraded hull replaces its earlier level and goes to the end of the list, so 7, 20
    // becomes 20, 8.
    receive(Wire(1370, 9).i32(4, 7));
    EXPECT_THAT(ships().GetBodyInfo(), ElementsAre(20, 8));
    EXPECT_THAT(ships().GetShipBodyUpgradeInfo(), IsEmpty());
    EXPECT_THAT(lastToast(), testing::StartsWith("[Shrike IV]"));

    // The new list replaces the old one. It claims 200 hulls, and its 10 bytes hold one.
    receive(Wire(1308, 10).i16(4, 200).i16(8, 3));
    EXPECT_THAT(ships().GetBodyInfo(), ElementsAre(3)) << "only what arrived";
}

TEST_F(ShipsTest, HomeFleetsOutlastAVisit) {
    receive(fleetPage(900, 0, 10));
    // A further page of the same galaxy adds to the fleets on view, while a page of another
    // galaxy, as below, starts them afresh. The home list keeps just the player's own fleets, 10
    // and 20, through that change.
    receive(fleetPage(900, 1, 20));
    EXPECT_EQ(ships().GetGlaxyShipInfo().size(), 4u);
    receive(fleetPage(901, 0, 30));
    EXPECT_THAT(ships().GetGlaxyShipInfo(), ElementsAre(Key(30), Key(31)));
    EXPECT_THAT(ships().GetHomeGalaxyShipInfo(), ElementsAre(Key(10), Key(20)));
    EXPECT_TRUE(ships().IsOwnShip(30) && !ships().IsOwnShip(31));
    EXPECT_THAT(posted(), testing::Contains(MSG_LOCAL_SHIPTEAM_CHANGED).Times(3));

    galaxyMap().enterGalaxy(901);
    // A fleet at home is asked for with the home block and galaxy, even while another galaxy is on
    // view; fleet 30 is asked for in the visited one.
    ships().requestShipteamInfo(10);
    ships().requestShipteamInfo(30);
    EXPECT_THAT(sent(), ElementsAre(Wire(1371, 24).i32(8, kPlayerId).i32(12, 2).i32(16, 900).i32(20, 10),
                                    Wire(1371, 24).i32(4, 1).i32(8, kPlayerId).i32(16, 901).i32(20, 30)));
}

TEST_F(ShipsTest, AFleetIsMovedTurnedFuelledAndEdited) {
    receive(Wire(1317, 32).i32(4, 2).i32(8, 900).i32(12, 10).i8(27, 2));
    // Details of fleet 10: 50 He3, commander 3, and 4 + 5 = 9 ships in two places of the
    // formation.
    receive(Wire(1372, 266).i32(4, 10).i32(16, 50).i32(20, 3).text(24, "Guard").i32(160, 4).i32(256, 5));
    // The position is kept in a byte, so 300 becomes 300 - 256 = 44.
    receive(Wire(1323, 24).i32(12, 10).i32(16, 300).i32(20, 6));
    receive(Wire(1339, 17).i32(12, 10).i8(16, 3));
    // The owner's and the galaxy's entries are separate copies, and a move or a turn has to reach
    // both.
    for (const auto* fleet : {ships().GetOwnerTeamInfo(10), &ships().GetGlaxyShipInfo().at(10)}) {
        EXPECT_THAT(*fleet, testing::Truly([](auto& f) { return f.x == 44 && f.y == 6 && f.facing == Facing::Up; }));
    }
    EXPECT_EQ(ships().GetOwnerTeamInfo(10)->ships, 9);

    // Loading 100 and unloading 30 leaves 50 + 100 - 30 = 120 He3 in the fleet and 1000 - 100 + 30
    // = 930 in stock. The edit below returns 7 more, which gives 937.
    receive(Wire(1329, 20).i32(12, 10).i32(16, 100));
    receive(Wire(1333, 20).i32(12, 10).i32(16, 30));
    receive(Wire(1321, 32).i32(4, 2).i32(8, 900).i32(12, 10).i32(16, 2).i32(28, 7));
    EXPECT_EQ(ships().GetShipTeamInfoByComId(3)->he3, 120);
    EXPECT_EQ(resources().he3, 937u);
    EXPECT_EQ(ships().GetOwnerTeamInfo(10)->ships, 2);
    // A fleet that the maps do not hold gives back its He3 and is not added to them.
    receive(Wire(1321, 32).i32(4, 2).i32(8, 900).i32(12, 12).i32(16, 5).i32(28, 3));
    EXPECT_EQ(resources().he3, 940u);
    EXPECT_THAT(ships().GetGlaxyShipInfo(), ElementsAre(Key(10)));
    EXPECT_THAT(ships().GetHomeGalaxyShipInfo(), ElementsAre(Key(10)));

    // Removal by commander clears the details, the home list and the galaxy on view together.
    ships().RemoveShipTeamInfoByCommanderID(3);
    EXPECT_FALSE(ships().GetShipTeamInfo(10) || ships().IsOwnShipInHome(10) || ships().IsOwnShip(10));

    receive(Wire(1408, 215).i32(192, 11).i8(214, 6));
    EXPECT_EQ(ships().GetJumpshipTeaminfo(11)->commanderLevel, 6);
}

TEST_F(ShipsTest, AFleetIsForgottenEverywhereAndAClosedBattleViewEmptiesOnlyTheGalaxy) {
    receive(fleetPage(900, 0, 10));
    receive(fleetPage(900, 1, 20));
    for (const int fleetId : {10, 20}) receive(Wire(1372, 266).i32(4, fleetId).i32(20, fleetId / 10));
    EXPECT_THAT(ships().GetAllShipTeamInfo(), ElementsAre(Key(10), Key(20)));
    EXPECT_EQ(ships().GetShipTeamSupply(10) + ships().GetShipTeamSupply(99), 0) << "no message reports it";

    ships().RemoveShipTeamInfo(10);
    EXPECT_THAT(ships().GetAllShipTeamInfo(), ElementsAre(Key(20)));
    EXPECT_THAT(ships().GetGlaxyShipInfo(), ElementsAre(Key(11), Key(20), Key(21)));
    EXPECT_THAT(ships().GetHomeGalaxyShipInfo(), ElementsAre(Key(20)));
    // An id that is not held changes nothing.
    ships().RemoveShipTeamInfo(77);
    EXPECT_EQ(ships().GetGlaxyShipInfo().size(), 3u);

    // Just the galaxy on view is emptied, so the owner lookup still finds fleet 20 through the
    // home list.
    ships().ClearGalaxyShipInfo();
    EXPECT_THAT(ships().GetGlaxyShipInfo(), IsEmpty());
    EXPECT_THAT(ships().GetHomeGalaxyShipInfo(), ElementsAre(Key(20)));
    EXPECT_EQ(ships().GetOwnerTeamInfo(20)->fleetId, 20);
}

TEST_F(ShipsTest, TheHeldGalaxiesAreWhatArrived) {
    // Entries take 8 bytes after an 8-byte head, so 24 bytes hold two and the 16 below hold one.
    // Each message replaces the list.
    receive(Wire(1340, 24).i32(4, 2).i32(8, 5).i32(16, 6));
    EXPECT_EQ(ships().GetHoldGalxy().size(), 2u);
    receive(Wire(1340, 16).i32(4, 40));
    EXPECT_EQ(ships().GetHoldGalxy().size(), 1u) << "a count beyond the bytes is cut to them";
    receive(Wire(1340, 8).i32(4, 0));
    EXPECT_THAT(ships().GetHoldGalxy(), IsEmpty());
    EXPECT_EQ(ShipInfoCtrl::GetAtkIncreace() + ShipInfoCtrl::GetShileIncrease() + ShipInfoCtrl::GetStructValue(), 0);
}

TEST_F(ShipsTest, OnlyTheLatestJumpAnswersAreKept) {
    // The send-fleet dialog asks each time it opens, so a long game would otherwise keep every answer.
    const auto kept = [] {
        std::vector<int> marks;
        for (const MSG_RESP_JUMPGALAXYSHIP& answer : ships().GetJumpGalaxy()) {
            int mark = 0;
            // Copies the four bytes at offset 4, where the loops below write their number, so the
            // answers can be told apart and their order checked.
            std::memcpy(&mark, reinterpret_cast<const char*>(&answer) + 4, sizeof mark);
            marks.push_back(mark);
        }
        return marks;
    };
    for (int mark = 1; mark <= 3; ++mark) receive(Wire(1358, 1020).i32(4, mark).i8(9, 1));
    EXPECT_THAT(kept(), ElementsAre(1, 2, 3));
    // Eight answers are kept and the oldest go first, which leaves 500 - 8 + 1 = 493 up to 500.
    for (int mark = 4; mark <= 500; ++mark) receive(Wire(1358, 1020).i32(4, mark));
    EXPECT_THAT(kept(), ElementsAre(493, 494, 495, 496, 497, 498, 499, 500));
    EXPECT_EQ(ships().GetJumpGalaxy().back().target, MSG_RESP_JUMPGALAXYSHIP::Target::Ordinary);
    ships().clear();
    EXPECT_THAT(ships().GetJumpGalaxy(), IsEmpty());
}

TEST_F(ShipsTest, TemplatesArePaddedToThreeAndChangedBeforeTheRequest) {
    // One template arrives, and the list is filled up to three: 7, none, none. Storing at 2 gives
    // 7, none, 8, and removing at -1 does nothing. Index 5 is beyond the end, so 9 is appended,
    // and removing at 0 shifts the rest down to none, 8, 9.
    receive(Wire(1374, 80).i32(4, 1).i32(8, 7));
    net().get_MSG_REQUEST_CREATETEAMMODEL({{{8, 1}}}, 2, TemplateChange::Store);
    net().get_MSG_REQUEST_CREATETEAMMODEL({}, -1, TemplateChange::Remove);
    net().get_MSG_REQUEST_CREATETEAMMODEL({{{9, 1}}}, 5, TemplateChange::Store);
    net().get_MSG_REQUEST_CREATETEAMMODEL({}, 0, TemplateChange::Remove);
    std::vector<int> leads;
    for (const TeamModel& each : ships().GetTeamModelInfo()) leads.push_back(int{each.slots[0].designId});
    EXPECT_THAT(leads, ElementsAre(kNoDesign, 8, 9));
}

}  // namespace
