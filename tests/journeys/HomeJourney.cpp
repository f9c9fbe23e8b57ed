/*
 * Plays the home planet's map through simulated gestures: panning, zooming, moving and placing
 * buildings, and collecting resources. Each test calls startAtHome first, then lets the simulated
 * player touch the window. The outcome is read from the scene (selection, positions, bubbles),
 * from the requests that reached the sandbox server, and from the client's own player state. Where
 * an answer or a record has to be unusual, the test changes the server's world before the start or
 * hooks its answers afterwards.
 */
#include <mutex>

#include "App/MainViewCtrl.h"
#include "Common/Widgets/SButton.h"
#include "Ctrl/GalaxyMapCtrl.h"
#include "Net/NetCtrl.h"
#include "UI/Home/HomeCtrl.h"
#include "UI/Home/QenBuild.h"
#include "engine/scene/Sprite.h"
#include "tests/support/game/Journey.h"

using namespace engine;
using testing::Contains;
using testing::Not;
using Kind = BuildingKind;

namespace {

class HomeJourney : public Journey {
protected:
    static HomeCtrl& home() { return *HomeCtrl::sharedHomeCtrl(); }
    static Node& map() { return *home().getMap(); }
    // Dereferences the lookup at once, so the kind must already stand on the map.
    static QenBuild& building(Kind kind) { return *home().getBuildByBuildID(kind); }
    static bool hasBubble(Kind kind) { return building(kind).getBuildingIconBg() != nullptr; }

    // Returns once each direct child of the map is visible, so that gestures and screenshots meet
    // a finished scene. The tests use prepare to change the server's world before the client has
    // loaded it.
    void startAtHome(const std::function<void(sandbox::World&)>& prepare = {}) {
        start(Profile::Established, prepare);
        player.waitFor([] { return std::ranges::all_of(map().children(), &Node::isVisible); }, "the pictures");
    }
    /// Drags the selected building to a point of the map.
    void carryTo(Point place) {
        // Both ends are converted to window coordinates at the moment of the drag, so the target
        // stays right however the map is panned or zoomed.
        player.drag(home().getSelectedBuilding()->toWorld({}), map().toWorld(place), 5, Player::Lift::AtRest);
    }
    /// Between the plots beside the hub, where nothing stands.
    void tapGround() { player.tapAt(map().toWorld({1124, 962})); }
};

TEST_F(HomeJourney, PansZoomsAndNamesTheBuildingsMeanwhile) {
    startAtHome();
    pass(12s);
    pass(4s);
    player.screenshot("home/planet");

    const Point before = map().position();
    // The finger stays down until the release further on, because the building names are expected
    // just while the map is held.
    player.press({480, 320});
    player.moveTo({540, 240});
    // From (480, 320) to (540, 240) the finger travels (60, -80), and the map has to follow it one
    // to one.
    EXPECT_EQ(map().position(), before + Point(60, -80));
    EXPECT_TRUE(player.sees("Colony Hub"));
    player.frames(10);
    player.release({540, 240});
    EXPECT_FALSE(player.sees("Colony Hub"));
    EXPECT_EQ(home().getSelectedBuilding(), nullptr);

    player.pinch({480, 320}, 400, 40);
    // The pinch asks for a tenth of the scale and is stopped at the lower bound. That bound
    // depends on the window: a width of 1200 gives 0.6, while 900 would give 0.45 and falls back
    // to 0.5.
    EXPECT_FLOAT_EQ(map().scale(), std::max(0.5f, windowSize.width / 2000));
    player.screenshot("home/far");
    player.pinch({480, 320}, 100, 400);
    pass(3s);
    // Four times the lower bound is at least 2, so the upper bound of 2 is where the scale has to
    // rest.
    EXPECT_FLOAT_EQ(map().scale(), 2);
    EXPECT_EQ(home().getSelectedBuilding(), nullptr);
}

TEST_F(HomeJourney, AFreeDropOutlivesALoginAndACoveredOneIsUndone) {
    startAtHome();
    QenBuild* moved = player.tapBuilding(Kind::Warehouse);
    ASSERT_EQ(home().getSelectedBuilding(), moved);

    const Point free(1000, 1030);
    carryTo(free);
    const auto request = next<MSG_REQUEST_MOVEBUILD>();
    EXPECT_EQ(request.index, moved->index());
    // The request carries whole numbers, hence the tolerance of one unit.
    EXPECT_NEAR(request.x, free.x, 1);
    EXPECT_NEAR(request.y, free.y, 1);

    // The second pass picks the building up from the covered spot of the first, so being covered
    // must not end the selection.
    for (const Point blocked : {building(Kind::CivicCenter).position(), Point(400, 600)}) {
        carryTo(blocked);
        EXPECT_TRUE(moved->getIsCovered());
        EXPECT_THAT(sentIds(), Not(Contains(MSG_REQUEST_MOVEBUILD::kId)));
    }
    player.screenshot("home/covered");
    // Deselecting a covered building puts it back on the last place that was sent, not on the one
    // it had at the start.
    tapGround();
    EXPECT_EQ(home().getSelectedBuilding(), nullptr);
    EXPECT_FALSE(moved->getIsCovered());
    EXPECT_LT((moved->position() - free).length(), 2);

    net().retryConnectLoading();
    finishLoading();
    // After the second login the position comes from the server, so it equals the whole numbers of
    // the request exactly. The building is looked up again because `moved` dates from before that
    // login.
    EXPECT_EQ(building(Kind::Warehouse).position(), Point(int{request.x}, int{request.y}));
}

TEST_F(HomeJourney, ADragBackToItsPlaceSendsNothingAndAVisitorLiftsNothing) {
    startAtHome();
    QenBuild* moved = player.tapBuilding(Kind::Warehouse);
    const Point place = moved->position(), grip = moved->toWorld({});
    player.press(grip);
    // The detour makes this a real drag. Without it, press and release on one point would be a
    // plain tap.
    player.moveTo(grip + Point(0, -120));
    player.moveTo(grip);
    player.release(grip);
    EXPECT_EQ(home().getSelectedBuilding(), moved);
    EXPECT_LT((moved->position() - place).length(), 0.01f);
    EXPECT_THAT(sentIds(), Not(Contains(MSG_REQUEST_MOVEBUILD::kId)));
    tapGround();

    galaxyMap().visit.visiting = true;
    player.tapBuilding(Kind::Warehouse);
    ASSERT_EQ(home().getSelectedBuilding(), moved);
    const Point mapBefore = map().position();
    // For a visitor the same gesture pans the map although the building is selected, so the map's
    // position has to change and the building's must not.
    player.drag(moved->toWorld({}), moved->toWorld({}) + Point(0, -120), 5, Player::Lift::AtRest);
    galaxyMap().visit.visiting = false;
    EXPECT_LT((moved->position() - place).length(), 0.01f);
    EXPECT_NE(map().position(), mapBefore);
    EXPECT_THAT(sentIds(), Not(Contains(MSG_REQUEST_MOVEBUILD::kId)));
}

TEST_F(HomeJourney, ANewBuildingStaysWhereItWasSentUntilItsAnswerComes) {
    startAtHome();
    // Guards `answer`, which the server's hook writes and the test reads back later.
    std::mutex guard;
    std::string answer;
    server.faults()->alterAnswer = [&](int id, std::string& bytes) {
        if (id != MSG_RESP_CREATEBUILD::kId) return;
        const std::scoped_lock lock(guard);
        // Takes the bytes out and leaves the answer empty, which withholds it from the client
        // until the test pushes the saved copy.
        answer = std::exchange(bytes, {});
    };
    home().AddBuilding(Kind::Library, false);
    QenBuild* placed = home().getSelectedBuilding();
    pass(1s);
    player.tap(placed->confirmButton());
    const auto request = next<MSG_REQUEST_CREATEBUILD>();
    settle();
    // A building without a record is one the server has not confirmed, which proves that the
    // answer was really held back.
    ASSERT_FALSE(placed->record());
    const Point sent = placed->position();
    player.drag(placed->toWorld({}), placed->toWorld({}) + Point(0, -120), 5, Player::Lift::AtRest);
    EXPECT_EQ(placed->position(), sent);

    server.faults()->alterAnswer = nullptr;
    // The lambda copies the answer under the lock and releases it before push runs.
    server.push([&] {
        const std::scoped_lock lock(guard);
        return answer;
    }());
    settle();
    ASSERT_TRUE(placed->record());
    EXPECT_EQ(placed->record()->x, request.x);
    EXPECT_EQ(placed->record()->y, request.y);
    EXPECT_EQ(placed->position(), sent);
}

TEST_F(HomeJourney, CollectingRaisesTheStockAndTheBubbleReturnsAfterFiveMinutes) {
    startAtHome();
    const int64_t before = playerState().stock(Resource::Metal);
    ASSERT_TRUE(hasBubble(Kind::MetalMine));
    const QenBuild* mine = player.tapBuilding(Kind::MetalMine);
    EXPECT_EQ(next<MSG_REQUEST_GETSTORAGERESOURCE>().index, mine->index());
    const int64_t gain = playerState().stock(Resource::Metal) - before;
    EXPECT_GT(gain, 0);
    player.waitFor(concat("Metal +", gain));
    EXPECT_EQ(home().getSelectedBuilding(), nullptr);

    // Leaving the home view and coming back must not bring the bubble back early.
    MainViewCtrl::shareMainViewCtrl()->showMainView(MAINVIEW_Galaxy);
    MainViewCtrl::shareMainViewCtrl()->showMainView(MAINVIEW_Home);
    // 290 seconds is ten short of five minutes. The house was not collected from, so its bubble
    // shows that the mine's is missing for its own reason. Another 75 seconds make 365, past the
    // limit.
    pass(290s);
    EXPECT_FALSE(hasBubble(Kind::MetalMine));
    EXPECT_TRUE(hasBubble(Kind::House));
    pass(75s);
    EXPECT_TRUE(hasBubble(Kind::MetalMine));
}

TEST_F(HomeJourney, ANewBuildingIsOfferedFreeGroundAndGivesWayToTheNext) {
    startAtHome();
    const size_t nodes = map().children().size();
    home().AddBuilding(Kind::House, false);
    home().AddBuilding(Kind::Library, false);
    const QenBuild* placed = home().getSelectedBuilding();
    // Two buildings were added but the map grew by one node, so the unconfirmed house was removed
    // when the library came.
    EXPECT_EQ(map().children().size(), nodes + 1);
    EXPECT_EQ(placed->kind(), Kind::Library);
    EXPECT_FALSE(placed->getIsCovered());

    // Unlike a building that already stands, an unconfirmed one survives a tap on the ground.
    // Hiding its buttons is what discards it.
    tapGround();
    EXPECT_EQ(home().getSelectedBuilding(), placed);
    hud().hideBuildingButtons();
    EXPECT_EQ(home().getSceneState(), BuildingScene::SCENE_IDLE);
    EXPECT_EQ(map().children().size(), nodes);
}

TEST_F(HomeJourney, AStrayBuildingStandsInTheMiddleAndAnIdleLabAsksForWork) {
    // The first record is the Civic Center's. An x of 60,000 lies far off the map, and the client
    // is expected to fall back to (1000, 900).
    startAtHome([](sandbox::World& world) { world.buildings.home.front().x = 60'000; });
    EXPECT_EQ(building(Kind::CivicCenter).position(), Point(1000, 900));

    // A reference to the client's live list, so the edits below take effect without a message from
    // the server.
    auto& researches = playerState().getPlayerTechInfo().researches;
    researches.assign(1, {.remainingSeconds = 600, .timeBase = clock::now()});
    pass(6s);
    EXPECT_FALSE(hasBubble(Kind::TechnologyCenter));
    researches.clear();
    pass(6s);
    EXPECT_TRUE(hasBubble(Kind::TechnologyCenter));
}

}  // namespace
