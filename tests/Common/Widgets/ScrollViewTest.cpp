/*
 * Checks scrolling from the bare arithmetic up to whole widgets: motion and clamping first, then a
 * scroll view with its thumb, a separate scroll bar, a pager and a carousel. Input comes from a
 * simulated player or straight from the touch dispatcher, and frames() advances the glides and
 * rebounds that follow. Offsets, child positions or drawn pixels are then compared with exact
 * values. Many of these follow from a 200-point window on 1000 points of content, which leaves
 * offsets from 0 to 800.
 */
#include "Common/Widgets/SGallaryViewer.h"
#include "Common/Widgets/SPageScroller.h"
#include "Common/Widgets/SScale9Button.h"
#include "Common/Widgets/SScrollView.h"
#include "Common/Widgets/ScrollBar.h"
#include "tests/support/game/GalleryTest.h"

namespace {

using namespace engine;

/// Shows 200 by 200, at (100, 200) to (300, 400) of the window, of a white square of 1000.
class WhiteView : public SScrollView {
public:
    // Content hangs down from the view's top left corner, so the square is placed at y -1000 to
    // cover the 1000 points below it. The content node must be set before anything can be added to
    // it.
    WhiteView() : SScrollView(200, 200) {
        auto* white = create<ColorLayer>(Rgba(), Size(1000, 1000));
        white->setPositionY(-1000);
        setContent(create<Node>());
        getContent()->addChild(white);
        setEnableMask(true);
        setPosition({100, 400});
    }
    // Gives the extent of the content, not of the window. The scroll range follows from it: 1000 -
    // 200 = 800.
    Rect getRect() const override { return {0, -1000, 1000, 1000}; }
};

using ScrollViewTest = GalleryTest;

TEST(ScrollMotion, LocatesInThirtyFramesAndFlingsSettleOnTheBoundThatTheyPass) {
    SAction motion;
    // Half a second makes 30 frames, with progress along a square root: the first frame already
    // covers 300 * sqrt(1/30), about 55 of the 300 points. The next 28 stay short of 400 and the
    // thirtieth lands on it exactly.
    motion.locateToAction(100, 400, 0.5);
    EXPECT_FLOAT_EQ(motion.run(0), 100 + 300 * std::sqrt(1.f / 30));
    for (int i = 0; i < 28; ++i) EXPECT_LT(motion.run(0), 400);
    EXPECT_EQ(motion.run(0), 400);
    // Once finished, the motion hands back whatever offset it is given, so a caller may keep
    // passing its offset through.
    EXPECT_EQ(motion.run(7), 7);

    // Both signs of speed end on the bound in their path: 100 for 80, 0 for -80. Without speed, 50
    // stays because it is in range. From 100 at speed 20, friction alone stops the fling after 189
    // points, at 289. In the last case floats lie 1/16 apart, and the return to the bound must
    // still finish.
    const struct {
        float from, bound, velocity, rest;
    } cases[] = {{50, 100, 80, 100}, {50, 100, -80, 0},    {-30, 0, 9, 0},
                 {50, 100, 0, 50},   {100, 1000, 20, 289}, {900'050, 900'000, 0, 900'000}};
    for (const auto& fling : cases) {
        motion.listAction(fling.from, fling.bound, 0, fling.velocity);
        float offset = fling.from;
        // Feeds each result back in as the next offset, which also keeps the resting value after
        // the motion has ended.
        for (int i = 0; i < 400; ++i) offset = motion.run(offset);
        EXPECT_FALSE(motion.isRuning()) << fling.from;
        EXPECT_EQ(offset, fling.rest) << fling.from;
    }
}

TEST(ScrollRange, ClampsAndMeasuresOvershootInWholePoints) {
    // The bounds may come in either order, and fractions are cut towards zero: 50.7 becomes 50,
    // -30.5 overshoots by -30, and 250.9 passes 200 by 50.
    const struct {
        float value, bound1, bound2;
        int within, beyond;
    } cases[] = {
        {50.7f, 0, 100, 50, 0}, {-30.5f, 100, 0, 0, -30}, {250.9f, 0, 200, 200, 50}, {-900, 0, -800, -800, -100}};
    for (const auto& each : cases) {
        EXPECT_EQ(SScrollView::getMaxMin(each.value, each.bound1, each.bound2), each.within) << each.value;
        EXPECT_EQ(SScrollView::getOffset(each.value, each.bound1, each.bound2), each.beyond) << each.value;
    }
}

TEST_F(ScrollViewTest, ADragStretchesPastTheEndsAndOnlyAStillFingerTaps) {
    auto* view = add<WhiteView>();
    int taps = 0;
    view->setScrollTapFunc({view, [&] { ++taps; }});
    // A finger that wanders 9 points still counts as a tap, and the content does not move.
    player.drag({200, 300}, {200, 309});
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(view->getRealPoint(), 0);

    // Pulling down 100 points from offset 0 goes past the start, where the content follows at half
    // speed, hence -50. The second finger's 90 points must not count while the first one holds the
    // view.
    player.press({200, 350});
    player.moveTo({200, 250});
    player.press({150, 300}, 1);
    player.moveTo({150, 390}, 1);
    player.release({150, 390}, 1);
    EXPECT_EQ(view->getContent()->position().y, -50);
    player.release({200, 250});
    frames(200);
    EXPECT_EQ(view->getRealPoint(), 0);
    EXPECT_EQ(taps, 1);

    // Sideways the range runs from 0 to -800. Past the start the excess is halved, so 100 shows as
    // 50, while -900 is placed in full.
    view->setDirectory(SScrollView::kHorizontal);
    view->setRealPoint(100);
    EXPECT_EQ(view->getContent()->position().x, 50);
    view->setRealPoint(-900);
    EXPECT_EQ(view->getContent()->position().x, -900);
    // The distance is given as a positive number and is limited to the far end, -800.
    view->scrollTo(5000);
    EXPECT_EQ(view->getRealPoint(), -800);
}

TEST_F(ScrollViewTest, ATouchThatIsCancelledEndsHiddenOrFlicksLeavesItFree) {
    auto* view = add<WhiteView>();
    for (const bool cancels : {true, false}) {
        player.press({200, 350});
        player.moveTo({200, 250});
        // Hides the stage only in the second round, where the touch ends normally. A finger lifted
        // over a hidden view must free it just as a cancelled touch does.
        stage().setVisible(cancels);
        touches().dispatch(cancels ? TouchPhase::Cancelled : TouchPhase::Ended, {200, 250});
        stage().setVisible(true);
        frames(200);
        EXPECT_EQ(view->getRealPoint(), 0);
    }
    // Two frames are too few for a fling, but not a reason to stay stretched.
    touches().dispatch(TouchPhase::Began, {200, 350});
    touches().dispatch(TouchPhase::Moved, {200, 250});
    frames();
    touches().dispatch(TouchPhase::Ended, {200, 250});
    // Right after the release the content is still stretched by half of the 100 points; the
    // rebound needs the frames that follow.
    EXPECT_EQ(view->getContent()->position().y, -50);
    frames(200);
    EXPECT_EQ(view->getRealPoint(), 0);
}

TEST_F(ScrollViewTest, ClipsRightUnderScaledAndMirroredAncestors) {
    auto* holder = add<Node>();
    holder->setPosition({480, 320});
    auto* view = create<WhiteView>();
    view->setPosition({20, 100});
    holder->addChild(view);
    // Scrolled to 300, the square reaches beyond the window on all sides but the left, so the
    // drawn area shows the clip and not the content's own edge.
    view->setRealPoint(300);
    // In the holder the window spans x 20 to 220 and y -100 to 100. At scale 0.5 it starts at 480
    // + 10 = 490 and 320 - 50 = 270. At -1 it is mirrored, and x runs from 480 - 220 = 260 to 460.
    for (const auto& [scale, box] : {std::pair(0.5f, Rect(490, 270, 100, 100)), {-1, Rect(260, 220, 200, 200)}}) {
        holder->setScale(scale);
        EXPECT_EQ(look().inkBox(), box);
    }
}

TEST_F(ScrollViewTest, TheThumbRunsFromEndToEndInEitherDirection) {
    for (const auto direction : {SScrollView::kVertical, SScrollView::kHorizontal}) {
        auto* view = add<WhiteView>();
        view->setDirectory(direction);
        view->setScroll("scrollbar1_thumb.png", "scrollbar1_back.png");
        // The thumb is the last child that setScroll adds. Its centre keeps 6 points from the far
        // edge (200 - 194) and stops 20 points from either end of its track.
        const Node* thumb = view->children().back();
        const Point start = thumb->boundingBox().center();
        view->scrollToEnd(true);
        frames(30);
        const Point end = thumb->boundingBox().center();
        EXPECT_EQ(start, view->isVertical() ? Point(194, -20) : Point(20, -194));
        EXPECT_EQ(end, view->isVertical() ? Point(194, -180) : Point(180, -194));
        // The window is now as large as the content, so there is nothing to scroll and the thumb
        // hides.
        view->resize(1000, 1000);
        EXPECT_FALSE(thumb->isVisible());
    }
}

TEST_F(ScrollViewTest, AnArcThumbRidesACircleAndAGlideCanBeStopped) {
    auto* view = add<WhiteView>();
    EXPECT_EQ(view->getDirectory(), SScrollView::kVertical);
    view->setScroll("scrollbar1_thumb.png", "");
    view->setScrollType(SScrollView::kArcBar);
    const Node* thumb = view->children().back();
    const float half = thumb->contentSize().height / 2;
    // The circle's centre lies 137 to the left of the view and 20 above its middle, 770 away.
    const auto arcX = [](float y) { return -137 + std::sqrt(770.f * 770 - (-80 - y) * (-80 - y)); };
    // Half the range, 400 of 800, puts the thumb at the middle, -100. An offset of 950 lies past
    // the end and leaves it where 800 does.
    for (const auto& [offset, y] : {std::pair(0.f, -half), {400, -100}, {800, half - 200}, {950, half - 200}}) {
        view->setRealPoint(offset);
        frames();
        EXPECT_EQ(thumb->anchor(), Point(0.5, 0.5));
        EXPECT_EQ(thumb->position().y, std::trunc(y)) << offset;
        // Takes x from the thumb's own y, which is already cut to a whole point; the untruncated y
        // would give a slightly different place on the circle.
        EXPECT_NEAR(thumb->position().x, arcX(thumb->position().y), 0.01) << offset;
    }

    view->setRealPoint(0);
    EXPECT_TRUE(view->judgeIsMin(0) && !view->judgeIsMin(1) && view->judugIsMax(800) && !view->judugIsMax(799));
    // Stops the glide after 5 frames. An offset above 0 proves that it had begun, and 40 more
    // frames without change prove that no motion was left over.
    view->scrollToEnd(true);
    frames(5);
    view->StopAllScrollAction();
    const float stopped = view->getRealPoint();
    frames(40);
    EXPECT_GT(stopped, 0);
    EXPECT_EQ(view->getRealPoint(), stopped);
}

TEST_F(ScrollViewTest, AScrollBarShowsItsValue) {
    ScrollBar* bar = ScrollBar::create(12, 200, "scrollbar1_thumb.png");
    const Node* thumb = bar->children().front();
    EXPECT_FALSE(thumb->isVisible());
    bar->setRang(0, 500);
    // The thumb takes 200 * 200 / 500 = 80 points and has 120 left to travel. The value 250 puts
    // it halfway at 60; -5 is held at 0, the top, and 900 at 500, the bottom.
    for (const auto& [value, y] : {std::pair(250, 60), {-5, 120}, {900, 0}}) {
        bar->setValue(value);
        EXPECT_EQ(thumb->boundingBox(), Rect(0, y, 12, 80));
    }
    EXPECT_EQ(bar->getValue(), 500);
}

TEST_F(ScrollViewTest, AScrollBarsEndsAndStepSizeItsThumb) {
    ScrollBar* bar = ScrollBar::create(12, 200, "scrollbar1_thumb.png");
    const Node* thumb = bar->children().front();
    // The thumb is measured in whole steps: 200 / 3 gives 66, and 66 of 166.7 steps on 200 points
    // make 79.
    bar->setValueStep(3);
    bar->setMinimum(100);
    bar->setMaximum(600);
    EXPECT_EQ(std::tuple(bar->getMinimum(), bar->getMaximum(), bar->getValueStep()), std::tuple(100, 600, 3));
    bar->setValue(350);
    // 66 whole steps of 166.7 show: 79 points of thumb, lowered by 0.7 of the rest, as the value itself is 0.7 of 500.
    EXPECT_EQ(thumb->boundingBox(), Rect(0, 36, 12, 79));

    bar->setMaximum(100);
    EXPECT_FALSE(thumb->isVisible()) << "an empty range";
    bar->setMinimum(700);
    EXPECT_TRUE(thumb->isVisible()) << "an upside-down range is no empty one";
    bar->setValueStep(0);
    EXPECT_EQ(bar->getValueStep(), 1);
}

// Gives each page its own shade of red, so that a single pixel tells which page is showing.
class PageScrollerTest : public GalleryTest {
protected:
    // Page i has red 50 + 50 * i, which fits a byte for at most five pages; a sixth would wrap
    // round and be misread.
    void fill(int pages) {
        scroller = add<SPageScroller>();
        scroller->setUpdatePosition(true);
        for (int i = 0; i < pages; ++i) scroller->addChild(create<ColorLayer>(Rgba{uint8_t(50 + 50 * i), 0, 0}));
        scroller->setPageChangedFunc({scroller, [this](Node*, const TapData& data) { turns.push_back(*data.number); }});
    }
    // Reverses the shade: 50 gives page 0 and 200 gives page 3. A pixel without red gives -1.
    int pageAt(float x) { return look().at(x, 10).r / 50 - 1; }
    void swipe(float travel) {
        player.drag({480, 320}, {480 + travel, 320});
        frames(5);
    }

    SPageScroller* scroller = nullptr;
    std::vector<int> turns;
};

TEST_F(PageScrollerTest, ALongSwipeTurnsThePageRoundTheEnds) {
    fill(4);
    // Exactly 100 points are too few to turn the page; 101 suffice. Swiping right from page 0 goes
    // round to page 3, and swiping left from there returns to page 0.
    swipe(-100);
    EXPECT_EQ(pageAt(950), 0);
    swipe(101);
    EXPECT_EQ(pageAt(5), 3);
    swipe(-101);
    // The second call comes before any frame has run for the first, and both turns must still
    // count.
    scroller->goNextPage();
    scroller->goNextPage();
    frames(5);
    EXPECT_EQ(pageAt(5), 2);
    EXPECT_EQ(pageAt(955), 2);
    // With four pages, 7 ends up as page 3. This jump is missing from turns, so only swipes and
    // next-page calls are reported.
    scroller->setCurPageID(7);
    EXPECT_EQ(pageAt(480), 3);
    EXPECT_EQ(scroller->getLastPageID(), 2);
    EXPECT_EQ(turns, (std::vector{3, 0, 1, 2}));
}

TEST_F(PageScrollerTest, ASwipeACancelOrAHiddenEndTapsNoButtonAndBlocksNothing) {
    fill(2);
    auto* button = SScale9Button::createWithFrame("button_main_01.png");
    int taps = 0;
    button->setTapFunc({button, [&] { ++taps; }});
    button->setPosition({480, 320});
    scroller->children()[0]->addChild(button);
    // The button was added inside a page after the pages were set up, so the scroller has to
    // collect its buttons again.
    scroller->updateButtonList();

    swipe(15);
    EXPECT_EQ(taps, 1);
    // A move of 30 points releases the button and drags the page along, whereas the 15 points
    // above still made a tap. With two pages, page 1 is the neighbour on both sides.
    for (const float travel : {-30, 30}) {
        player.press({480, 320});
        player.moveTo({480 + travel, 320});
        EXPECT_FALSE(button->isPressed());
        EXPECT_EQ(pageAt(travel < 0 ? 950 : 10), 1);
        touches().cancelAll();
    }
    player.press({480, 320});
    stage().setVisible(false);
    touches().dispatch(TouchPhase::Ended, {480, 320});
    stage().setVisible(true);
    EXPECT_FALSE(button->isPressed());
    // Turns the page after the cancelled touches and the hidden release, which shows that none of
    // them left the scroller holding a finger.
    swipe(-200);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(turns, std::vector{1});
}

TEST_F(ScrollViewTest, ACarouselBringsItsMiddlePictureToTheFront) {
    struct Picture : CustomTableViewCell {
        void onPopToFront() override { inFront = true; }
        void onExitFront() override { inFront = false; }
        bool inFront = false;
    };
    auto* viewer = add<SGallaryViewer>(Size(470, 304));
    std::vector<Picture*> pictures;
    for (int i = 0; i < 6; ++i) viewer->addCell(pictures.emplace_back(create<Picture>()));
    // A null cell is accepted and leaves the selection at 1.
    viewer->addCell(nullptr);
    EXPECT_EQ(viewer->getGallarySelection(), 1);
    player.drag({400, 100}, {140, 100});
    EXPECT_EQ(viewer->getGallarySelection(), 3);
    // The front notice is checked at index 2, while the raised order and height are read at index
    // 3, so the two checks concern different pictures.
    EXPECT_TRUE(pictures[2]->inFront);
    EXPECT_FALSE(pictures[1]->inFront);
    EXPECT_EQ(pictures[3]->zOrder(), 8);
    EXPECT_EQ(pictures[3]->position().y, 8);
}

}  // namespace
