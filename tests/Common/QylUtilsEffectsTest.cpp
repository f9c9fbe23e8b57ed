/*
 * Effects are started from rows of the FightAnimation table, and time is then passed step by step
 * to see which frame shows and when the effect ends. The fixture swaps in a small table whose
 * frames are plain colours, so one pixel tells which frame is playing: red is the first, green the
 * second and blue the fallback picture. `ends` counts the calls of the end callback. The last test
 * leaves the table alone and runs all the rows of the built one.
 */
#include <gmock/gmock.h>

#include "Common/BaseAnimate.h"
#include "Common/QylUtils.h"
#include "SourceCtrl/SourceCtrl.h"
#include "engine/scene/FrameCache.h"
#include "tests/support/game/GameTest.h"
#include "tests/support/game/TestPack.h"

using namespace engine;
using testing::HasSubstr;

namespace {

// These are the row IDs of the table in SetUp(), except for 4, which has no row there.
constexpr AnimateType kBoom{1}, kNoFrames{2}, kOneFrameShort{3}, kNoRow{4};

class EffectsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // DelayTime is the length of the whole run, not of a frame: row 1 shows two frames for 0.6
        // seconds each, row 3 three frames for 0.3 each. Row 3 asks for one frame more than the
        // two that are added below.
        overrideAsset(SourceCtrl::kPackName, packWithAllTables({{"xml/base/FightAnimation.xml", R"(<Rows>
            <Row ID="1" AnimationName="test_boom" FrameNum="2" DelayTime="1.2" Position="{10,20}" Center="{0,0}"/>
            <Row ID="2" AnimationName="test_boom" FrameNum="0" DelayTime="0.5"/>
            <Row ID="3" AnimationName="test_boom" FrameNum="3" DelayTime="0.9"/>
        </Rows>)"}}));
        // Comes after the override, so that tables loaded earlier are dropped and the small one is
        // read at the next use.
        SourceCtrl::releaseSourceCtrl();
        spriteFrames().add("test_boom_01.png", solidFrame({8, 8}, kRed));
        spriteFrames().add("test_boom_02.png", solidFrame({8, 8}, kGreen));
        Image(8, 8, withAlpha(kBlue, 255)).savePng(folder.path("icon_close.png"));
    }

    void TearDown() override {
        // Drops the small table again, so that it does not stay loaded for a later test.
        SourceCtrl::releaseSourceCtrl();
        GameTest::TearDown();
    }

    Callback<> countEnd() {
        return {&stage(), [this] { ++ends; }};
    }

    // Time moves on before the look, so the seconds of successive calls add up.
    Color colorAfter(float seconds, Point place) {
        pass(seconds);
        return look().at(place.x, place.y);
    }

    int ends = 0;
};

TEST_F(EffectsTest, AnEffectWaitsPlaysRemovesItselfAndReports) {
    // The result is the wait plus the run: 0.5 + 1.2 = 1.7 seconds.
    EXPECT_FLOAT_EQ(QylUtils::animateAtNode(kBoom, 0.5, &stage(), {100, 100}, countEnd()), 1.7);
    // A white ground at z-order 1. The effect has to be drawn above it for its colours to be seen
    // at all.
    add<Sprite>(solidFrame({400, 400}))->setZOrder(1);
    // The row moves the effect by (10, 20) to (110, 120), and its Center of (0, 0) puts the corner
    // there. The 8 by 8 frame thus reaches to (118, 128) and holds this point.
    const Point place(116, 126);
    // The looks fall at 0.4, 0.8 and 1.6 seconds: still waiting, in the first frame, which lasts
    // from 0.5 to 1.1, and in the second, which lasts to 1.7. The last pass() goes to 1.8, just
    // past the end.
    EXPECT_EQ(colorAfter(0.4, place), kWhite);
    EXPECT_EQ(colorAfter(0.4, place), kRed);
    EXPECT_EQ(colorAfter(0.8, place), kGreen);
    EXPECT_EQ(ends, 0);
    pass(0.2);
    EXPECT_EQ(ends, 1);
    // What is left is the white ground, so the effect has removed itself.
    EXPECT_EQ(stage().children().size(), 1u);
}

TEST_F(EffectsTest, OneThatIsHandedOutStays) {
    Weak<BaseAnimate> effect;
    // Passing a place for the handle keeps the effect on its parent after the run. The two flags
    // before it are the flips in x and y.
    QylUtils::animateAtNode(kBoom, 0, &stage(), {}, countEnd(), false, true, &effect);
    pass(2);
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->parent(), &stage());
    EXPECT_EQ(std::pair(effect->isFlippedX(), effect->isFlippedY()), std::pair(false, true));
    EXPECT_EQ(ends, 1);
}

TEST_F(EffectsTest, ARowWithoutFramesStillEnds) {
    QylUtils::animateAtNode(kNoFrames, 0, &stage(), {}, countEnd());
    // The row's 0.5 seconds are still waited out although it has no frame to show.
    pass(0.6);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(stage().children().empty());
    // A repeated effect without frames is still a node, just one with no action to run.
    EXPECT_EQ(QylUtils::animateAtNodeRepeat(kNoFrames, &stage(), {})->actionCount(), 0u);
}

TEST_F(EffectsTest, WithoutARowOrANodeNothingPlays) {
    EXPECT_EQ(QylUtils::animateAtNode(kBoom, 1, nullptr, {}, countEnd()), 0);
    EXPECT_EQ(QylUtils::animateAtNode(kNoRow, 1, &stage(), {}, countEnd()), 0);
    EXPECT_EQ(QylUtils::animateAtNodeRepeat(kNoRow, &stage(), {}), nullptr);
    EXPECT_TRUE(stage().children().empty());
    EXPECT_THAT(log.takeErrors(), HasSubstr("FightAnimation row 4"));
}

TEST_F(EffectsTest, ARepeatedEffectGoesRoundWithTheFallbackForAMissingFrame) {
    QylUtils::animateAtNodeRepeat(kOneFrameShort, &stage(), {50, 50});
    // Half a frame's time, so that each later look falls in the middle of a frame: 0.45 seconds is
    // in the second, 0.75 in the third, which is missing and shows blue, and 1.05 in the first of
    // the next round.
    pass(0.15);
    // Without a Position or Center the 8 by 8 frame is centred on (50, 50) and starts at 46, so
    // (47, 47) is inside it.
    for (const Color color : {kGreen, kBlue, kRed, kGreen}) EXPECT_EQ(colorAfter(0.3, {47, 47}), color);
    EXPECT_THAT(log.takeErrors(), HasSubstr("test_boom_03.png"));
}

using BuiltEffectsTest = GameTest;

TEST_F(BuiltEffectsTest, EveryEffectHasItsFramesAndRunsToItsEnd) {
    loadSheets();
    const RowIndex& rows = tables().GetAllFirstProperty(Table::FightAnimation);
    ASSERT_FALSE(rows.empty());
    size_t ends = 0;
    float longest = 0;
    // All the effects start at once and run side by side, so the wait below depends on the longest
    // one and not on their sum.
    for (const auto& [type, row] : rows) {
        const Callback<> countEnd(&stage(), [&ends] { ++ends; });
        longest = std::max(longest, QylUtils::animateAtNode(AnimateType{type}, 0, &stage(), {480, 320}, countEnd));
    }
    // Two more frames leave room for the last effect to finish and be removed once its time is up.
    pass(longest + 2 * kFrame);
    EXPECT_EQ(ends, rows.size());
    EXPECT_TRUE(stage().children().empty());
}

}  // namespace
