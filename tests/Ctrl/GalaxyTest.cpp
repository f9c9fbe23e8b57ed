/*
 * Checks the galaxy map and the radar on records written byte by byte, without a server. The map
 * tests cover the numbering of areas, the queue of area answers, the galaxy that requests name,
 * and the price of a jump. The radar tests share a fixture that enables the radar and notes down
 * its update notices, whose first new index tells whether a record was appended or started the
 * list afresh. Several records claim more entries than they hold, and the lists may grow by no
 * more than the whole entries that arrived.
 */
#include "Ctrl/GalaxyMapCtrl.h"
#include "Ctrl/RadarInfoCtrl.h"
#include "tests/support/game/StateTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using GalaxyMapTest = StateTest;

TEST_F(GalaxyMapTest, KnowsItsGeometry) {
    // A row has 420 galaxies, and an area spans 10 columns and 10 rows, so 42 areas make up a row
    // of areas. Galaxy 4619 is row 10, column 419: 1 * 42 + 41 = 83.
    for (const auto& [galaxy, area] : {std::pair{0, 0}, {419, 41}, {4200, 42}, {4619, 83}}) {
        EXPECT_EQ(galaxyMap().getStarArea(galaxy), area);
    }
    EXPECT_EQ(galaxyMap().cellCentre(2 * 420 + 418), (engine::Point{275, 165}));
    EXPECT_EQ(galaxyMap().MAX_MAPAREAS(), 0);
    receive(Wire(1061, 8).i32(4, 7));
    // The count is 3600 for each block, and 7 * 3600 = 25200. The largest int would overflow in
    // that product, so the result stops at INT32_MAX.
    EXPECT_EQ(galaxyMap().MAX_MAPAREAS(), 25200);
    receive(Wire(1061, 8).i32(4, INT32_MAX));
    EXPECT_EQ(galaxyMap().MAX_MAPAREAS(), INT32_MAX);
}

TEST_F(GalaxyMapTest, QueuesAreasOldestFirstAndCutsTheirCounts) {
    GalaxyMapCtrl& map = galaxyMap();
    Wire first(1251, 2032);
    // The second entry starts at 8 + 92 = 100. Its account id of 1 << 40 does not fit 32 bits, so
    // a shortened read would show.
    first.i16(4, 83).i8(7, 2).text(100, "Guild").text(132, "Ada").i64(164, 1LL << 40).i32(172, 4619);
    receive(
        first.i8(180, 12).i8(181, 1).i8(182, 9).i8(183, -1).i8(184, 6).i8(185, 1).i8(186, 2).i8(187, 3).i32(188, 77));
    // A full record has room for (2032 - 8) / 92 = 22 entries, which is what the count of 255 is
    // cut to. The next record claims five but holds one whole entry and 50 bytes of another, so it
    // counts one.
    receive(Wire(1251, 2032).i16(4, 84).i8(7, 255));
    receive(Wire(1251, 8 + 92 + 50).i16(4, 85).i8(7, 5));

    const MSG_RESP_MAPAREA area = map.getFrontMapData().value();
    EXPECT_EQ(area.areaId, 83);
    const MSG_RESP_MAPAREA_TMP cell = area.entries[1];
    EXPECT_EQ(cell.corpsName.view(), "Guild");
    EXPECT_EQ(cell.ownerName.view(), "Ada");
    EXPECT_THAT((std::vector<int64_t>{cell.ownerAccountId, int(cell.starFace), cell.blackFlagMarker, cell.corpsEmblem,
                                      cell.corpsLevel, int(cell.kind), cell.range, cell.ownerPlayerId}),
                ElementsAre(1LL << 40, 12, 1, 9, -1, 6, 3, 77));
    EXPECT_EQ(map.getFrontMapData().value().count, 22);
    EXPECT_EQ(map.getFrontMapData().value().count, 1);
    EXPECT_FALSE(map.getFrontMapData());

    map.enterGalaxy(cell);
    EXPECT_EQ(map.visit.galaxyId, 4619);
    EXPECT_TRUE(map.visit.fighting);
    EXPECT_EQ(int(map.visit.relation), 2);
    // The cell's kind was 6, but a visit records 4 at most.
    EXPECT_EQ(int(map.visit.kind), 4) << "capped";
}

TEST_F(GalaxyMapTest, RequestsNameTheVisitedGalaxyUntilThePlayerReturnsHome) {
    role().homeMapBlock = 2;
    role().homeGalaxyId = 900;
    galaxyMap().enterGalaxy(8403);
    net().sendMsgWithMsgId(1100);
    // Neither of these takes a sequence number, and the first sends nothing.
    net().send_MSG_REQUEST_MAPAREA(std::vector(16, -1));
    net().get_MSG_REQUEST_FLIGHTSHIPTEAMOVER(5);
    galaxyMap().returnHome();
    net().sendMsgWithMsgId(1100);
    // The first request carries 8403 and block 0, the last one the home galaxy and block of the
    // role. The wildcard stands for the fleet request between them, and the sequence number still
    // goes from 0 to 1.
    EXPECT_THAT(sent(), ElementsAre(Wire(1100, 20).i32(8, kPlayerId).i32(16, 8403), testing::_,
                                    Wire(1100, 20).i32(4, 1).i32(8, kPlayerId).i32(12, 2).i32(16, 900)));
}

TEST_F(GalaxyMapTest, AJumpIsChargedAtOnce) {
    const struct {
        int fleets;
        bool spedUp;
        int stock, actionPointsLeft, mallPointsLeft;
    } cases[] = {{3, true, 500, 494, 440},
                 {20, true, 500, 460, 200},
                 {20, false, 500, 460, 500},
                 {150, false, 500, 300, 500},
                 {3, true, 5, 0, 0}};
    for (const auto& each : cases) {
        resources().mallPoints = resources().actionPoints = each.stock;
        net().get_MSG_REQUEST_JUMPSHIPTEAM(0, 1, true, false, each.spedUp, std::vector(each.fleets, 9));
        EXPECT_EQ(int{resources().actionPoints}, each.actionPointsLeft);
        EXPECT_EQ(int(resources().mallPoints), each.mallPointsLeft);
        EXPECT_EQ(sent().at(0).bytes[20], std::min(each.fleets, 100));
        EXPECT_THAT(posted(), ElementsAre(MSG_LOCAL_RESOURCE_CHANGED));
    }
}

class RadarTest : public StateTest {
protected:
    // The index is read while the notice is being delivered and stored with the message id, 2636
    // for movements or 2637 for zones.
    void SetUp() override {
        StateTest::SetUp();
        radar().setEnabled(true);
        for (const int id : {2636, 2637}) {
            observeMessage(id, {&list_, [this, id](const SMessage& message) {
                                    updates.emplace_back(id, message.read<CLIENT_UPDATE_RADAR_INFO>()->firstNewIndex);
                                }});
        }
    }

    static Wire movements(int count) { return Wire(1403, 8 + 64 * count).i32(4, count); }
    static Wire zones(int first, int count) { return Wire(1260, 17 + 11 * count).i32(12, first).i8(16, count); }

    std::vector<std::pair<int, int>> updates;

private:
    engine::Object list_;
};

TEST_F(RadarTest, KeepsOnlyTheBlockCountWhileDisabled) {
    radar().setEnabled(false);
    // Movements, zones and the notice 1112 have no effect while the radar is off, not even a
    // request. The block count is still taken from 1061.
    for (const Wire& message : {movements(2), zones(1, 2), Wire(1112, 12), Wire(1061, 8).i32(4, 49)}) receive(message);
    EXPECT_TRUE(radar().isJumpShipTeamInfoVector() && radar().isMapAreaInfoVectorEmpty());
    EXPECT_THAT(updates, IsEmpty());
    EXPECT_THAT(sent(), IsEmpty());
    EXPECT_EQ(radar().getTotalBlockCount(), 49);
}

TEST_F(RadarTest, AppendsMovementsAndFetchesThemAnewAfterEachNotice) {
    for (const Wire& notice : {Wire(1133, 16), Wire(1112, 12), Wire(1445, 44)}) {
        receive(movements(3));
        // Two movements arrive under a claim of 1000, so the list grows from 3 to 5. The empty
        // record after it is still announced, with index 5.
        receive(movements(2).i32(4, 1000));
        receive(movements(0));
        EXPECT_THAT(std::exchange(updates, {}), ElementsAre(Pair(2636, 0), Pair(2636, 3), Pair(2636, 5)));
        // The notice empties the list and asks for it again, so the next round starts at index 0.
        receive(notice);
        EXPECT_THAT(sentIds(), ElementsAre(1402));
    }
}

TEST_F(RadarTest, AScansFirstAnswerStartsTheZonesAfresh) {
    receive(zones(1, 3));
    receive(zones(0, 2));
    // A first index of 1 marks the start of a scan and clears the list, while the 0 before it was
    // appended at index 3. The fields planted here belong to the second zone, which begins at 17 +
    // 11 = 28.
    receive(zones(1, 2).i32(28, 8403).i8(36, 3).i8(37, 1).i8(38, -1));
    EXPECT_THAT(updates, ElementsAre(Pair(2637, 0), Pair(2637, 3), Pair(2637, 0)));
    const MSG_RESP_MAPZONE_TMP zone = radar().getMapAreaInfoVector().at(1);
    EXPECT_THAT((std::vector<int>{zone.galaxyId, int(zone.kind), int(zone.fightFlag), int(zone.relation)}),
                ElementsAre(8403, 3, 1, -1));
}

TEST_F(RadarTest, ARecallTurnsTheFleetRound) {
    playerState().setRegisterName("Vega");
    receive(movements(2).text(80, "Ada").i32(112, 7).i32(116, 900).i32(120, 8403).i32(124, 50).i32(128, 80).i8(134, 2));
    // A recall has to reach the listed fleets even while the radar is off. Fleet 8 is not in the
    // list, so its recall changes nothing.
    radar().setEnabled(false);
    receive(Wire(1439, 12).i32(4, 8).i32(8, 99));
    const auto& fleet = radar().getJumpShipTeamInfoVector().at(1);
    const auto numbers = [&] {
        return std::vector<int>{fleet.toGalaxyId, fleet.remainingSeconds, fleet.totalSeconds, int(fleet.kind)};
    };
    EXPECT_THAT(numbers(), ElementsAre(8403, 50, 80, 2));

    engine::clock::advance(std::chrono::seconds(30));
    // The fleet now heads for 900, where it came from. Both times become 30, the owner becomes the
    // player, and the storing time restarts. No update notice is posted, so the count stays at 1.
    receive(Wire(1439, 12).i32(4, 7).i32(8, 30));
    EXPECT_THAT(numbers(), ElementsAre(900, 30, 30, 2));
    EXPECT_EQ(fleet.ownerName.view(), "Vega");
    EXPECT_EQ(int64_t{fleet.ownerAccountId}, kPlayerId);
    EXPECT_EQ(fleet.storedAt, engine::clock::now());
    EXPECT_EQ(updates.size(), 1u);
}

}  // namespace
