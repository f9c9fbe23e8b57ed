/*
 * Plays finger gestures on a draggable, zoomable map and checks where the map and its slower
 * background end up. Setup gives the view a 2400 by 1600 map, a scale range and one background
 * that moves at a tenth of the map's pace, then starts it away from every edge. Every test runs in
 * both touch modes. Because gliding and springing back need time, tests let time pass before
 * checking the final place.
 */
#include "Common/Widgets/DragView.h"

#include "tests/support/game/GalleryTest.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

// On a 960 by 640 screen the map may move between -1440 and 0 across and between -960 and 0
// upwards, so the start leaves room on every side.
constexpr Point kMiddle(480, 320), kStart(-500, -400);

class DragViewTest : public GalleryTest, public testing::WithParamInterface<TouchMode> {
protected:
    void SetUp() override {
        GalleryTest::SetUp();
        view = createAndInit<DragView>();
        view->setTouchMode(GetParam());
        map = create<ColorLayer>(withAlpha(kBlue, 255), Size(2400, 1600));
        view->initMap(map);
        view->initMapWithMaxMinScale(0.1f, 1);
        view->addEnvironment(stars = create<Node>(), 0.1f);
        view->gotoPosition(kStart.x, kStart.y);
        stage().addChild(view);
    }

    Ref<DragView> view;
    Ref<Node> map, stars;
};

TEST_P(DragViewTest, ATapIsToldFromADrag) {
    player.drag(kMiddle, kMiddle + Point(5, 5), 1);
    EXPECT_FALSE(view->isMoved());
    player.drag(kMiddle, kMiddle + Point(6, 5), 1);
    EXPECT_TRUE(view->isMoved());
}

TEST_P(DragViewTest, TheMapFollowsAFingerAndGlidesOnlyAfterAQuickRelease) {
    player.drag(kMiddle, kMiddle + Point(100, -50), 10, Player::Lift::AtRest);
    player.pass(1s);
    // The map moves exactly with the finger: -500 + 100 and -400 - 50. The background takes a
    // tenth of that.
    EXPECT_EQ(map->position(), Point(-400, -450));
    EXPECT_EQ(stars->position(), Point(-40, -45));

    player.drag(kMiddle, kMiddle - Point(200, 0));
    player.pass(3s);
    // The drag itself brings the map to -600, and the glide adds about 125 more.
    EXPECT_NEAR(map->position().x, -600 - 10 / 0.08, 8);

    player.drag(kMiddle, kMiddle - Point(200, 0));
    view->gotoPosition(50, -9000);
    player.pass(1s);
    // Going to a position ends the glide and is held to the edges: 50 becomes 0 and -9000 becomes
    // -960.
    EXPECT_EQ(map->position(), Point(0, 640 - 1600));
}

TEST_P(DragViewTest, APinchZoomsAboutTheFingersAndSpringsBack) {
    const Point under = map->toLocal(kMiddle);
    player.press({430, 320}, 0);
    player.press({530, 320}, 1);
    for (int step = 1; step <= 5; ++step) {
        player.moveTo({430 - 10 * step, 320}, 0);
        player.moveTo({530 + 10 * step, 320}, 1);
    }
    // The fingers go from 100 to 200 points apart, yet the scale stops at 1.5. It may pass the
    // maximum of 1 during the pinch and returns afterwards.
    EXPECT_EQ(map->scale(), 1.5f);
    EXPECT_EQ(stars->scale(), 1.5f);
    EXPECT_LT((map->toWorld(under) - kMiddle).length(), 2);

    // A finger may lift a little way from where it last moved.
    const Point zoomed = map->position();
    player.release({378, 320}, 0);
    // The remaining finger has not moved since its last step, so going from two fingers to one
    // must not make the map jump.
    player.moveTo({580, 320}, 1);
    EXPECT_EQ(map->position(), zoomed);

    player.release({580, 320}, 1);
    EXPECT_FLOAT_EQ(map->scale(), 1.45f);
    player.pass(2s);
    EXPECT_EQ(map->scale(), 1);
    EXPECT_LT((map->toWorld(under) - kMiddle).length(), 2);
}

TEST_P(DragViewTest, ItStillSpringsBackAfterARemovalWithCleanUp) {
    view->removeFromParent();
    stage().addChild(view);
    player.pinch(kMiddle, 100, 200);
    player.pass(2s);
    EXPECT_EQ(map->scale(), 1);
}

TEST_P(DragViewTest, NoEdgeEverShows) {
    player.pinch(kMiddle, 400, 40);
    // The pinch asks for a tenth, but the map stops at 0.4, where 2400 by 1600 just fills 960 by
    // 640.
    EXPECT_FLOAT_EQ(map->scale(), 0.4f);
    for (const Point way : {Point(400, 300), Point(-400, -300)}) {
        player.drag(kMiddle, kMiddle + way);
        player.pass(1s);
        EXPECT_EQ(look().inkBox(), Rect(0, 0, 960, 640));
    }
    map->setContentSize({300, 200});
    view->gotoPosition(-20, -20);
    // A map smaller than the screen has no room to move and stays at the origin.
    EXPECT_EQ(map->position(), Point());
}

TEST_P(DragViewTest, TheWheelZoomsAndEndsAGlide) {
    player.drag(kMiddle, kMiddle - Point(100, 0));
    const Point pointer(300, 200), under = map->toLocal(pointer);
    touches().pinch(pointer, 0.9f);
    player.pass(1s);
    EXPECT_FLOAT_EQ(map->scale(), 0.9f);
    EXPECT_LT((map->toWorld(under) - pointer).length(), 2);
    EXPECT_EQ(view->touchCount(), 0);
}

TEST_P(DragViewTest, LeavingInTheMiddleOfAGestureForgetsTheFinger) {
    player.press({100, 100});
    view->removeFromParent(Cleanup::No);
    // The view is off the stage and does not see this release. If it still counted that finger,
    // the next drag would be taken for a pinch.
    player.release({100, 100});
    stage().addChild(view);
    player.drag(kMiddle, kMiddle + Point(100, 0), 10, Player::Lift::AtRest);
    EXPECT_EQ(map->scale(), 1);
    EXPECT_EQ(map->position(), kStart + Point(100, 0));
}

TEST_P(DragViewTest, TenEnvironmentsLieBelowTheMap) {
    for (int i = 0; i < 10; ++i) view->addEnvironment(create<Node>(), 1);
    // The background from setup and the ten added here make eleven, but only ten are kept beside
    // the map. Later ones go beneath earlier ones.
    ASSERT_EQ(view->children().size(), 11u);
    EXPECT_EQ(view->children()[9], stars);
    EXPECT_EQ(view->children()[10], map);
    view->removeAllEnvironment();
    EXPECT_EQ(view->children().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(BothModes, DragViewTest, testing::Values(TouchMode::AllAtOnce, TouchMode::Targeted));

}  // namespace
