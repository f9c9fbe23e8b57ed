/*
 * Plays the galaxy map, the radar, fleet jumps, moving home and fight results against the sandbox
 * server instead of hand-built records. A test logs in, sends requests through net(), lets
 * settle() or passTime() bring the answers, and then reads the client's controllers. Where both
 * sides work out a balance, the client's figure is compared with the one in the server's world.
 */
#include "Ctrl/GalaxyMapCtrl.h"
#include "Ctrl/RadarInfoCtrl.h"
#include "sandbox/Neighbours.h"
#include "tests/support/game/OnlineTest.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

class GalaxyOnlineTest : public OnlineTest {
protected:
    static constexpr int kHome = sandbox::Player::kHomeGalaxy;

    /// As the radar lists it now.
    std::optional<MSG_RESP_JUMPSHIPTEAMINFO_TEMP_EX> listed(int fleetId) {
        // The movement is returned as a copy, so it stays usable after the radar's list changes. A
        // caller that needs the fleet uses value(), which throws if it is not listed.
        for (const auto& movement : radar().getJumpShipTeamInfoVector()) {
            if (movement.fleetId == fleetId) return movement;
        }
        return std::nullopt;
    }

    // The radar has to be enabled before the answer arrives, because a disabled one drops
    // movements.
    void refreshRadar() {
        radar().setEnabled(true);
        radar().reRequestJumpShipTeamInfoDatas();
        settle();
    }
};

TEST_F(GalaxyOnlineTest, MapAreasQueueAndAScanFindsHome) {
    logIn();
    const int area = galaxyMap().getStarArea(kHome);
    EXPECT_GT(galaxyMap().MAX_MAPAREAS(), area);
    // The three areas differ, so the home can turn up in just one of the answers. 42 areas make up
    // a row, which puts the last one a row further on.
    const std::array areas{area - 1, area, area + 42};
    net().send_MSG_REQUEST_MAPAREA(areas);
    radar().setEnabled(true);
    net().get_MSG_REQUEST_MAPZONE_BY_RADAR(1 * 7 + 3);
    settle();

    std::vector<int> homes;
    for (const int expected : areas) {
        // Reading the front also removes it, so the answers come out in the order of the request
        // and the queue is empty after three.
        const MSG_RESP_MAPAREA answer = galaxyMap().getFrontMapData().value();
        EXPECT_EQ(answer.areaId, expected);
        EXPECT_GE(answer.count, 9);
        for (const auto& cell : entriesOf(answer)) {
            EXPECT_EQ(galaxyMap().getStarArea(cell.galaxyId), expected);
            if (cell.relation == GalaxyRelation::Home) homes.push_back(int{cell.galaxyId});
        }
    }
    EXPECT_FALSE(galaxyMap().getFrontMapData());
    for (const auto& zone : radar().getMapAreaInfoVector()) {
        if (zone.relation == GalaxyRelation::Home) homes.push_back(int{zone.galaxyId});
    }
    // The home is found once on the map and once by the radar's scan.
    EXPECT_THAT(homes, ElementsAre(kHome, kHome));
}

TEST_F(GalaxyOnlineTest, ARecalledFleetTurnsRoundAndAnotherArrives) {
    logIn();
    const int recalled = 1, staying = 2;
    const int target = sandbox::nearestNeighbour(0).galaxyId;
    net().get_MSG_REQUEST_JUMPSHIPTEAM(0, target, false, false, false, std::array{recalled, staying});
    passTime(40s);
    refreshRadar();
    EXPECT_EQ(listed(recalled).value().toGalaxyId, target);
    // The client takes the cost off by itself when it sends the jump, so this shows that the
    // server charged the same.
    EXPECT_EQ(int{resources().actionPoints}, int{server.world()->player.resources.actionPoints});

    net().get_MSG_REQUEST_CANCELJUMPSHIPTEAM(recalled);
    settle();
    // No refresh is needed here: the answer to the recall itself turns the listed fleet round.
    // After 40 seconds of travel, the way back takes 40 seconds too.
    EXPECT_EQ(listed(recalled).value().toGalaxyId, kHome);
    EXPECT_EQ(listed(recalled).value().remainingSeconds, 40);

    // A full travel time is more than either fleet still needs, so the recalled one is home and
    // off the list, and the other has arrived.
    passTime(std::chrono::seconds(sandbox::Galaxy::travelSeconds(kHome, target)));
    refreshRadar();
    EXPECT_FALSE(listed(recalled));
    EXPECT_EQ(listed(staying).value().kind, MovementKind::Stationed);
}

TEST_F(GalaxyOnlineTest, TheHomeMovesOnlyIntoEmptySpace) {
    logIn();
    net().get_MSG_REQUEST_MOVEHOME(0, sandbox::nearestNeighbour(0).galaxyId);
    settle();
    EXPECT_EQ(int{role().homeGalaxyId}, kHome);

    // Looks for the first galaxy after the home that holds nothing, since the neighbour tried
    // above is occupied and the move there was refused.
    int empty = kHome + 1;
    while (sandbox::kindOfGalaxy(empty) != GalaxyKind::None) ++empty;
    net().get_MSG_REQUEST_MOVEHOME(0, empty);
    settle();
    EXPECT_EQ(int{role().homeGalaxyId}, empty);
    EXPECT_EQ(int(resources().mallPoints), int(server.world()->player.resources.mallPoints));
}

TEST_F(GalaxyOnlineTest, AFightResultRefreshesItsCommanderASecondLater) {
    logIn();
    CCommanderCtrl& commanders = playerState().GetCommanderInfoCtrl();
    // Stops the test here if there is no commander, as begin() of an empty container must not be
    // dereferenced.
    ASSERT_THAT(commanders.GetCommanderAllBaseInfo(), testing::Not(IsEmpty()));
    const int commanderId = commanders.GetCommanderAllBaseInfo().begin()->first;
    MSG_RESP_FIGHTRESULT result{};
    result.experience[0] = {
        .accountId = int64_t(playerState().getVunId()), .commanderId = commanderId, .experience = 1'000'000};
    server.world()->send(result);

    // The request is due after one second: nothing may go out at 900 ms, and exactly one request
    // by 1100 ms.
    passTime(900ms);
    EXPECT_THAT(sentIds(), IsEmpty());
    passTime(200ms);
    EXPECT_THAT(sentIds(), ElementsAre(MSG_REQUEST_COMMANDERINFO::kId));
    EXPECT_TRUE(commanders.GetInfoById(commanderId));
}

}  // namespace
