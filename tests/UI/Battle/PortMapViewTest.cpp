/*
 * Drives the view of a space port with server messages built byte by byte and checks what it
 * places on its map. Messages 1241 and 1380 bring the buildings and the visiting fleets; message
 * 1336 stations the player's own fleets, from which the view then picks by id. A new list of
 * buildings starts a new port and clears the fleets, so the tests send it first or check that it
 * does so. Positions are compared through `spaceCellToMap`, which has a test of its own with fixed
 * numbers.
 */
#include "UI/Battle/SSpaceportMapView.h"

#include "UI/Battle/ShipTeam.h"
#include "UI/Battle/SpaceGrid.h"
#include "UI/Home/QenBuild.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TileMap.h"
#include "tests/support/game/LayoutTest.h"
#include "tests/support/game/Player.h"
#include "tests/support/game/StateTest.h"

namespace {

using namespace engine;

// The tile size of the port's map, with which the tests work out where a cell has to lie.
constexpr Size kTile{200, 100};

struct Building {
    int x, y, index;
    BuildingKind kind;
};
struct Fleet {
    int id, x, y;
    int side = 0;
};

/// The port's buildings, as many as the count says or as many as it carries, whichever is fewer.
Wire buildingsMessage(const std::vector<Building>& buildings, int count = -1) {
    Wire wire(1241, int(16 + 12 * buildings.size()));
    // A negative count stands for the true number. Any other value is sent as it is, even if it
    // disagrees with the entries that follow.
    wire.i32(12, count < 0 ? int(buildings.size()) : count);
    for (size_t at = 0; at < buildings.size(); ++at) {
        const size_t entry = 16 + 12 * at;
        wire.i16(entry + 4, buildings[at].x).i16(entry + 6, buildings[at].y).i16(entry + 8, buildings[at].index);
        wire.i8(entry + 10, int(buildings[at].kind));
    }
    return wire;
}

/// Fleets of hull 0, each with as many ships as its id.
Wire fleetsMessage(int id, const std::vector<Fleet>& fleets, int count = -1, int header = 16) {
    Wire wire(id, int(header + 16 * fleets.size()));
    wire.i16(4, count < 0 ? int(fleets.size()) : count);
    for (size_t at = 0; at < fleets.size(); ++at) {
        const size_t entry = header + 16 * at;
        // The id is written twice, as the fleet's id and as its number of ships. Place and side
        // are single bytes, so an x of 0xFF arrives as -1.
        wire.i32(entry, fleets[at].id).i32(entry + 4, fleets[at].id).i8(entry + 13, fleets[at].x);
        wire.i8(entry + 14, fleets[at].y).i8(entry + 15, fleets[at].side);
    }
    return wire;
}

class PortMapViewTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        loadSheets();
        // Block 2 and galaxy 900 are the same values that `stationAtHome` writes into its message;
        // they have to change together.
        role().homeMapBlock = 2;
        role().homeGalaxyId = 900;
    }

    /// The view as a layout builds it, with the element's attributes, on the stage.
    SSpaceportMapView& show(std::string_view attributes = "") {
        // The view goes through the layout builder so that its attributes are read as in the game.
        // It hears messages only while it is on the stage, so it is added and given its frames
        // before a test goes on.
        Node* node = buildLayout(concat("<SSpaceportMapView ", attributes, "/>"));
        auto* view = dynamic_cast<SSpaceportMapView*>(node);
        EXPECT_NE(view, nullptr);
        stage().addChild(node);
        frames();
        return *view;
    }

    /// These fleets, of hull 0, at home.
    void stationAtHome(const std::vector<int>& ids) {
        std::vector<Fleet> fleets;
        fleets.reserve(ids.size());
        for (const int id : ids) fleets.push_back({id, 0, 0, 2});
        // The message has the same entries as 1380, so the builder is reused and only the block
        // and the galaxy are filled in afterwards.
        receive(fleetsMessage(1336, fleets).i16(6, 2).i32(8, 900));
    }

    void awaitPictures() {
        // Pictures load in the background, so a screen taken before the queue is empty could lack
        // some of them.
        player.waitFor([] { return textures().pendingCount() == 0; }, "the pictures");
    }

    static Point cell(int x, int y) { return spaceCellToMap({x, y}, kTile); }
    static std::vector<int> idsOf(const std::vector<Ref<ShipTeam>>& teams) {
        std::vector<int> ids;
        ids.reserve(teams.size());
        for (const auto& team : teams) ids.push_back(team->fleetId());
        return ids;
    }

    Player player;
};

TEST(SpaceGridTest, CellsMapToTheDiamondInWholePoints) {
    struct Case {
        Point cell;
        Size tile;
        Point expected;
    };
    // A step along x goes half a tile right and one along y half a tile left, and both lower the
    // result's y by half a tile. From 0,0 to 26,26 the sideways steps cancel out, and 848 falls by
    // 26 * 32 to 16.
    for (const auto& [cell, tile, expected] : {
             Case{{26, 26}, {64, 32}, {928, 16}},
             Case{{0, 0}, {64, 32}, {928, 848}},
             Case{{1, 0}, {64, 32}, {960, 832}},
             Case{{0, 1}, {75, 35}, {1050, 910}},  // 1087.5 and -37.5 are both cut toward zero
             Case{{0, -1}, {75, 35}, {1124, 945}},
             Case{{24, 24}, {200, 100}, {2900, 250}},
         }) {
        EXPECT_EQ(spaceCellToMap(cell, tile), expected) << cell;
    }
}

TEST_F(PortMapViewTest, ShowsThePortThatTheServerReportsUntilItLeaves) {
    SSpaceportMapView& view = show();
    ASSERT_NE(view.background(), nullptr);
    EXPECT_EQ(view.background()->parent(), &view);
    EXPECT_EQ(view.getMap()->position(), Point(480 - 2900, 320 - 1450)) << "its middle in the window's";
    EXPECT_FALSE(view.tileMap()->layer("apronlayer")->isVisible());

    receive(fleetsMessage(1380, {{71, 3, 4}, {72, 0xFF, 5}}));
    receive(fleetsMessage(1380, {{73, 6, 6, 1}, {74, 7, 7}}, 5));  // only two arrived
    // The second message adds to the first and does not replace it.
    EXPECT_EQ(idsOf(view.npcShips()), (std::vector{71, 72, 73, 74}));
    EXPECT_EQ(view.npcShips()[1]->position(), cell(-1, 5));
    EXPECT_FALSE(view.npcShips()[2]->isOwn());

    receive(buildingsMessage({{12, 12, 0, BuildingKind::SpaceStation}, {40, 3, 1, BuildingKind::Radar}}));
    EXPECT_TRUE(view.npcShips().empty()) << "a new port replaces the fleets";
    ASSERT_EQ(view.buildings().size(), 2u);
    const QenBuild& station = *view.buildings()[0];
    const QenBuild& radar = *view.buildings()[1];
    EXPECT_EQ(station.position(), cell(12, 12) + Point(0, 50));
    // A place with a smaller y lies nearer and is drawn in front. Cell 12,12 is at y 1450, which
    // gives 8550.
    EXPECT_EQ(station.zOrder(), int(10000 - cell(12, 12).y));
    // Only the x of 40 is out of range, so it alone becomes 12 and the y of 3 stays.
    EXPECT_EQ(radar.position(), cell(12, 3)) << "a place beyond the grid is drawn in the middle";
    EXPECT_EQ(radar.record()->x, 12);
    EXPECT_EQ(radar.getBuildingSprite()->opacity(), 128);
    EXPECT_EQ(radar.parent(), view.getMap());

    // All three lists are filled first, so that the empty port that follows has something to
    // clear.
    receive(fleetsMessage(1380, {{75, 20, 20}}));
    stationAtHome({11});
    view.setOwnerShip({11});
    receive(buildingsMessage({}));
    EXPECT_TRUE(view.buildings().empty());
    EXPECT_TRUE(view.npcShips().empty());
    EXPECT_TRUE(view.ownShips().empty());

    view.removeFromParent();
    EXPECT_EQ(view.background(), nullptr);
    receive(buildingsMessage({{5, 5, 0, BuildingKind::Radar}}));
    receive(fleetsMessage(1380, {{76, 1, 1}}));
    EXPECT_TRUE(view.buildings().empty()) << "it hears nothing off the screen";
    EXPECT_TRUE(view.npcShips().empty());
}

TEST_F(PortMapViewTest, ChosenFleetsStandOnFreeCellsByTheNearCornerAndTheMapFollowsThem) {
    SSpaceportMapView& view = show();
    // These are 62 fleets, two more than the view has places for.
    std::vector<int> home;
    for (int id = 100; id < 162; ++id) home.push_back(id);
    stationAtHome(home);
    // This fleet takes the near corner, 24,24, so the player's fleets have to go to the next free
    // cells.
    receive(fleetsMessage(1380, {{80, 24, 24}}));

    view.setOwnerShip({101, 999, 100});
    EXPECT_EQ(idsOf(view.ownShips()), (std::vector{101, 100})) << "an unknown fleet takes no place";
    EXPECT_EQ(view.ownShips()[0]->position(), cell(24, 23)) << "the corner is taken";
    EXPECT_EQ(view.ownShips()[1]->position(), cell(23, 24));
    EXPECT_TRUE(view.ownShips()[0]->isOwn());

    view.gotoOwnerShipTeam(100);
    // Cell 23,24 lies at 2800,300 on the map. The map cannot move up past its lower edge, so the
    // fleet ends at y 300 and not at the window's middle of 320.
    EXPECT_EQ(view.ownShips()[1]->toWorld({}), Point(480, 300)) << "as near the middle as the map's edge lets it";
    const Point scrolled = view.getMap()->position();
    view.gotoOwnerShipTeam(999);
    EXPECT_EQ(view.getMap()->position(), scrolled);
    look("battle/port-map-fleets");

    view.setOwnerShip(home);
    EXPECT_EQ(view.ownShips().size(), SSpaceportMapView::kPlayerPlaces);
    // The places go out in the order asked: ids 100 to 159 fill all 60, and the last two are left
    // out.
    EXPECT_EQ(view.ownShips().back()->fleetId(), 159);
    view.setOwnerShip({});
    EXPECT_TRUE(view.ownShips().empty());
}

TEST_F(PortMapViewTest, ASmallViewDrawsAndTakesTouchesOnlyInItsBox) {
    SSpaceportMapView& view = show(R"(PositionX="400" PositionY="120" SizeX="440" SizeY="360")");
    // The map is centred in the box and not in the window: half of 440 by 360 is 220,180.
    EXPECT_EQ(view.getMap()->position(), Point(220 - 2900, 180 - 1450));
    receive(buildingsMessage({{12, 12, 0, BuildingKind::SpaceStation}, {15, 9, 1, BuildingKind::Radar}}));
    receive(fleetsMessage(1380, {{81, 13, 14}, {82, 14, 13, 1}}));
    awaitPictures();

    const Screen screen = look("battle/port-map-box");
    // The drawn area has to equal the box exactly, so nothing spills over and no edge stays blank.
    EXPECT_EQ(screen.inkBox(), Rect(400, 120, 440, 360));

    const Point before = view.getMap()->position();
    // The x of 200 lies left of the box, which starts at 400, so the map must not move.
    drag({200, 300}, {100, 300});
    EXPECT_EQ(view.getMap()->position(), before) << "outside the box";
    drag({700, 300}, {600, 300});
    // A bound is used and not an exact place, so the map may travel further than the 100 points of
    // the drag.
    EXPECT_LE(view.getMap()->position().x, before.x - 100);
}

}  // namespace
