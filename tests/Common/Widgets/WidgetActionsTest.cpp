/*
 * Runs timed actions on nodes and checks size, text, pixels or rotation at a chosen moment. Most
 * checks call runUntil(), which drives an action by hand, while the others hand it to runAction()
 * and let the scene drive it. Copies are run as well as originals, since a copy has to carry the
 * same settings.
 */
#include "Common/Widgets/WidgetActions.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Layer.h"
#include "engine/text/Label.h"
#include "tests/support/game/GameTest.h"

using namespace engine;

namespace {

using WidgetActionsTest = GameTest;

// start() ties the action to the node and so has to come before seek(). For actions created with a
// duration of 1, seconds equal progress.
void runUntil(Action& action, Node& node, double seconds) {
    action.start(node);
    action.seek(seconds);
}

TEST_F(WidgetActionsTest, SizeToResizesALabelsBoxAndAnyOtherNodesContent) {
    auto* label = add<Label>("words", "", 20, Size(100, 40));
    auto* node = add<Node>();
    // Halfway through the 2 s, a box of 100 by 40 has become 150 by 60, and the empty node has
    // reached half of the target.
    const auto action = SizeToAction::create(2, {200, 80});
    runUntil(*action, *label, 1);
    runUntil(*action->copy(), *node, 1);
    EXPECT_EQ(label->box(), Size(150, 60));
    EXPECT_EQ(node->contentSize(), Size(100, 40));
}

TEST_F(WidgetActionsTest, ACountStopsAtZeroAndEndsOnItsExactValue) {
    // At 0.75, the way from 10 to -10 has reached -5, which shows as 0. The last row spans more
    // than 2^31, so its difference does not fit an int32_t.
    const struct {
        int from, to;
        bool abbreviated;
        double progress;
        const char* text;
    } kCases[] = {
        {10, -10, false, 0.25, "5"},
        {10, -10, false, 0.75, "0"},
        {0, 2500, true, 0.5, "1.2K"},
        {INT32_MIN, 123456789, false, 1, "123456789"},
    };
    auto* label = add<Label>();
    for (const auto& [from, to, abbreviated, progress, text] : kCases) {
        const Ref<Action> count = CountStringTo::create(1, from, to, abbreviated);
        for (const Ref<Action>& each : {count, count->copy()}) {
            label->setText("");
            runUntil(*each, *label, progress);
            EXPECT_EQ(label->text(), text);
        }
    }
    runUntil(*CountStringTo::create(1, 0, 5, false), *add<Node>(), 1);
}

TEST_F(WidgetActionsTest, TilesTurnOnInTheOrderOfTheirSeed) {
    constexpr int kColumns = 8, kRows = 4;
    auto* layer = add<ColorLayer>(withAlpha(kRed, 255));
    const auto tilesAt = [&](double progress, uint32_t seed, bool copied = false) {
        const Ref<Action> action = TurnOnTilesAction::create(1, {kColumns, kRows}, seed);
        runUntil(copied ? *action->copy() : *action, *layer, progress);
        const Screen screen = look();
        std::string tiles;
        for (int i = 0; i < kColumns * kRows; ++i) {
            const int column = i / kRows, row = i % kRows;
            tiles += screen.at(column * 120 + 60, row * 160 + 80) == kRed ? '#' : '.';
        }
        return tiles;
    };
    const std::string quarter = tilesAt(0.25, 0);
    EXPECT_EQ(std::count(quarter.begin(), quarter.end(), '#'), 8);
    EXPECT_EQ(tilesAt(0.25, 0), quarter);
    EXPECT_EQ(tilesAt(0.25, 0, true), quarter) << "a copy keeps the grid and the seed";
    EXPECT_NE(tilesAt(0.25, 1), quarter);
    // Half of 32 tiles can be lit in some 601 million ways, so two unseeded runs will hardly match
    // by chance.
    EXPECT_NE(tilesAt(0.5, TurnOnTilesAction::kUnseeded), tilesAt(0.5, TurnOnTilesAction::kUnseeded));
    EXPECT_EQ(tilesAt(1, 0), std::string(kColumns * kRows, '#'));

    // The node must not flash up whole before the first step.
    layer->runAction(TurnOnTilesAction::create(1, {kColumns, kRows}));
    EXPECT_EQ(look().inkBox().size, Size());
}

TEST_F(WidgetActionsTest, ARepeatedRotationKeepsTurningInOneTilt) {
    const Ref<Action> turn = S3DRotateAction::create(1, {0.5, 0.75, 1});
    for (const Ref<Action>& each : {turn, turn->copy()}) {
        auto* node = add<Node>();
        node->setRotationY(10);
        node->runAction(actions::repeatForever(each));
        pass(2.5);
        // One run turns by 90 degrees, so 2.5 runs give 225, within a frame's step. The tilt of
        // the grid must not add up over the repeats.
        EXPECT_NEAR(node->rotationX(), 225, 4);
        EXPECT_NEAR(node->rotationY(), node->rotationX() + 10, 0.01);
        EXPECT_EQ(node->grid()->vertex(0, 0), Point3(80, 160, 160));
        EXPECT_EQ(node->grid()->vertex(1, 1), Point3(880, 480, -160));
        node->removeFromParent();
    }
}

}  // namespace
