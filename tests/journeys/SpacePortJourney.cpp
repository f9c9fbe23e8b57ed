/*
 * Plays through the space port: fleets are selected, turned, moved and dismissed, defences are
 * placed and dragged, and server messages redraw the scene or open the battle. Touches go in as
 * screen points worked out from grid cells, and results are read back as cells, so the helpers
 * convert both ways through the port's map. The map has to be scrolled before a place is worked
 * out, since scrolling makes earlier places stale. Server records are sent with tell(), which also
 * lets them arrive. Most checks then compare the visible nodes with the requests that the server
 * received.
 */
#include "App/MainViewCtrl.h"
#include "Common/QylUtils.h"
#include "Common/Widgets/SButton.h"
#include "Ctrl/GalaxyMapCtrl.h"
#include "UI/Battle/BattleMap.h"
#include "UI/Battle/ShipTeam.h"
#include "UI/Battle/SpaceGrid.h"
#include "UI/Home/QenBuild.h"
#include "UI/Home/SpacePortCtrl.h"
#include "UI/MainUI/HudControls.h"
#include "UI/Social/ChatUI.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TileMap.h"
#include "engine/text/AtlasLabel.h"
#include "tests/support/game/Journey.h"
#include "tests/support/game/Sight.h"

using namespace engine;
using testing::Contains;
using testing::Not;

namespace {

// The first two fleets belong to the player. The ids from 900 up are given to fleets that the
// tests make up.
constexpr int kHomeGuard = 1, kLongWatch = 2, kGuest = 900;

class SpacePortJourney : public Journey {
protected:
    static SpacePortCtrl& port() { return *SpacePortCtrl::sharedSpacePortCtrl(); }
    static MainViewCtrl& views() { return *MainViewCtrl::shareMainViewCtrl(); }
    // Holds for the present position and scale of the map, so take it after lookAt() and not
    // before.
    static Point placeOf(Point cell) { return port().getMap()->toWorld(port().convertBuildingPosToMap(cell)); }
    static Point cellOf(const Node* node) { return port().convertMapPosToBuilding(node->position()); }
    // The fleet must be in the port, since the result of the lookup is used unchecked.
    static bool isPulsing(int fleetId) { return port().getTeamByID(fleetId)->currentImage()->actionCount() > 0; }
    static int arrows() {
        // An arrow is known by the address of its texture, so the count relies on the sprites made
        // from this picture sharing one texture. Sprites without a frame are passed over before a
        // texture is asked of them.
        const Texture* arrow = &QylUtils::createIconSprite("shipmove.png")->texture();
        const auto isArrow = [&](const Sprite* each) { return each->frame() && &each->frame()->texture() == arrow; };
        return static_cast<int>(std::ranges::count_if(visibleNodesOf<Sprite>(), isArrow));
    }

    void show(MainViewName view) {
        hud().switchView(view);
        pass(1s);
    }
    void openPort() {
        start();
        show(MAINVIEW_SpacePort);
    }
    /// Brings a cell to the left of where the fleet menu opens.
    void lookAt(Point cell) {
        // Solves corner + position * scale = (380, 320) for the corner of the map. With a cell at
        // (1000, 500) and a scale of 0.5 that gives (-120, 70). The cast to int can shift the cell
        // by less than one pixel.
        const Point corner = Point(380, 320) - port().convertBuildingPosToMap(cell) * port().getMap()->scale();
        port().gotoPosition(static_cast<int>(corner.x), static_cast<int>(corner.y));
    }
    // Works as a toggle: it opens the menu of a fleet, and a second tap on the same fleet puts the
    // menu or its summary away.
    void tapFleet(int fleetId) {
        const Point cell = cellOf(port().getTeamByID(fleetId));
        lookAt(cell);
        player.tapAt(placeOf(cell));
        pass(0.1s);
    }
    void tell(const auto&... record) {
        server.world()->send(record...);
        // Lets the records be handled without moving the clock on, so timers under test are not
        // disturbed.
        pass(0s);
    }
    /// Lists the first fleet, and a copy of it that is somebody else's.
    void listWithGuest() {
        const auto own = *playerState().GetShipInfoCtrl().GetOwnerTeamInfo(kHomeGuard);
        // The attacker keeps the cell of the original and the last copy gets a hull id that fits
        // no hull. The list also leaves out the second fleet, which the tests use to see a
        // selected fleet vanish.
        auto guest = own, attacker = own, unknown = own;
        guest.fleetId = kGuest, guest.side = FleetSide::Holder, guest.y += 1;
        attacker.fleetId = kGuest + 1, attacker.side = FleetSide::Attacker;
        unknown.fleetId = kGuest + 2, unknown.hullId = -5;
        const GalaxyAddress home = galaxyMap().shownGalaxy();
        tell(MSG_RESP_GALAXYSHIP{.mapBlock = static_cast<int16_t>(home.mapBlock), .galaxyId = home.galaxyId},
             std::vector{own, guest, attacker, unknown});
    }
};

// Checks the grid's conversions against the tile map itself: cell (0, 0) is tile (2, 2), since a
// border two tiles wide is not part of the grid. The assertions stop at the first wrong cell
// instead of reporting the same mistake for the whole grid.
TEST(SpaceGrid, CellsAreTheMapsInnerTilesAndConvertBack) {
    const auto map = make<TileMap>(29, 29, Size(200, 100));
    for (int column = 0; column < kFleetGridSide; ++column) {
        for (int row = 0; row < kFleetGridSide; ++row) {
            const Point middle = spaceCellToMap({column, row}, map->tileSize());
            ASSERT_EQ(middle, map->tileCenter(column + 2, row + 2));
            // Along the axes a tile of 200 by 100 ends 100 and 50 from its middle, so 98 and 49
            // probe just inside its edges.
            for (const Point within : {Point(), Point(98, 0), Point(-98, 0), Point(0, 49), Point(0, -49)}) {
                ASSERT_EQ(spaceMapToCell(middle + within, map->tileSize()), Point(column, row));
            }
        }
    }
}

TEST_F(SpacePortJourney, AFleetIsViewedTurnedAndDismissed) {
    openPort();
    player.screenshot("port/port");
    player.pinch({480, 320}, 400, 100);
    player.screenshot("port/far");
    player.pinch({480, 320}, 200, 400);

    // The chat strip makes room while the menu, or the summary that takes its place, is open.
    const auto chatPlace = [] { return hud().controls().chat->position(); };
    const Point chatOut = chatPlace();
    tapFleet(kHomeGuard);
    pass(1s);
    EXPECT_TRUE(player.sees("Home Guard"));
    EXPECT_TRUE(isPulsing(kHomeGuard));
    EXPECT_NE(chatPlace(), chatOut);
    player.screenshot("port/fleet-menu");
    player.tap("View");
    pass(1s);
    EXPECT_TRUE(player.sees("Nearest"));
    EXPECT_NE(chatPlace(), chatOut);
    player.screenshot("port/fleet-summary");
    // With the summary open, the second tap on the fleet has to end the selection: the summary
    // goes, the pulse stops and the chat strip returns to its first place.
    tapFleet(kHomeGuard);
    pass(1s);
    EXPECT_FALSE(player.sees("Nearest"));
    EXPECT_FALSE(isPulsing(kHomeGuard));
    EXPECT_EQ(chatPlace(), chatOut);

    // The order is that of successive turns, so the fleet must start out facing Right for the
    // first turn to give Down. Four turns bring it back there.
    for (const Facing facing : {Facing::Down, Facing::Left, Facing::Up, Facing::Right}) {
        tapFleet(kHomeGuard);
        player.tap("Turn");
        const ShipTeam& team = *port().getTeamByID(kHomeGuard);
        EXPECT_EQ(Facing{team.record.facing}, facing);
        EXPECT_EQ(team.currentImage()->isFlippedX(), facing == Facing::Down || facing == Facing::Up);
    }

    tapFleet(kHomeGuard);
    player.tap("Dismiss");
    // 720 is the number of ships in the fleet, which the question names before anything is lost.
    EXPECT_TRUE(player.sees("720"));
    player.screenshot("port/dismiss");
    player.tap("Keep");
    EXPECT_THAT(sentIds(), Not(Contains(MSG_REQUEST_DISBANDSHIPTEAM::kId)));

    // Another fleet is tapped while the first may still be selected, so the selection has to pass
    // over and the first must stop pulsing.
    tapFleet(kLongWatch);
    EXPECT_FALSE(isPulsing(kHomeGuard));
    // The first tap brings up the question, the second confirms it.
    player.tap("Dismiss");
    player.tap("Dismiss");
    EXPECT_EQ(int{next<MSG_REQUEST_DISBANDSHIPTEAM>().fleetId}, kLongWatch);
    EXPECT_EQ(port().getTeamByID(kLongWatch), nullptr);
    // The port has to stay usable after the selected fleet was taken out of it.
    tapFleet(kHomeGuard);
    EXPECT_TRUE(player.sees("Turn"));
}

TEST_F(SpacePortJourney, AFingerThatSlidesOffAMenuItemDoesNotPressIt) {
    openPort();
    const auto facing = [] { return Facing{port().getTeamByID(kHomeGuard)->record.facing}; };
    const Facing before = facing();
    tapFleet(kHomeGuard);
    // Kept for the second half as well: tapFleet() brings the fleet to the same spot on the
    // screen, so its menu opens in the same place.
    const Point turn = Sight().find("Turn").value();
    player.press(turn);
    player.moveTo(turn + Point(0, 150));
    player.release(turn + Point(0, 150));
    EXPECT_EQ(facing(), before);

    // The abandoned press may or may not have closed the menu. Tapping the fleet with the menu
    // open would close it, hence the check first.
    if (!player.sees("Turn")) tapFleet(kHomeGuard);
    player.press(turn);
    // A few pixels of drift still count as a tap, unlike the 150 above.
    player.moveTo(turn + Point(3, 2));
    player.release(turn + Point(3, 2));
    EXPECT_NE(facing(), before);
}

TEST_F(SpacePortJourney, MovesOutliveNewListsAndEachOther) {
    openPort();
    tapFleet(kHomeGuard);
    // With an own fleet selected, a tap on a free cell orders it there. The fleet is hidden and
    // its menu closed at once, while an arrow shows the move.
    player.tapAt(placeOf({11, 17}));
    EXPECT_FALSE(port().getTeamByID(kHomeGuard)->isVisible());
    EXPECT_FALSE(player.sees("Turn"));
    tapFleet(kLongWatch);
    player.tapAt(placeOf({12, 17}));
    EXPECT_EQ(arrows(), 2);
    player.screenshot("port/move");

    // A fresh list arrives while both moves are under way. It must neither cut them short nor
    // leave a second copy of a fleet behind, so three fleets are counted now and again after the
    // moves have ended.
    server.world()->fleets.sendFleetsAt(galaxyMap().shownGalaxy().galaxyId);
    pass(0s);
    EXPECT_GT(arrows(), 0);
    EXPECT_EQ(visibleNodesOf<ShipTeam>().size(), 3u);
    pass(1s);
    EXPECT_EQ(arrows(), 0);
    EXPECT_EQ(cellOf(port().getTeamByID(kHomeGuard)), Point(11, 17));
    EXPECT_EQ(cellOf(port().getTeamByID(kLongWatch)), Point(12, 17));
    EXPECT_EQ(visibleNodesOf<ShipTeam>().size(), 3u);
}

TEST_F(SpacePortJourney, TheMenuFollowsItsFleetAndOffersOnlyAViewOfOthers) {
    openPort();
    tapFleet(kLongWatch);
    // A new list that still holds the selected fleet must keep the selection, whereas the next one
    // lacks that fleet and has to close the menu.
    server.world()->fleets.sendFleetsAt(galaxyMap().shownGalaxy().galaxyId);
    pass(0s);
    EXPECT_TRUE(isPulsing(kLongWatch));
    listWithGuest();
    EXPECT_FALSE(player.sees("Turn"));
    // Four fleets were sent and two are shown: the attacker and the one with the unknown hull are
    // left out.
    EXPECT_EQ(visibleNodesOf<ShipTeam>().size(), 2u);

    tapFleet(kGuest);
    // An answer about another fleet than the selected one has to be ignored, or a late reply would
    // put the wrong name into the menu.
    tell(MSG_RESP_SHIPTEAMINFO{.fleetId = kGuest + 1, .name = "Strangers"});
    EXPECT_FALSE(player.sees("Strangers"));
    // The owner's name has spaces around it and a tag inside; the summary has to show the tag as
    // plain text.
    tell(MSG_RESP_SHIPTEAMINFO{.fleetId = kGuest, .name = "Allies", .ownerName = " <b>Ann ", .skillId = -1});
    EXPECT_TRUE(player.sees("Allies"));
    EXPECT_FALSE(player.sees("Turn"));
    player.tap("View");
    EXPECT_TRUE(player.sees("<b>Ann"));
    player.screenshot("port/guest-summary");
    // The same kind of tap moves an own fleet, but here the selected fleet is a guest.
    player.tapAt(placeOf({11, 18}));
    EXPECT_THAT(sentIds(), Not(Contains(MSG_REQUEST_MOVESHIPTEAM::kId)));

    // The visit is changed in place, without a message. With a stranger the player's own fleet
    // offers no menu at all; with the corps it does, and Recall takes the place of Dismiss.
    galaxyMap().visit = {.visiting = true, .relation = GalaxyRelation::Stranger};
    tapFleet(kHomeGuard);
    EXPECT_FALSE(player.sees("View"));
    EXPECT_STREQ(fleetDigitsFor(FleetSide::Holder), "digital_fnt_red.png");
    galaxyMap().visit.relation = GalaxyRelation::Corps;
    EXPECT_STREQ(fleetDigitsFor(FleetSide::Holder), "digital_fnt_blue.png");
    tapFleet(kHomeGuard);
    EXPECT_FALSE(player.sees("Dismiss"));
    player.tap("Recall");
    EXPECT_EQ(int{next<MSG_REQUEST_SHIPTEAMGOHOME>().fleetId}, kHomeGuard);
}

TEST_F(SpacePortJourney, OnlyTheFightingFleetCountsItsLosses) {
    openPort();
    ShipTeam& team = *port().getTeamByID(kHomeGuard);
    team.setTeamDetailData({.fleetId = kHomeGuard});
    ShipTeam::postLosses(kHomeGuard, 20);
    // Losses name their fleet. The 5 of the other one must not touch this label, so 720 - 20
    // leaves 700.
    ShipTeam::postLosses(kLongWatch, 5);
    pass(0s);
    EXPECT_EQ(team.countLabel()->text(), "700");
    // One more than the 700 that are left, so the count has to stop at 0 and not go to -1.
    ShipTeam::postLosses(kHomeGuard, 701);
    pass(0s);
    EXPECT_EQ(team.countLabel()->text(), "0");
}

TEST_F(SpacePortJourney, AnEditedFleetShowsItsShipsAndAFightHereOpensTheBattle) {
    openPort();
    tell(MSG_RESP_EDITSHIPTEAM{.fleet = {.fleetId = kHomeGuard, .ships = 321}});
    EXPECT_EQ(port().getTeamByID(kHomeGuard)->countLabel()->text(), "321");
    // An edit of a fleet that is not in the port must not add one.
    tell(MSG_RESP_EDITSHIPTEAM{.fleet = {.fleetId = kGuest, .ships = 5}});
    EXPECT_EQ(port().getTeamByID(kGuest), nullptr);

    tell(MSG_RESP_SPACEINFO{.state = 0});
    EXPECT_EQ(views().getCurrentView(), MAINVIEW_SpacePort);
    tell(MSG_RESP_SPACEINFO{.state = MSG_RESP_SPACEINFO::kFighting});
    EXPECT_EQ(views().getCurrentView(), MAINVIEW_BattleMap);
    EXPECT_EQ(BattleMap::getBattleType(), BattleType::Galaxy);
}

TEST_F(SpacePortJourney, ADefenceChosenAtHomeChainsInALineUpToTheLimit) {
    constexpr auto kKind = BuildingKind::ParticleCannon;
    start(Profile::Established, [](sandbox::World& world) {
        // Without cannons and without unfinished buildings the player can place the full limit,
        // and the count at the end is that of this test alone.
        std::erase_if(world.buildings.home, [](const auto& each) { return each.kind == kKind || each.readyAt; });
    });
    const BuildInfoCtrl& colony = playerState().GetBulidInfoCtrl();
    const int limit = colony.getBuildLimitByID(kKind);
    // Three are needed to see the line go on, as the third takes its direction from the first two.
    ASSERT_GE(limit, 3);

    player.tap("Build");
    pass(0.5s);
    player.tap("Defences");
    pass(0.5s);
    player.tap("Particle Cannon");
    pass(1s);
    ASSERT_EQ(views().getCurrentView(), MAINVIEW_SpacePort);
    ASSERT_EQ(port().getSceneState(), BuildingScene::SCENE_PLACING);
    EXPECT_EQ(cellOf(port().getSelectedBuilding()), Point(12, 15));
    // (12, 14) lies on the station, so the defence is covered there. It is then brought to the
    // free cell (11, 16), where the line begins.
    player.drag(placeOf({12, 15}), placeOf({12, 14}), 5, Player::Lift::AtRest);
    EXPECT_TRUE(port().getSelectedBuilding()->getIsCovered());
    player.drag(placeOf({12, 14}), placeOf({11, 16}), 5, Player::Lift::AtRest);

    for (int placed = 0; placed < limit; ++placed) {
        ASSERT_EQ(port().getSceneState(), BuildingScene::SCENE_PLACING) << placed;
        if (placed == 2) player.screenshot("port/placing");
        player.tap(port().getSelectedBuilding()->confirmButton());
        const auto request = next<MSG_REQUEST_CREATEBUILD>();
        // The first stands on (11, 16); the following ones are offered one column further on, at
        // (12, 16), (13, 16) and so on, without being dragged.
        EXPECT_EQ(Point(int{request.x}, int{request.y}), Point(11 + placed, 16));
        // The last two are started together, so that one is unfinished when the limit is reached.
        pass(placed < limit - 2 ? 1h : 1s);
    }
    EXPECT_NE(port().getSceneState(), BuildingScene::SCENE_PLACING);
    EXPECT_EQ(colony.getAllBuildingNumberByID(kKind), limit);
}

// Blocks the four cells around (12, 17) and then builds on it, so that the next defence finds no
// free neighbour. It has to be offered all the same, on the cell just used and marked as covered,
// instead of ending the placing or jumping elsewhere.
TEST_F(SpacePortJourney, TheNextDefenceWaitsOnTheLastOneWhenItsFourNeighboursAreTaken) {
    constexpr Point kLast{12, 17};
    start(Profile::Established, [&](sandbox::World& world) {
        auto& port = world.buildings.home;
        std::erase_if(port, [](const auto& each) { return each.readyAt != 0; });
        // The new buildings are numbered on from the highest index in use, so that none shares its
        // index with another. This needs at least one building left in the list.
        int index = std::ranges::max(port, {}, &sandbox::Buildings::Building::index).index;
        for (const Point step : {Point(1, 0), Point(-1, 0), Point(0, 1), Point(0, -1)}) {
            const Point cell = kLast + step;
            port.push_back({.index = ++index,
                            .kind = BuildingKind::Meteor,
                            .level = 0,
                            .x = static_cast<uint16_t>(cell.x),
                            .y = static_cast<uint16_t>(cell.y)});
        }
    });
    player.tap("Build");
    pass(0.5s);
    player.tap("Defences");
    pass(0.5s);
    player.tap("Meteor Barrier");
    pass(1s);
    ASSERT_EQ(port().getSceneState(), BuildingScene::SCENE_PLACING);
    lookAt(kLast);
    // Where the defence first appears does not matter here, so the drag starts from wherever it
    // is, once the map has been moved.
    player.drag(placeOf(cellOf(port().getSelectedBuilding())), placeOf(kLast), 5, Player::Lift::AtRest);
    ASSERT_FALSE(port().getSelectedBuilding()->getIsCovered());
    player.tap(port().getSelectedBuilding()->confirmButton());
    const auto request = next<MSG_REQUEST_CREATEBUILD>();
    EXPECT_EQ(Point(int{request.x}, int{request.y}), kLast);
    pass(1s);

    // With no line to follow yet, and no free cell beside it, it waits where the last one stands.
    ASSERT_EQ(port().getSceneState(), BuildingScene::SCENE_PLACING);
    const QenBuild& waiting = *port().getSelectedBuilding();
    EXPECT_EQ(cellOf(&waiting), kLast);
    EXPECT_TRUE(waiting.getIsCovered());
}

TEST_F(SpacePortJourney, ADefenceMovesByCellsAndSwitchingViewsLeavesNothingBehind) {
    openPort();
    lookAt({9, 15});
    player.tapAt(placeOf({9, 15}));
    pass(0.5s);
    player.screenshot("port/selected");
    player.drag(placeOf({9, 15}), placeOf({8, 16}), 5, Player::Lift::AtRest);
    const auto move = next<MSG_REQUEST_MOVEBUILD>();
    EXPECT_EQ(Point(int{move.x}, int{move.y}), Point(8, 16));

    const size_t standing = visibleNodesOf<QenBuild>().size();
    for (int round = 0; round < 3; ++round) {
        tapFleet(kHomeGuard);
        // Weak references do not keep the nodes alive and turn empty when these are destroyed,
        // which shows that leaving the view really frees them. The rounds are repeated because
        // leftovers would add up in the count of buildings.
        const Weak<Node> map = port().getMap(), team = port().getTeamByID(kHomeGuard);
        show(MAINVIEW_Home);
        EXPECT_FALSE(player.sees("Turn"));
        show(MAINVIEW_SpacePort);
        EXPECT_FALSE(map || team);
        EXPECT_EQ(visibleNodesOf<QenBuild>().size(), standing);
    }
    // The port has been rebuilt since the drag, so the new cell must have been kept outside the
    // scene.
    EXPECT_EQ(cellOf(port().getBuildByBuildID(BuildingKind::AntiaircraftGun)), Point(8, 16));
}

TEST_F(SpacePortJourney, OnlyTheCellUnderADraggedDefenceCountsAndTheStationTakesSixBySix) {
    openPort();
    lookAt({9, 15});
    player.tapAt(placeOf({9, 15}));
    pass(0.5s);
    const QenBuild& flak = *port().getSelectedBuilding();
    ASSERT_EQ(flak.kind(), BuildingKind::AntiaircraftGun);
    // Clears the requests made so far, so that the last check is about the drag alone.
    sentIds();

    // The station stands on (12, 12) and takes the columns 10 to 15 and the rows 9 to 14.
    player.press(placeOf({9, 15}));
    // The finger stays down through the whole list. (10, 14) is a corner of the station, with (9,
    // 14) and (10, 15) right outside it. (7, 11) is taken by something else, while (8, 11) next to
    // it is free although the station is near.
    for (const auto& [cell, covered] : {std::pair(Point(10, 14), true),
                                        {Point(11, 13), true},
                                        {Point(9, 14), false},
                                        {Point(10, 15), false},
                                        {Point(7, 11), true},
                                        {Point(8, 11), false}}) {
        player.moveTo(placeOf(cell));
        EXPECT_EQ(cellOf(&flak), cell);
        EXPECT_EQ(flak.getIsCovered(), covered) << cell.x << ", " << cell.y;
    }
    // The loop ended over a free cell, so the defence is taken back onto the station before it is
    // let go. Released there, it stays covered and no move may be sent.
    player.moveTo(placeOf({10, 14}));
    player.release(placeOf({10, 14}));
    pass(0.5s);
    EXPECT_TRUE(flak.getIsCovered());
    EXPECT_THAT(sentIds(), Not(Contains(MSG_REQUEST_MOVEBUILD::kId)));
}

TEST_F(SpacePortJourney, AResourcePlanetsTruceRunsOutAndItsFightOpensTheBattle) {
    start();
    galaxyMap().visit = {.visiting = true, .galaxyId = 77, .kind = GalaxyKind::ResourcePlanet};
    // Switched directly and not through show(), because the next check needs the moment before any
    // time has passed, when the buildings have not yet come.
    hud().switchView(MAINVIEW_SpacePort);
    EXPECT_TRUE(visibleNodesOf<QenBuild>().empty());
    EXPECT_EQ(int{next<MSG_REQUEST_USERINFO>().galaxyId}, 77);
    pass(1s);
    // A building shows once its picture has loaded, which takes real time on another thread.
    player.waitFor([&] { return !visibleNodesOf<QenBuild>().empty(); }, "the port's buildings");
    EXPECT_FALSE(visibleNodesOf<TileMap>().at(0)->layer("apronlayer")->isVisible());

    // The truce of 5 seconds still holds after 4.5 and has run out after 5.5.
    tell(MSG_RESP_USERINFO{.peaceSeconds = 5});
    pass(4.5s);
    EXPECT_EQ(galaxyMap().visit.fightFlag, FightFlag::None);
    pass(1s);
    EXPECT_EQ(galaxyMap().visit.fightFlag, FightFlag::Fight);

    // The start of a fight at another galaxy must leave the view alone; the visited one is 77.
    tell(MSG_FIGHTGALAXYBEGIN{.galaxyId = 78});
    EXPECT_EQ(views().getCurrentView(), MAINVIEW_SpacePort);
    tell(MSG_FIGHTGALAXYBEGIN{.galaxyId = 77});
    EXPECT_EQ(views().getCurrentView(), MAINVIEW_BattleMap);
    EXPECT_EQ(BattleMap::getBattleType(), BattleType::Galaxy);
}

}  // namespace
