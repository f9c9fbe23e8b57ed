/*
 * Checks which part of a picture a progress timer uncovers, as a bar and as a sweep round a point.
 * Each timer has its corner at the stage origin, so screen pixels compare directly with
 * coordinates inside the picture.
 */
#include "engine/scene/ProgressTimer.h"

#include "tests/support/StageTest.h"

namespace engine {
namespace {

struct ProgressTimerTest : StageTest {
    ProgressTimer* addTimer(SpriteFrame* frame) {
        auto* timer = add<ProgressTimer>(create<Sprite>(frame));
        timer->setAnchor({});
        return timer;
    }
};

TEST_F(ProgressTimerTest, ABarGrowsFromItsMidpoint) {
    // Reversing grows the bar from the opposite side, so 25 of 100 starts at x = 75. An axis with
    // rate 0 is shown in full. Percentages are held to 0 and 100, and NaN shows nothing.
    const struct {
        Point midpoint, rate;
        bool reversed;
        float percentage;
        Rect shown;
    } cases[] = {
        {{0, 0}, {1, 0}, false, 25, {0, 0, 25, 40}},
        {{0, 0}, {1, 0}, true, 25, {75, 0, 25, 40}},
        {{0, 1}, {0, 1}, false, 25, {0, 30, 100, 10}},
        {{0.5, 0.5}, {1, 1}, false, 50, {25, 10, 50, 20}},
        {{0, 0}, {1, 0}, false, 250, {0, 0, 100, 40}},
        {{0, 0}, {1, 0}, false, -5, {}},
        {{0, 0}, {1, 0}, false, NAN, {}},
    };
    auto* timer = addTimer(solidFrame({100, 40}));
    timer->setType(ProgressTimer::Type::Bar);
    for (const auto& c : cases) {
        timer->setMidpoint(c.midpoint);
        timer->setBarChangeRate(c.rate);
        timer->setReversed(c.reversed);
        timer->setPercentage(c.percentage);
        EXPECT_EQ(look().inkBox(), c.shown);
    }
}

TEST_F(ProgressTimerTest, ABarUncoversATrimmedPictureWithoutSqueezingIt) {
    Image picture(60, 10, withAlpha(kRed, 255));
    picture.at(29, 5) = withAlpha(kBlue, 255);
    auto* timer = addTimer(make<SpriteFrame>(*make<Texture>(picture), Rect(0, 0, 60, 10), Point(), Size(100, 10)));
    timer->setType(ProgressTimer::Type::Bar);
    timer->setMidpoint({});
    timer->setPercentage(50);
    EXPECT_EQ(look().inkBox(), Rect(20, 0, 30, 10));
    // The 60 wide picture sits centred in 100, from x = 20, so its column 29 lands on 49, the last
    // one uncovered. Image rows count from the top and screen rows from the bottom, so row 5
    // becomes 4.
    EXPECT_THAT(look().at(49, 4), LooksLike(kBlue));
}

TEST_F(ProgressTimerTest, ASweepCoversItsAngleOnceInTheTimersTint) {
    auto* timer = addTimer(solidFrame({100, 100}));
    timer->setMidpoint({0.4, 0.6});
    timer->setColor(kGreen);
    timer->setOpacity(128);
    for (const bool reversed : {false, true}) {
        for (const float percentage : {0, 10, 25, 50, 60, 95, 100}) {
            timer->setReversed(reversed);
            timer->setPercentage(percentage);
            const Screen screen = look();
            for (int y = 0; y < 100; y += 3) {
                for (int x = 0; x < 100; x += 3) {
                    // Measures from the pixel's centre to the midpoint (40, 60), in turns
                    // clockwise from straight up: a pixel level with it on the right comes to 25
                    // percent.
                    const double turns = std::atan2((x - 39.5) * (reversed ? -1 : 1), y - 59.5) / (2 * M_PI);
                    const double at = std::fmod(turns + 1, 1) * 100;
                    if (std::abs(at - percentage) < 0.1) continue;
                    // Overlapping pieces would blend twice and give about 192 instead of 128.
                    ASSERT_NEAR(screen.at(x, y).g, at < percentage ? 128 : 0, 1) << percentage << Point(x, y);
                    ASSERT_EQ(screen.at(x, y).r, 0);
                }
            }
        }
    }
}

}  // namespace
}  // namespace engine
