/*
 * Drives the value bars and sliders of the "Bars" gallery page by touch and from code, and checks
 * what they draw. BarsTest looks the controls up once per test, and showInBars feeds one value to
 * four kinds of bar, so a slider callback can fill them together. Tests of movement set a target,
 * let player.pass run the clock and compare the state halfway and at the end. LoneBarTest instead
 * builds a single bar and measures the pixels it leaves on the stage.
 */
#include "Common/Widgets/ArcSlider.h"
#include "Common/Widgets/ProgressBar.h"
#include "Common/Widgets/RepeatProgressBar.h"
#include "Common/Widgets/SProgressBar.h"
#include "Common/Widgets/SProgressTo.h"
#include "Common/Widgets/Scale9ControlSlider.h"
#include "Common/Widgets/Scale9ProgressBar.h"
#include "engine/controls/ControlSlider.h"
#include "tests/support/game/GalleryTest.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

class BarsTest : public GalleryTest {
protected:
    void SetUp() override {
        // The base fixture has to be set up before a page can be loaded. The pointers below are
        // looked up in that page and stay valid only as long as it does.
        GalleryTest::SetUp();
        page = &loadGallery("Bars");
        capped = page->control<Scale9ProgressBar>("1");
        growing = page->control<SProgressBar>("2");
        revealing = page->control<ProgressBar>("3");
        segments = page->control<RepeatProgressBar>("4");
        slider = page->control<Scale9ControlSlider>("7");
        arc = page->control<ArcSlider>("9");
        player.frames(2);
    }

    void showInBars(int value, int maximum) {
        // A generic lambda, as it is called with four different bar types. The maximum goes in
        // before the value, and UpdateBar comes last to bring the drawn fill in line with both.
        const auto show = [&](auto* bar) {
            bar->setMaxValue(maximum);
            bar->setValue(value);
            bar->UpdateBar();
        };
        show(capped);
        show(growing);
        show(revealing);
        show(segments);
    }

    // Drags by rise points from wherever the knob is now, so calls build on each other. A positive
    // rise raises the value, by 100 over roughly 214 points.
    void dragKnob(float rise) {
        const Point from = Player::middleOf(arc->knob());
        player.drag(from, from + Point(0, rise));
    }

    GalleryPage* page;
    Scale9ProgressBar* capped;
    SProgressBar* growing;
    ProgressBar* revealing;
    RepeatProgressBar* segments;
    Scale9ControlSlider* slider;
    ArcSlider* arc;
};

TEST_F(BarsTest, DraggingTheSlidersFillsTheBars) {
    EXPECT_EQ(segments->shownSegments(), 6);
    EXPECT_EQ(growing->fill().contentSize().width, 75);
    player.screenshot("gallery/bars-start");

    slider->setDragSliderCallback({page, [this] { showInBars(slider->getValue(), 100); }});
    // The track runs from x = 10 at 2.8 points a unit, so it ends at 290 and x = 400 lies well
    // past it: the value stops at 100.
    player.drag(Player::middleOf(&slider->thumb()), slider->toWorld({400, 10}));
    EXPECT_EQ(revealing->shownPercent(), 100);

    arc->setDragSliderCallback({page, [this] {
                                    showInBars(arc->getValue(), 100);
                                    page->control<Label>("10")->setText(std::to_string(arc->getValue()));
                                }});
    // 140 of about 214 points is 65 percent, and the arc's callback passes that on to the bars and
    // the label.
    dragKnob(140);
    EXPECT_TRUE(player.sees("65/100"));

    auto* volume = dynamic_cast<ControlSlider*>(page->FindControl("8"));
    ASSERT_TRUE(volume);
    player.tap(volume);
    EXPECT_NEAR(volume->value(), 0.5, 0.01);
    player.screenshot("gallery/bars");
}

TEST_F(BarsTest, BarsStayInTheirTracksAndAreEmptyWithoutAMaximum) {
    // The capped fill keeps 6 points for its ends and grows over the other 294: 6 + 294 / 2 = 153.
    // The growing one is 3 points per percent but at least 10 wide. The segments start at 2 and
    // add up to 8 more, so half is 6.
    const struct {
        int value, maximum, capped, growing, percent, segments;
    } cases[] = {{50, 100, 153, 150, 50, 6},
                 {150, 100, 300, 300, 100, 10},
                 {-3, 100, 6, 10, 0, 2},
                 {5, 0, 6, 10, 0, 2},
                 {1'000'000'000, 2'000'000'000, 153, 150, 50, 6}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.value);
        showInBars(expected.value, expected.maximum);
        EXPECT_EQ(capped->fill().contentSize().width, expected.capped);
        EXPECT_EQ(growing->fill().contentSize().width, expected.growing);
        EXPECT_EQ(revealing->shownPercent(), expected.percent);
        EXPECT_EQ(segments->shownSegments(), expected.segments);
    }
    // The value is still half of the maximum from the last case. Upright, the fill takes the full
    // width and shows the value in its height.
    capped->setHor(false);
    capped->UpdateBar();
    EXPECT_EQ(capped->fill().contentSize(), Size(300, 15));
    EXPECT_EQ(Scale9ProgressBar::create(201, 20, "bar_cap", "bar_segment.png", "bar_strip_red.png", {})->contentSize(),
              Size(204, 20));
}

TEST_F(BarsTest, ChangesAreAnimated) {
    // Runs from the bar's present value to 80 in one second, so halfway it should be near 50. The
    // revealing bar likewise goes from 30 to 90 and passes 60.
    capped->runAction(SProgressTo::createAdaptScale9ProgressBar(1, 80));
    revealing->setDuration(1);
    revealing->setValue(90);
    revealing->UpdateBar();
    growing->setDir(enProgressBarDir::Falling);
    // The rise to 80 percent, 240 points, is complete within the half second. The drop to 70 below
    // must still be under way after two frames and then settle at 210.
    growing->setPercent(80, false);
    player.pass(0.5s);
    EXPECT_NEAR(capped->getValue(), 50, 5);
    EXPECT_NEAR(revealing->shownPercent(), 60, 5);
    EXPECT_EQ(growing->fill().contentSize().width, 240);

    growing->setPercent(70, false);
    player.frames(2);
    EXPECT_GT(growing->fill().contentSize().width, 210);
    player.pass(1s);
    EXPECT_EQ(growing->fill().contentSize().width, 210);
    EXPECT_EQ(capped->getValue(), 80);

    // Reversed, the tween from 10 to 40 ends at 10.
    capped->runAction(SProgressFromTo::createAdaptScale9ProgressBar(0.2f, 10, 40)->reversed());
    player.pass(0.5s);
    EXPECT_EQ(capped->getValue(), 10);
}

TEST_F(BarsTest, EachTweenMovesOnlyItsOwnKindOfBarAndACopyDoesTheSame) {
    showInBars(20, 100);
    // The Refs keep the originals alive while only their copies run.
    const Ref<Action> toForty = SProgressTo::createAdaptProgressBar(1, 40);
    const Ref<Action> tenToSixty = SProgressFromTo::createAdaptSProgressBar(1, 10, 60);
    revealing->runAction(toForty->copy());
    growing->runAction(tenToSixty->copy());
    // Both tweens are made for other kinds of bar than this one, so its value has to stay at 20.
    capped->runAction(SProgressTo::createAdaptSProgressBar(1, 90));
    capped->runAction(SProgressFromTo::createAdaptProgressBar(1, 0, 90));
    player.pass(0.5s);
    EXPECT_NEAR(revealing->getValue(), 30, 2) << "from where the bar was";
    EXPECT_NEAR(growing->getValue(), 35, 2);
    player.pass(1s);
    EXPECT_EQ(std::tuple(revealing->getValue(), growing->getValue(), capped->getValue()), std::tuple(40, 60, 20));

    // The originals, never run, still start from the bar's own value.
    revealing->setValue(0);
    revealing->runAction(toForty);
    growing->runAction(tenToSixty);
    player.pass(1.5s);
    EXPECT_EQ(std::tuple(revealing->getValue(), growing->getValue()), std::tuple(40, 60));
}

TEST_F(BarsTest, ASlowNineSliceBarSinksFromFullInTwentiethsEveryHalfSecond) {
    // Shows a value at once and returns the width it leads to. It changes the bar, so the order of
    // calls matters: after measuring 50, the bar is set to full again before the slow update
    // starts.
    const auto widthAt = [&](int value) {
        capped->setMaxValue(100);
        capped->setValue(value);
        capped->UpdateBar();
        return capped->fill().contentSize().width;
    };
    const float full = widthAt(100), ninetyFive = widthAt(95), half = widthAt(50);
    // Guards the comparisons below, which would prove nothing if the widths were the same.
    ASSERT_LT(half, ninetyFive);
    widthAt(100);
    capped->setValue(50);
    capped->UpdateBar(false);
    // Just past the first half-second step. Ten steps of 5 lead from 100 to 50 in five seconds, so
    // the next wait ends after the last one.
    player.pass(550ms);
    EXPECT_FLOAT_EQ(capped->fill().contentSize().width, ninetyFive) << "one step down from full";
    player.pass(5s);
    EXPECT_FLOAT_EQ(capped->fill().contentSize().width, half);
    player.pass(2s);
    EXPECT_FLOAT_EQ(capped->fill().contentSize().width, half) << "it stops at the value";

    capped->UpdateBar(false);
    capped->UpdateBar(true);
    // Long enough for two steps, had they gone on.
    player.pass(1s);
    EXPECT_FLOAT_EQ(capped->fill().contentSize().width, half) << "an immediate update stops the steps";
    EXPECT_LT(half, full);
}

TEST_F(BarsTest, TheSliderKeepsItsValueOnReleaseAndItsAllowedRange) {
    std::vector<std::pair<int, int>> calls;
    slider->setDragSliderCallback(
        {page, [&](Node*, const TapData& data) { calls.emplace_back(data.previous, *data.number); }});
    // This spot is worth 53.5, which is cut to 53. The press reports the change from 20 to 53, and
    // the release reports 53 again without moving the value.
    player.tapAt(slider->toWorld({10 + 2.8 * 53.5, 30}));
    EXPECT_EQ(calls, (decltype(calls){{20, 53}, {53, 53}}));

    slider->setMaximumAllowedValue(60);
    // Both this tap and the one at x = 20, worth about 3, fall outside the allowed range and end
    // on its nearest limit.
    player.tapAt(slider->toWorld({295, 10}));
    EXPECT_EQ(slider->getValue(), 60);
    slider->setMinimumAllowedValue(30);
    player.tapAt(slider->toWorld({20, 10}));
    EXPECT_EQ(slider->getValue(), 30);
    slider->setMinimumAllowedValue(slider->getMinimumValue() - 5);
    EXPECT_EQ(slider->getMinimumAllowedValue(), slider->getMinimumValue()) << "never below the minimum";
    EXPECT_EQ(slider->getMaximumAllowedValue(), 60);
    slider->setEnabled(false);
    // The lower limit is back at the minimum, so an enabled slider would have moved down here.
    player.tapAt(slider->toWorld({20, 10}));
    EXPECT_EQ(slider->getValue(), 30);
}

TEST_F(BarsTest, TheArcFollowsVerticalDragsOfItsKnob) {
    EXPECT_FLOAT_EQ(arc->knob()->rotation(), 33);
    // More than the whole range, so the value stops at 100 and the knob turns from 33 to -33
    // degrees. The 60 points back then take off 28.
    dragKnob(250);
    EXPECT_EQ(arc->getValue(), 100);
    EXPECT_FLOAT_EQ(arc->knob()->rotation(), -33);
    dragKnob(-60);
    EXPECT_EQ(arc->getValue(), 72);

    // Two drags that must not count: one starts beside the knob, the other on the knob while touch
    // is off.
    const Point aside = arc->knob()->toWorld({-25, 28});
    player.drag(aside, aside + Point(0, 50));
    arc->setTouchable(false);
    dragKnob(50);
    EXPECT_EQ(arc->getValue(), 72);

    int calls = 0;
    arc->setDragSliderCallback({page, [&] { ++calls; }});
    // A maximum below 1 is raised to 1, which in turn limits the 9. Setting a value from code
    // doesn't call the drag callback.
    arc->setMaxValue(-5);
    arc->setValue(9, true);
    EXPECT_EQ(arc->getValue(), 1);
    EXPECT_EQ(calls, 0);
}

}  // namespace

using LoneBarTest = GalleryTest;

TEST_F(LoneBarTest, ARevealingBarFillsAlongTheRateOfItsTimer) {
    auto* bar = ProgressBar::createWithSpriteFrame("gauge_green.png", "");
    ASSERT_TRUE(bar);
    bar->setPosition({100, 100});
    stage().addChild(bar);
    bar->setMaxValue(100);
    // Each rate, then whether half the value shows half the width and half the height.
    const std::tuple<Point, bool, bool> cases[] = {{{1, 0}, true, false}, {{0, 1}, false, true}};
    for (const auto& [rate, narrower, lower] : cases) {
        bar->setBarChangeRate(rate);
        // Skips the animation, so the picture can be measured right away. The full box serves as
        // the yardstick for the half one, with 0.6 leaving some room for the edges.
        bar->setValueImmediately(100);
        const Rect full = look().inkBox();
        bar->setValueImmediately(50);
        const Rect half = look().inkBox();
        EXPECT_EQ(half.origin, full.origin) << "it fills from its lower left corner";
        EXPECT_EQ(half.size.width < full.size.width * 0.6f, narrower) << rate.x;
        EXPECT_EQ(half.size.height < full.size.height * 0.6f, lower) << rate.x;
    }
    bar->setValueImmediately(100);
    const Rect full = look().inkBox();
    // The rate is still {0, 1} from the last case, so just the height shrinks, now towards the top
    // edge.
    bar->setMidpoint({1, 1});
    bar->setValueImmediately(50);
    const Rect half = look().inkBox();
    EXPECT_TRUE(half.maxY() == full.maxY() && half.minY() > full.minY()) << "from the top, with the midpoint there";
}
