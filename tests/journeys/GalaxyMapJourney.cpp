/*
 * Drives the galaxy map as a player would and checks the pictures, the requests and the visit
 * state that result. Each test loads the map with openMap(), then acts by touch or by records
 * pushed from the sandbox server, and reads back what the cells show and what was asked for.
 * Requests wait in the server's queue until a test takes them, so a test that cares about new ones
 * first drains the old. Checks on the map have to wait for letFill(), because the cells are filled
 * over several steps of game time.
 */
#include "App/MainViewCtrl.h"
#include "Common/Layout/SFileNode.h"
#include "Common/LocalizedString.h"
#include "Common/QylUtils.h"
#include "Common/Widgets/SButton.h"
#include "Common/Widgets/UIButton.h"
#include "Net/Records/Corps.h"
#include "UI/Battle/BattleMap.h"
#include "UI/Galaxy/GalaxyCtrl.h"
#include "UI/Galaxy/GalaxyGrid.h"
#include "UI/Galaxy/GalaxyMenu.h"
#include "UI/Galaxy/PlanetRulesBox.h"
#include "UI/Galaxy/SDispatchFleetUI.h"
#include "UI/Home/QenBuild.h"
#include "UI/MainUI/HudControls.h"
#include "UI/MainUI/SQuickPayDialog.h"
#include "UI/MainUI/SwitchScreenUI.h"
#include "UI/MainUI/UserInfoViewer.h"
#include "UI/Social/ChatUI.h"
#include "engine/scene/Director.h"
#include "sandbox/Neighbours.h"
#include "tests/support/game/Journey.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Also the centre of the made-up maps: star() and showOnly() place everything relative to it.
constexpr int kHome = sandbox::Player::kHomeGalaxy;
constexpr int kMoveItem = 901;

class GalaxyMapJourney : public Journey {
protected:
    using Galaxy = MSG_RESP_MAPAREA_TMP;

    static GalaxyCtrl& map() { return *GalaxyCtrl::sharedGalaxyCtrl(); }

    // The optional function changes the sandbox world and is handed to start() along with the
    // profile. The view switch is tapped until the map runs, whichever view comes first.
    void openMap(const std::function<void(sandbox::World&)>& prepare = {}) {
        start(Profile::Established, prepare);
        while (!map().isRunning()) player.tap(hud().controls().viewSwitch->button());
        letFill();
    }
    void letFill() {
        pass(500ms);
        while (map().isFilling()) pass(1s);
        player.frames();
    }
    // Passing zero seconds lets the client handle the record without moving game time on, so
    // countdowns keep their value.
    void tell(const auto& record) {
        server.push(record);
        pass(0s);
    }
    // Centres the stroke on (480, 330): a way of (-100, 0) runs from (530, 330) to (430, 330).
    void dragBy(Point way) {
        player.drag(Point(480, 330) - way / 2, Point(480, 330) + way / 2, 2, Player::Lift::AtRest);
    }

    // Empties the queue as it reads, so a second call reports just what was asked for in between.
    // Some tests call it for that effect alone and drop the result.
    std::vector<int> areasAskedFor() {
        settle();
        std::vector<int> areas;
        while (const auto request = server.next<MSG_REQUEST_MAPAREA>()) {
            for (const int area : request->areas) {
                // A request has a fixed number of slots, and the unused ones hold kNoArea.
                if (area != kNoArea) areas.push_back(area);
            }
        }
        return areas;
    }

    /// How many of the pictures that a galaxy's cell has on show are that one.
    static int shows(int galaxyId, std::string_view picture) {
        // The cell is null when the galaxy is not on the map, and the count is then 0. A check
        // that a picture is absent therefore also passes when there is no cell.
        const GalaxyGrid* cell = map().getEnterGalaxyById(galaxyId);
        int count = 0;
        for (const Sprite* sprite : visibleNodesOf<Sprite>()) {
            // A picture belongs to the cell if it is the cell's own sprite or sits two levels
            // below it. Deeper or shallower sprites are not counted.
            const bool belongs = cell && (sprite == cell || sprite->parent()->parent() == cell);
            count += belongs && sprite->frame() == QylUtils::createIconSprite(picture);
        }
        return count;
    }
    // Range squares are told from other colour layers by their size, one galaxy's width on both
    // sides. They are counted over the whole screen, not for one galaxy.
    static int rangeSquares() {
        return int(std::ranges::count_if(visibleNodesOf<ColorLayer>(), [](const ColorLayer* square) {
            return square->contentSize() == Size(map().getGalaxyWidth(), map().getGalaxyWidth());
        }));
    }
    // Searches upwards from the id after the given one and passes over the home, which is no place
    // to move to.
    static int vacancyNear(int galaxyId) {
        while (!sandbox::isVacancy(++galaxyId) || galaxyId == kHome) continue;
        return galaxyId;
    }

    /// Puts these galaxies, and no others, around the home.
    void showOnly(const std::vector<Galaxy>& galaxies) {
        // Going home makes the areas around it current. Whatever data is still queued is then
        // taken out before the cells are freed, or it would fill them again and mix with the
        // galaxies given here.
        map().goToGalaxy(kHome);
        settle();
        while (galaxyMap().getFrontMapData()) continue;
        for (GalaxyGrid* cell : allCells()) cell->setFree();
        // The record speaks for the home's area, which is among those loaded; one for an area
        // outside them would be ignored.
        MSG_RESP_MAPAREA area{.areaId = areaOfGalaxy(kHome)};
        for (const Galaxy& galaxy : galaxies) appendEntry(area, galaxy);
        tell(area);
        letFill();
    }
    static std::vector<GalaxyGrid*> allCells() {
        std::vector<GalaxyGrid*> cells;
        for (Node* child : map().getMap()->children()) {
            // The map layer may have children of other kinds, and the cast leaves those out.
            if (auto* cell = dynamic_cast<GalaxyGrid*>(child)) cells.push_back(cell);
        }
        return cells;
    }
    /// The menu while it is on show.
    static GalaxyMenu* menu() {
        const auto shown = visibleNodesOf<GalaxyMenu>();
        return shown.empty() ? nullptr : shown.front();
    }
    /// The key that a caption names, as the open menu shows it: -1 hidden, 0 grey, 1 enabled.
    int key(std::string_view caption) {
        if (!menu() || !player.sees(caption)) return -1;
        // The caption's place in kCaptions picks its path: "Rules" is at 4 and gives "5/1". A
        // caption must be one of that list, as there is no entry for a failed search.
        const auto path = std::find(std::begin(kCaptions), std::end(kCaptions), caption) - std::begin(kCaptions);
        return menu()->optionalControl<SButton>(kKeyPaths[path])->getEnabled() ? 1 : 0;
    }
    // Runs parallel to kKeyPaths, so both must keep the same order and length.
    static constexpr std::string_view kCaptions[] = {"Enter", "Profile", "Send Fleets", "Add Friend", "Rules", "Mail"};
    static constexpr std::string_view kKeyPaths[] = {"1", "2", "3", "4", "5/1", "5/2"};
    /// Drops what the server has received of that kind so far.
    template <class Request>
    void forget() {
        // Settling first lets requests still on their way arrive, so that they are dropped with
        // the rest.
        settle();
        while (server.next<Request>()) continue;
    }
    static float chatHeight() { return hud().controls().chat->position().y; }
    static MainViewName currentView() { return MainViewCtrl::shareMainViewCtrl()->getCurrentView(); }

    // Ids run down a column, so a step right adds kGalaxySide and a step down adds 1: star(-3, 1)
    // is kHome - 3 * kGalaxySide + 1. The defaults make a stranger's plain star without a corps,
    // and tests change single fields from there.
    static Galaxy star(int right, int down) {
        return {.ownerAccountId = 7,
                .galaxyId = kHome + right * kGalaxySide + down,
                .blackFlagMarker = 1,
                .corpsLevel = Galaxy::kNoCorps,
                .kind = GalaxyKind::SmallStar,
                .relation = GalaxyRelation::Stranger};
    }
};

TEST_F(GalaxyMapJourney, FillsAroundHomeAndAsksOnlyForNewAreas) {
    openMap();
    // Three columns of three areas with 441 in the middle. Neighbouring columns lie 42 apart: 399,
    // 441, 483.
    EXPECT_THAT(areasAskedFor(), ElementsAre(398, 399, 400, 440, 441, 442, 482, 483, 484));
    EXPECT_TRUE(shows(kHome, "home_ico.png"));
    EXPECT_EQ(rangeSquares(), 4);
    EXPECT_TRUE(player.sees(sandbox::nearestNeighbour(0).name));
    player.screenshot("galaxy/map");

    // The first 100 points stay within the home's area and ask for nothing. With 400 more the view
    // enters the next column, and just the three areas at its far side are new: 482 + 42 = 524 and
    // the two after it.
    dragBy({-100, 0});
    EXPECT_THAT(areasAskedFor(), IsEmpty());
    dragBy({-400, 0});
    EXPECT_THAT(areasAskedFor(), ElementsAre(524, 525, 526));

    // After a jump, a drag back into the area of the last drag still counts as a change.
    map().goToGalaxy(kHome);
    // A jump asks for all nine again, even those that were loaded before the drags.
    EXPECT_EQ(areasAskedFor().size(), 9u);
    letFill();
    const Point before = map().getMap()->position(), onHome = Player::middleOf(map().getEnterGalaxyById(kHome));
    player.drag(onHome, onHome - Point(500, 0), 2, Player::Lift::AtRest);
    EXPECT_EQ(map().getMap()->position(), before - Point(500, 0)) << "a drag may begin on a star";
    EXPECT_THAT(areasAskedFor(), ElementsAre(524, 525, 526));

    // Column and row instead of an id. The target lies in a corner, so the map stops at its edge,
    // at position (0, 0), and does not centre the galaxy.
    map().goToGalaxy(0, kGalaxySide - 1);
    letFill();
    EXPECT_EQ(map().getMap()->position(), Point());
    player.screenshot("galaxy/corner");
}

TEST_F(GalaxyMapJourney, FollowsFightsTrucesAndFaces) {
    openMap();
    // Entering the home makes it the visited galaxy, so the fight has to reach the visit state as
    // well as the cell's picture.
    galaxyMap().enterGalaxy(kHome);
    server.world()->galaxy.beginFight(kHome);
    pass(0s);
    EXPECT_TRUE(shows(kHome, "player_status1.png") && galaxyMap().visit.fighting);
    server.world()->galaxy.endFight(kHome);
    pass(0s);
    EXPECT_FALSE(shows(kHome, "player_status1.png") || galaxyMap().visit.fighting);
    galaxyMap().returnHome();

    using enum enPlayerTimeQueueType;
    // The middle entry has a type given by bare number, and both entries around it must still take
    // effect. The truce lasts 3 seconds, so it is gone after the 4 that pass below.
    const MSG_RESP_TIMEQUEUE_TEMP queues[] = {{He3Star, 600}, {enPlayerTimeQueueType{15}, 600}, {Truce, 3}};
    server.world()->send(MSG_RESP_TIMEQUEUE{}, queues);
    pass(0s);
    EXPECT_TRUE(shows(kHome, "player_status2.png") && shows(kHome, "galaxy_he3_2.png"));
    pass(4s);
    EXPECT_FALSE(shows(kHome, "player_status2.png"));
    // A list that claims more than it holds is read as far as it goes.
    const MSG_RESP_TIMEQUEUE_TEMP truce[] = {{Truce, 3}};
    std::string boast = toWire(MSG_RESP_TIMEQUEUE{}, truce);
    // This is the high byte of the entry count. The one real entry leaves 1 in the low byte, hence
    // 3 * 256 + 1 = 769.
    boast[5] = 3;  // 769 entries
    server.push(boast);
    pass(0s);
    EXPECT_TRUE(shows(kHome, "player_status2.png"));
    pass(4s);
    EXPECT_FALSE(shows(kHome, "player_status2.png"));
    const MSG_RESP_TIMEQUEUE_TEMP spent[] = {{Truce, 0}};
    server.world()->send(MSG_RESP_TIMEQUEUE{}, spent);
    pass(0s);
    EXPECT_FALSE(shows(kHome, "player_status2.png")) << "a truce that has run out";

    // Drops the requests from loading the map, so that the check after the renaming sees new ones
    // alone.
    areasAskedFor();
    tell(MSG_RESP_UPDATEPLAYERNAME{.name = "Renamed"});
    EXPECT_TRUE(player.sees("Renamed"));
    EXPECT_THAT(areasAskedFor(), IsEmpty());
    using Operation = MSG_RESP_OPERATECONSORTIABRO::Operation;
    tell(MSG_RESP_OPERATECONSORTIABRO{.operation = Operation::JobChanged});
    EXPECT_THAT(areasAskedFor(), IsEmpty());
    // Leaving the corps reloads all nine areas, whereas a change of job above reloads none.
    tell(MSG_RESP_OPERATECONSORTIABRO{.operation = Operation::Left});
    EXPECT_EQ(areasAskedFor().size(), 9u);
    EXPECT_EQ(lastToast(), LocalizedString("CorpsText36"));
}

TEST_F(GalaxyMapJourney, MovesHomeWithTheItemOrForPoints) {
    openMap([](sandbox::World& world) {
        // Both the bound and the unbound stock are used up until take() fails; then one unbound
        // item is given. The player thus owns exactly one, enough for the first move but not for
        // the second.
        for (const bool bound : {false, true}) {
            while (world.items.take(kMoveItem, 1, bound)) continue;
        }
        world.items.give(kMoveItem, 1, false);
    });
    const int target = vacancyNear(kHome);
    player.tapGalaxy(target);
    pass(1s);
    player.screenshot("galaxy/move-question");
    player.tap("Cancel");
    pass(1s);
    EXPECT_FALSE(server.next<MSG_REQUEST_MOVEHOME>());

    // Checks nothing itself, because the same taps lead to a refusal, a move or an offer to pay,
    // depending on the state before them.
    const auto askToMove = [&](int galaxyId) {
        player.tapGalaxy(galaxyId);
        player.tap("Confirm");
        pass(1s);
    };
    // The fight makes the server refuse the move. The single item has to survive this, since the
    // next try sends its request without an offer to pay.
    server.world()->galaxy.beginFight(kHome);
    askToMove(target);
    EXPECT_EQ(next<MSG_REQUEST_MOVEHOME>().galaxyId, target);
    EXPECT_EQ(lastToast(), LocalizedString("StarText8") + LocalizedString("StarText10"));
    EXPECT_TRUE(map().getEnterGalaxyById(target)->isEmpty());
    pass(5s);  // the refusal's banner slides away before the next picture

    server.world()->galaxy.endFight(kHome);
    askToMove(target);
    EXPECT_EQ(next<MSG_REQUEST_MOVEHOME>().galaxyId, target);
    letFill();
    EXPECT_TRUE(shows(target, "home_ico.png"));
    EXPECT_TRUE(map().getEnterGalaxyById(kHome)->isEmpty());

    const int64_t points = playerState().stock(Resource::MallPoints);
    // The item was spent on the way out, so confirming opens the payment dialog, and the request
    // may go out no sooner than "Pay" is tapped.
    askToMove(kHome);
    EXPECT_FALSE(server.next<MSG_REQUEST_MOVEHOME>());
    const Node* beacon = SQuickPayDialog::existing()->control<SFileNode>("2/2")->control("1");
    // Waits for the picture's full width, so that the screenshot does not catch the dialog without
    // it.
    player.waitFor([&] { return beacon->contentSize().width == 128; }, "the beacon's picture");
    player.screenshot("galaxy/move-for-points");
    player.tap("Pay");
    letFill();
    EXPECT_TRUE(shows(kHome, "home_ico.png"));
    EXPECT_LT(playerState().stock(Resource::MallPoints), points);
}

TEST_F(GalaxyMapJourney, ReusedCellsShowOnlyTheirNewGalaxyAndNamesStayPlain) {
    openMap();
    // The order matters: the changes below and the expected pictures refer to these galaxies by
    // index.
    std::vector<Galaxy> galaxies = {star(0, 0), star(-3, -1), star(-3, 1), star(0, -1), star(0, 1), star(-3, 0)};
    // Plain stars first, so that each cell below is filled again over a star's picture.
    showOnly(galaxies);
    for (const Galaxy& galaxy : galaxies) ASSERT_TRUE(shows(galaxy.galaxyId, "galaxy_normal_1.png"));
    // The markup and the percent sign must come out as typed, neither read as formatting.
    galaxies[0].ownerName = "<b>100%</b>";
    galaxies[0].corpsName = "銀河艦隊";
    galaxies[0].corpsLevel = 0;
    galaxies[0].corpsEmblem = 200;
    // The one range set here, and it is expected to give 12 squares, against 4 for the home on the
    // opening map.
    galaxies[0].range = 100;
    // Fills the name field to its last character with no end mark. Reading has to stop at 32
    // letters.
    galaxies[1].ownerName = NameText::unterminated(std::string(32, 'W'));
    galaxies[1].blackFlagMarker = 0;
    galaxies[2].kind = GalaxyKind::ResourcePlanet;
    // A kind of 99 falls back to galaxy_def.png, the picture a galaxy without an owner gets too.
    // The star face of 77 below falls back to galaxy_normal_1.png instead.
    galaxies[3].kind = GalaxyKind{99};
    galaxies[4].starFace = Galaxy::StarFace{77};
    galaxies[5].ownerAccountId = Galaxy::kNoOwner;
    showOnly(galaxies);

    for (const char* text : {"<b>100%</b>", "銀河艦隊", "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW", "Resource Planet"})
        EXPECT_TRUE(player.sees(text)) << text;
    // The id is the home's, but the record sent for it says Stranger, so the home's icon must not
    // remain on the reused cell.
    EXPECT_TRUE(shows(kHome, "corp_0.png") && !shows(kHome, "home_ico.png"));
    EXPECT_EQ(rangeSquares(), 12);
    const char* pictures[] = {"galaxy_normal_1.png", "black_flag.png",      "image_11.png",
                              "galaxy_def.png",      "galaxy_normal_1.png", "galaxy_def.png"};
    for (size_t i = 0; i < galaxies.size(); ++i) EXPECT_TRUE(shows(galaxies[i].galaxyId, pictures[i])) << i;
    player.screenshot("galaxy/odd-names");

    // With empty galaxies switched off, the star without an owner loses its picture without any
    // new data from the server.
    map().showEmptyGalaxy(false);
    player.frames();
    EXPECT_FALSE(shows(galaxies[5].galaxyId, "galaxy_def.png"));

    // An area that is not among the nine is ignored.
    MSG_RESP_MAPAREA late{.areaId = 5};
    // The galaxy lies close to the home, so it would get a cell in view if the record were
    // accepted.
    appendEntry(late, star(1, 2));
    tell(late);
    letFill();
    EXPECT_FALSE(shows(late.entries[0].galaxyId, "galaxy_normal_1.png"));

    // Covers all 18 names built from kind and size, such as galaxy_he3_2.png, because a picture
    // missing from the set would otherwise show up just when a galaxy needs it.
    for (const char* kind : {"normal", "funs", "metal", "he3", "all", "funds"}) {
        for (const int size : {1, 2, 3}) EXPECT_TRUE(QylUtils::hasImage(concat("galaxy_", kind, '_', size, ".png")));
    }
}

TEST_F(GalaxyMapJourney, CrossingTheGalaxyLeavesNothingBehind) {
    openMap();
    map().goToGalaxy(0, 200);
    // Nothing is drawn on the way, which would only make it slow.
    const auto cross = [&](float step) {
        // Repeats one drag until the map no longer moves, which means that its edge is reached.
        // The last drag, which changes nothing, is counted as well.
        int drags = 0;
        // (1, 1) is merely a position the map does not have at the start, so that the first
        // comparison lets the loop begin.
        for (Point last(1, 1); last != map().getMap()->position(); ++drags) {
            last = map().getMap()->position();
            // A step of -700 begins at x = 830 and ends at x = 130. The touches go straight to the
            // dispatcher.
            touches().dispatch(TouchPhase::Began, Point(480 - step / 2, 330), 0);
            touches().dispatch(TouchPhase::Moved, Point(480 + step / 2, 330), 0);
            touches().dispatch(TouchPhase::Ended, Point(480 + step / 2, 330), 0);
            for (int frame = 0; frame < 6; ++frame) {
                director().update(director().frameInterval());
                // Settling once per drag lets the server answer the area requests while the map
                // moves on; the other five frames just advance the client.
                if (frame == 0) settle();
            }
        }
        letFill();
        return drags;
    };
    letFill();
    // The baseline is taken once the first stretch is full, so that its cells and their children
    // count as existing stock.
    const size_t objects = Object::liveCount(), cells = allCells().size();
    EXPECT_GT(cross(-700), 60);
    // The map's right edge meets the window's and cannot be dragged further in.
    EXPECT_EQ(map().getMap()->boundingBox().maxX(), windowSize.width);
    EXPECT_FALSE(visibleNodesOf<GalaxyGrid>().empty());
    cross(700);
    EXPECT_EQ(map().getMap()->position().x, 0);

    // Some 4000 galaxies have come and gone. Only a denser stretch than the first may have added cells.
    constexpr size_t kMostCells = 9 * std::extent_v<decltype(MSG_RESP_MAPAREA::entries)>, kObjectsPerCell = 25;
    const size_t cellsNow = allCells().size();
    EXPECT_LE(cellsNow, kMostCells);
    // Growth is allowed per added cell, plus two cells' worth of slack. With no new cells that is
    // 50 objects; with 10 it is (10 + 2) * 25 = 300. Leftovers from every galaxy passed would go
    // far beyond this.
    EXPECT_LE(Object::liveCount(), objects + (cellsNow - cells + 2) * kObjectsPerCell);
}

TEST_F(GalaxyMapJourney, AForeignGalaxysMenuShowsTheOwnerBefriendsEntersAndGoesHome) {
    openMap();
    // A neighbour who is no friend yet, is online and has no fight on.
    size_t rank = 7;
    while (sandbox::Social::offlineSeconds(sandbox::nearestNeighbour(rank)) > 0 ||
           server.world()->galaxy.isFighting(sandbox::nearestNeighbour(rank).galaxyId))
        ++rank;
    // The search above starts at rank 7 and takes the first neighbour who fits, so the keys
    // checked below should all be enabled.
    const sandbox::Neighbour host = sandbox::nearestNeighbour(rank);
    const float chatAtRest = chatHeight();

    player.tapGalaxy(host.galaxyId);
    pass(1s);
    ASSERT_TRUE(menu());
    EXPECT_EQ(menu()->position(), map().getEnterGalaxyById(host.galaxyId)->position());
    EXPECT_NE(chatHeight(), chatAtRest) << "the chat strip makes room";
    for (const auto caption : {"Enter", "Profile", "Send Fleets", "Add Friend", "Mail"})
        EXPECT_EQ(key(caption), 1) << caption;
    // A star offers "Mail" but hides "Rules"; a resource planet does the reverse.
    EXPECT_EQ(key("Rules"), -1);
    player.screenshot("galaxy/menu-star");

    // Earlier profile requests are dropped, so the one read below must come from this tap.
    forget<MSG_REQUEST_USERINFO>();
    player.tap("Profile");
    EXPECT_FALSE(menu());
    EXPECT_EQ(int{next<MSG_REQUEST_USERINFO>().galaxyId}, host.galaxyId);
    ASSERT_TRUE(UserInfoViewer::current());
    player.waitFor(host.name);
    player.tap(*UserInfoViewer::current(), "1/2/1");

    // A touch of the map anywhere closes the menu, and the chat strip comes back.
    player.tapGalaxy(host.galaxyId);
    ASSERT_TRUE(menu());
    player.drag({700, 500}, {690, 500}, 2, Player::Lift::AtRest);
    pass(1s);
    EXPECT_FALSE(menu());
    EXPECT_EQ(chatHeight(), chatAtRest);

    player.tapGalaxy(host.galaxyId);
    player.tap("Add Friend");
    EXPECT_EQ(int{next<MSG_REQUEST_ADDFRIEND>().playerId}, host.playerId);
    settle();
    EXPECT_TRUE(server.world()->social.friends.contains(host.playerId));

    // The map refills the cell while the menu is open: entering still goes where the menu was opened.
    player.tapGalaxy(host.galaxyId);
    GalaxyGrid* cell = map().getEnterGalaxyById(host.galaxyId);
    // Differs from the host in id, kind, fight flag and relation. Had "Enter" read the cell at the
    // moment of the tap, one of the checks below would show the home, a resource planet or a
    // fight.
    Galaxy other = star(0, 0);
    other.kind = GalaxyKind::ResourcePlanet;
    other.fightFlag = FightFlag::Fight;
    other.relation = GalaxyRelation::Home;
    cell->setData(other);
    forget<MSG_REQUEST_GALAXY>();
    player.tap("Enter");
    const auto entered = next<MSG_REQUEST_GALAXY>();
    EXPECT_EQ(int{entered.galaxyId}, host.galaxyId);
    EXPECT_EQ(int{entered.mapBlock}, 0);
    const GalaxyMapCtrl::Visit& visit = galaxyMap().visit;
    EXPECT_TRUE(visit.visiting && !visit.fighting);
    EXPECT_EQ(visit.galaxyId, host.galaxyId);
    // Compared with the server's own record, since the cell now holds the other galaxy's.
    EXPECT_EQ(visit.relation, server.world()->galaxy.cellAt(host.galaxyId).relation);
    EXPECT_EQ(visit.kind, GalaxyKind::SmallStar);
    player.waitFor([] { return currentView() == MAINVIEW_Home; }, "the planet view");
    pass(1s);
    player.screenshot("galaxy/visit");

    // The home's own menu offers little but the way back.
    player.tapGalaxy(kHome);
    pass(1s);
    EXPECT_EQ(key("Enter"), 1);
    // Grey, not hidden: the keys stay in the home's menu but cannot be used.
    for (const auto caption : {"Send Fleets", "Add Friend", "Mail"}) EXPECT_EQ(key(caption), 0) << caption;
    player.screenshot("galaxy/menu-home");
    forget<MSG_REQUEST_GALAXY>();
    player.tap("Enter");
    EXPECT_EQ(int{next<MSG_REQUEST_GALAXY>().galaxyId}, kHome);
    // Entering the home sends the same request as any other galaxy but ends the visit.
    EXPECT_FALSE(galaxyMap().visit.visiting);
    player.waitFor([] { return currentView() == MAINVIEW_Home; }, "the home planet");
}

TEST_F(GalaxyMapJourney, AFightTakesTheEntryToBattleAndNobodyBefriendsThemselves) {
    openMap();
    const int fought = sandbox::nearestNeighbour(6).galaxyId;
    // The rest depends on the sandbox having a fight at this neighbour, so it is checked before
    // anything is tapped.
    ASSERT_TRUE(server.world()->galaxy.isFighting(fought));
    player.tapGalaxy(fought);
    forget<MSG_REQUEST_GALAXY>();
    player.tap("Enter");
    EXPECT_EQ(int{next<MSG_REQUEST_GALAXY>().galaxyId}, fought);
    EXPECT_TRUE(galaxyMap().visit.fighting && playerState().GetBulidInfoCtrl().isFighting());
    EXPECT_EQ(BattleMap::getBattleType(), BattleType::Galaxy);
    EXPECT_EQ(currentView(), MAINVIEW_BattleMap);
    // Reset by hand before going home, because this fight is not ended on the server.
    playerState().GetBulidInfoCtrl().setFighting(false);
    hud().returnHome();
    while (!map().isRunning()) player.tap(hud().controls().viewSwitch->button());
    letFill();

    // Sending fleets from the map ends the home's truce. The mail cannot be seen yet.
    const int neighbour = sandbox::nearestNeighbour(0).galaxyId;
    map().goToGalaxy(neighbour);
    letFill();
    // An hour is far more than the test lets pass, so the truce cannot run out by itself before
    // the dispatch ends it.
    const MSG_RESP_TIMEQUEUE_TEMP truce[] = {{enPlayerTimeQueueType::Truce, 3600}};
    server.world()->send(MSG_RESP_TIMEQUEUE{}, truce);
    pass(0s);
    const auto homeFlag = [] { return map().getEnterGalaxyById(kHome)->record().fightFlag; };
    ASSERT_EQ(homeFlag(), FightFlag::Truce);
    areasAskedFor();
    player.tapGalaxy(neighbour);
    player.tap("Send Fleets");
    // Has to hold before the flag is looked at. A reload would bring a fresh record for the home,
    // and the flag would then say nothing about the client's own change.
    ASSERT_THAT(areasAskedFor(), IsEmpty()) << "the map has not been loaded again";
    EXPECT_EQ(homeFlag(), FightFlag::None);
    auto* dispatch = hud().currentDialogAs<SDispatchFleetUI>();
    ASSERT_TRUE(dispatch);
    EXPECT_EQ(dispatch->targetGalaxy(), neighbour);
    EXPECT_EQ(next<MSG_REQUEST_JUMPGALAXYSHIP>().galaxyId, neighbour);
    pass(1s);
    player.tap(*dispatch, "4/7");
    player.waitFor([] { return !hud().currentDialog; }, "the dialog to close");
    player.tapGalaxy(neighbour);
    player.tap("Mail");
    EXPECT_FALSE(menu());
    // The tap leaves no window to look for, so the log line is the proof that the key was handled.
    EXPECT_THAT(log.text(), testing::HasSubstr("Not built yet: Email_ShowComposeUI"));

    // A galaxy that the server says is somebody else's, but is the player's.
    Galaxy self = star(1, 0);
    // The relation still says Stranger, so the key is enabled, and the refusal has to come from
    // comparing the owner with the player's own id.
    self.ownerPlayerId = playerState().getGuid();
    showOnly({self});
    player.tapGalaxy(self.galaxyId);
    ASSERT_EQ(key("Add Friend"), 1);
    player.tap("Add Friend");
    EXPECT_EQ(lastToast(), LocalizedString("FriendText20"));
    // Settling gives a request that was sent all the same time to arrive, so that its absence
    // means something.
    settle();
    EXPECT_FALSE(server.next<MSG_REQUEST_ADDFRIEND>());
}

TEST_F(GalaxyMapJourney, AResourcePlanetsMenuShowsItsRulesAndOpensItsPort) {
    openMap();
    const int planet = sandbox::nearestResourcePlanet();
    ASSERT_EQ(sandbox::kindOfGalaxy(planet), GalaxyKind::ResourcePlanet);
    player.tapGalaxy(planet);
    pass(1s);
    // Counted over the whole screen, so neither the planet nor anything around it draws a range.
    EXPECT_EQ(rangeSquares(), 0);
    // The player leads the corps that holds it, under truce.
    for (const auto caption : {"Enter", "Profile", "Send Fleets", "Rules"}) EXPECT_EQ(key(caption), 1) << caption;
    EXPECT_EQ(key("Add Friend"), 0);
    EXPECT_EQ(key("Mail"), -1);
    player.screenshot("galaxy/menu-resource-planet");

    player.tap("Rules");
    EXPECT_FALSE(menu());
    ASSERT_TRUE(PlanetRulesBox::current());
    player.waitFor("belongs to the corps that holds it");
    player.screenshot("galaxy/resource-planet-rules");
    // Another box takes the place of the first.
    hud().addChild(PlanetRulesBox::create());
    // The frames let the exchange take place; counting the visible boxes then tells a replaced box
    // from one merely covered by the other.
    player.frames();
    EXPECT_EQ(visibleNodesOf<PlanetRulesBox>().size(), 1u);
    player.tap(*PlanetRulesBox::current(), "1/2/1");
    // Both are checked: the pointer to the current box must be cleared, and the node itself must
    // be off the screen.
    EXPECT_FALSE(PlanetRulesBox::current());
    EXPECT_TRUE(visibleNodesOf<PlanetRulesBox>().empty());

    player.tapGalaxy(planet);
    // Dropped after the menu has opened, so that both requests read below were caused by entering.
    forget<MSG_REQUEST_GALAXY>();
    forget<MSG_REQUEST_USERINFO>();
    player.tap("Enter");
    EXPECT_EQ(int{next<MSG_REQUEST_GALAXY>().galaxyId}, planet);
    player.waitFor([] { return currentView() == MAINVIEW_SpacePort; }, "the resource planet's port");
    EXPECT_EQ(galaxyMap().visit.kind, GalaxyKind::ResourcePlanet);
    EXPECT_EQ(galaxyMap().visit.relation, GalaxyRelation::Corps);
    // Entering a resource planet asks for the profile belonging to that galaxy too, without a tap
    // on "Profile".
    EXPECT_EQ(int{next<MSG_REQUEST_USERINFO>().galaxyId}, planet);
    pass(1s);
    // A building shows once its picture has loaded, which takes real time on another thread.
    player.waitFor([&] { return !visibleNodesOf<QenBuild>().empty(); }, "the port's buildings");
    EXPECT_TRUE(player.sees("Home"));
    player.screenshot("galaxy/resource-planet-port");
}

}  // namespace
