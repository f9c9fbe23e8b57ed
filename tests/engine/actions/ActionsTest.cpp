/*
 * Runs actions on a sprite and checks where it stands after chosen amounts of time. The fixture's
 * step() feeds time straight to the action runner, and note() leaves a letter in a shared string
 * whenever a call fires, so one comparison shows which calls ran, how often and in what order. The
 * tests cover exact endings, repeats, easing, removal in mid-run, actions restarted from their own
 * callbacks, copies and reverses, and memory use in a steady frame.
 */
#include "engine/actions/Actions.h"

#include "engine/actions/ActionRunner.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/StageTest.h"

namespace engine::actions {
namespace {

class ActionsTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        node = add<Sprite>();
    }
    void TearDown() override {
        // Lets go of the sprite before the base class takes the stage down.
        node = nullptr;
        StageTest::TearDown();
    }

    static void step(float seconds, int times = 1) {
        while (times-- > 0) actionRunner().update(seconds);
    }
    // The call is bound to the stage, not to the node that runs it, so notes can come from actions
    // on different nodes and still share one order.
    Ref<Action> note(char letter) {
        return call(&stage(), [this, letter] { notes += letter; });
    }

    Ref<Sprite> node;
    std::string notes;
};

TEST_F(ActionsTest, TweensPassTheMiddleAndEndExactly) {
    node->setRotation(350);
    node->setColor({100, 100, 100});
    // Halfway, the turn from 350 to 30 stands at 10, since it goes the short way through 360. The
    // tint adds (100, -25, -150) by then, and blue stops at 0 instead of reaching -50.
    node->runAction(
        parallel(moveTo(2, {0.1, 40}), scaleTo(2, 3, 0), rotateTo(2, 30), fadeTo(2, 55), tintBy(2, 200, -50, -300)));
    step(1);
    EXPECT_EQ(node->position(), Point(0.05, 20));
    EXPECT_EQ(Point(node->scaleX(), node->scaleY()), Point(2, 0.5));
    EXPECT_EQ(node->rotation(), 10);
    EXPECT_EQ(node->opacity(), 155);
    EXPECT_EQ(node->color(), Color({200, 75, 0}));
    // Runs 0.7 s past the end, which must not carry any value beyond its goal.
    step(1.7f);
    EXPECT_EQ(node->position(), Point(0.1, 40));
    EXPECT_EQ(node->color(), Color({255, 50, 0}));
    EXPECT_EQ(node->actionCount(), 0u);
}

TEST_F(ActionsTest, NoDurationMeansTheNextFrame) {
    for (const float seconds : {0.f, -1.f, NAN}) {
        node->setPosition({});
        // Null members, an empty sequence and a repeat of 0 times add nothing, so what is left is
        // one move of (5, 0) and three of (0, 1), all within a step of zero seconds.
        node->runAction(sequence(easeBackOut(moveBy(seconds, {5, 0})), nullptr, repeat(moveBy(seconds, {0, 1}), 3),
                                 repeat(moveBy(1, {9, 9}), 0), easeIn(nullptr, 2), sequence()));
        step(0);
        EXPECT_EQ(node->position(), Point(5, 3));
        EXPECT_EQ(node->actionCount(), 0u);
    }
}

TEST_F(ActionsTest, AWholeNumberOfFramesEndsOnTheDot) {
    for (const int rate : {30, 50, 60}) {
        for (int count = 1; count <= 100; ++count) {
            // Neither 1/30 nor most of its multiples is exact in a float, so sums of frames drift
            // from the delay. The note must still come on frame number count, not one earlier or
            // later, and the second delay must not inherit an error from the first.
            const float seconds = static_cast<float>(count) / rate;
            notes.clear();
            node->runAction(sequence(delay(seconds), note('a'), delay(seconds), note('b')));
            step(1.f / rate, count - 1);
            ASSERT_EQ(notes, "") << count;
            step(1.f / rate);
            ASSERT_EQ(notes, "a") << count;
            step(1.f / rate, count);
            ASSERT_EQ(notes, "ab") << count;
        }
    }
}

TEST_F(ActionsTest, AHugeStepRunsEveryMemberOnce) {
    node->runAction(sequence(note('a'), moveBy(1, {1, 0}), repeat(sequence(moveBy(0.1f, {1, 0}), note('b')), 3),
                             parallel(note('c'), sequence(delay(2), note('d'))), note('e')));
    // The first step covers everything: the moves add 1 + 3 * 1 = 4, and d comes before e because
    // the parallel ends with its longest member. The second step must add nothing.
    step(1e6, 2);
    EXPECT_EQ(notes, "abbbcde");
    EXPECT_EQ(node->position(), Point(4, 0));
}

TEST_F(ActionsTest, AnEndlessRepeatKeepsItsPhaseAndNeverHangs) {
    node->runAction(repeatForever(sequence(place({}), moveBy(0.25f, {100, 0}), note('a'))));
    // The numbers fit a frame of 1/30 s: 3003 frames last 100.1 s, or 400.4 rounds of 0.25 s,
    // which makes 400 notes and leaves the move at 0.4 * 100 = 40.
    step(kFrame, 3003);
    EXPECT_EQ(notes.size(), 400u);
    EXPECT_NEAR(node->position().x, 40, 0.01);
    // A whole number of rounds, four billion of them, so the phase stays at 40. Playing them one
    // by one would take far too long.
    step(1e9);
    EXPECT_NEAR(node->position().x, 40, 0.01);

    node->stopAllActions();
    notes.clear();
    // A round that takes no time, or next to none, could repeat without end inside one step; it is
    // held to one round a step, hence abab after two.
    node->runAction(repeatForever(note('a')));
    node->runAction(repeatForever(sequence(delay(1e-30f), note('b'))));
    step(kFrame, 2);
    EXPECT_EQ(notes, "abab");
}

TEST_F(ActionsTest, EasingsShapeThePace) {
    const auto move = [] { return moveBy(1, {100, 0}); };
    // Expected x a quarter of the way through a move of 100. Ease-in gives 0.25 * 0.25 = 0.0625,
    // ease-out 1 - 0.75 * 0.75 = 0.4375, and a rate of 0 leaves the pace even. Reversing an
    // ease-in gives an ease-out going back. A sequence that ends in an endless repeat has no
    // length to ease over, so it too runs evenly.
    const std::pair<Ref<Action>, float> cases[] = {
        {easeIn(move(), 2), 6.25},
        {easeOut(move(), 2), 43.75},
        {easeInOut(move(), 2), 12.5},
        {easeIn(move(), 0), 25},
        {easeBackIn(sequence(move(), hide())), -6.41},
        {easeIn(move(), 2)->reversed(), -43.75},
        {easeIn(sequence(move(), repeatForever(move())), 2), 25},
    };
    for (const auto& [action, x] : cases) {
        node->setPosition({});
        node->runAction(action);
        step(0.25);
        EXPECT_NEAR(node->position().x, x, 0.01);
        node->stopAllActions();
    }

    node->setPosition({});
    // An endless repeat is eased round by round: 2.5 s make two full rounds, 200, and half of a
    // third, 0.5 * 0.5 * 100 = 25.
    node->runAction(easeIn(repeatForever(move()), 2));
    step(0.5, 5);
    EXPECT_EQ(node->position().x, 225);
}

TEST_F(ActionsTest, AnOvershootShowsButNeitherRepeatsNorHastensACall) {
    node->runAction(easeBackOut(
        sequence(note('a'), delay(0.5), note('b'), parallel(moveTo(0.5, {100, 0}), fadeIn(0.5)), note('c'))));
    // At 0.6 s the eased time is about 1.1, so the move stands near 120. Opacity can't go past
    // 255, and c has to wait for the real end, at frame 30, although the eased time has passed 1
    // already.
    step(kFrame, 18);
    EXPECT_GT(node->position().x, 115);
    EXPECT_EQ(node->opacity(), 255);
    step(kFrame, 11);
    EXPECT_EQ(notes, "ab");
    step(kFrame);
    EXPECT_EQ(notes, "abc");
    EXPECT_EQ(node->position().x, 100);
}

TEST_F(ActionsTest, RemovalLetsOnlyTheSameInstantFinish) {
    // After removeSelf, calls due at the same instant still run, even in the enclosing sequences,
    // but whatever needs more time is dropped: x stays out, the move never starts, and neither
    // repeat begins another round.
    const std::pair<Ref<Action>, std::string> cases[] = {
        {sequence(delay(1), removeSelf(), note('a'), note('b'), moveBy(1, {1, 1}), note('x')), "ab"},
        {sequence(easeIn(sequence(delay(1), removeSelf(), note('a')), 2), note('b')), "ab"},
        {sequence(parallel(sequence(delay(1), removeSelf()), fadeOut(1)), note('a')), "a"},
        {sequence(sequence(removeSelf(), note('a'), delay(1)), note('x')), "a"},
        {sequence(repeat(sequence(delay(1), removeSelf(), note('a')), 2), note('x')), "a"},
        {repeatForever(sequence(delay(1), note('a'), removeSelf())), "a"},
    };
    for (const auto& [action, expected] : cases) {
        notes.clear();
        // The case before took the sprite off the stage, so it has to be put back for each one.
        stage().addChild(node);
        node->runAction(action);
        step(100, 2);
        EXPECT_EQ(notes, expected);
        EXPECT_EQ(node->parent(), nullptr);
        EXPECT_EQ(node->position(), Point());
    }
}

TEST_F(ActionsTest, AHeldActionRunsAgainEvenFromItsOwnCallback) {
    Ref<Action> held;
    const auto again = [&] {
        // The note comes before this call in the sequence, so the count already includes the
        // current round and the third round is the last.
        if (notes.size() < 3) node->runAction(held);
    };
    held = easeOut(sequence(moveBy(1, {10, 0}), note('a'), call(node.get(), again)), 2);
    node->runAction(held);
    step(0.5, 10);
    EXPECT_EQ(notes, "aaa");
    EXPECT_EQ(node->position().x, 30);

    node->runAction(held);
    step(0.5);
    // Starting an action that is still running restarts it rather than adding a second one. The
    // first half second eased out gives 7.5, and the fresh full run 10 more: 30 + 7.5 + 10 = 47.5.
    node->runAction(held);
    EXPECT_EQ(node->actionCount(), 1u);
    step(1);
    EXPECT_EQ(node->position().x, 47.5);
}

TEST_F(ActionsTest, ABareCallThatRunsItselfAgainKeepsItsCaptures) {
    Ref<Action> again;
    // The word is read after the action has been started again. At 40 letters it is too long for
    // the usual inline string buffers, so captures destroyed by the restart would show up as a bad
    // read.
    again = call(&stage(), [this, &again, word = std::string(40, 'a')] {
        node->runAction(again);
        notes += word;
    });
    node->runAction(again);
    step(0, 2);
    EXPECT_EQ(notes, std::string(80, 'a'));
}

TEST_F(ActionsTest, AnInstantSubclassFiresOnceInARoundAtAnyPace) {
    struct Nudge : InstantAction {
        Ref<Action> copy() const override { return make<Nudge>(); }
        void fire() override { target().setPosition(target().position() + Point(1, 0)); }
    };
    const auto nudge = make<Nudge>();
    node->runAction(easeIn(nudge, 2));
    // Three rounds of two nudges make 6, and the eased one above makes 7. The back easing passes
    // its end and returns, which must not fire a nudge twice.
    node->runAction(repeat(easeBackOut(parallel(nudge->copy(), sequence(delay(1), nudge->copy()))), 3)->copy());
    step(kFrame, 100);
    EXPECT_EQ(node->position(), Point(7, 0));
}

TEST_F(ActionsTest, FlipsAndATintShowOnAnAnimatedSprite) {
    // Only the top left quarter of the picture has ink, so the place of the ink tells which way
    // the sprite is flipped. The cases build on one another: the flips add up and the green tint
    // stays, while the animation keeps setting its frame.
    Image image(20, 20);
    for (int i = 0; i < 100; ++i) image.at(i % 10, i / 10) = withAlpha(kWhite, 255);
    node->setPosition({110, 110});
    node->runAction(repeatForever(animate({make<SpriteFrame>(*make<Texture>(image))}, 1)));
    const std::pair<Ref<Action>, Point> corners[] = {
        {tintTo(0.5f, kGreen), {100, 110}},
        {flipX(true), {110, 110}},
        {flipY(true), {110, 100}},
        {flipX(true)->reversed(), {100, 100}},
    };
    for (const auto& [action, corner] : corners) {
        node->runAction(action);
        step(0.6f);
        const Screen screen = look();
        EXPECT_EQ(screen.inkBox(), Rect(corner, {10, 10}));
        EXPECT_EQ(screen.at(corner.x + 5, corner.y + 5), kGreen);
    }
}

TEST_F(ActionsTest, ACallbackMayStopAndStartOtherActions) {
    // The analyzer reads the callback's test for a dead target as a sign that the fixture's node may be null.
    // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage)
    node->runAction(call(node.get(), [&] {
        node->stopAllActions();
        // A hundred new actions, started while the runner is still inside this callback, make it
        // likely that any list it is walking has to grow.
        for (int i = 0; i < 100; ++i) node->runAction(moveBy(0, {1, 0}));
    }));
    node->runAction(note('x'));
    step(kFrame, 2);
    EXPECT_EQ(notes, "");
    EXPECT_EQ(node->position().x, 100);
}

TEST_F(ActionsTest, ANodeOffStageActsOnceEnteredAndIsNotKeptAlive) {
    Ref<Node> loner = make<Node>();
    const Weak<Node> watched = loner;
    // A plain node is neither a sprite nor a timer, so the flip and the progress have nothing to
    // change but must still let the sequence go on.
    loner->runAction(sequence(fadeOut(1), flipX(true), progressTo(0, 5), note('a'), delay(1), note('x')));
    node->runAction(sequence(delay(6.5), call(loner.get(), &Node::pause), note('b')));
    step(5);
    EXPECT_EQ(notes, "");
    loner->onEnter();
    step(1);
    // The running action must not hold the node. With it gone, x never comes, and the pause due at
    // 6.5 s has a dead target, so it is skipped and b follows.
    loner = nullptr;
    EXPECT_FALSE(watched);
    step(5);
    EXPECT_EQ(notes, "ab");
}

TEST_F(ActionsTest, RelativeMovesAddToOtherMoves) {
    node->runAction(moveBy(1, {0, 8}));
    node->runAction(moveTo(1, {100, 0}));
    // At 0.25 s the first of the two jumps is at its top: x is 25 + 1 and y is 2 + 50. Each action
    // adds its own share instead of writing a position worked out from its start.
    node->runAction(jumpBy(1, {4, 0}, 50, 2));
    step(0.25);
    EXPECT_EQ(node->position(), Point(26, 52));
    step(0.25, 3);
    EXPECT_EQ(node->position(), Point(104, 8));
}

TEST_F(ActionsTest, ACopyRunsBesideItsOriginalAndAReverseUndoesIt) {
    const auto there = sequence(hide(), repeat(moveBy(1, {8, 0}), 2), parallel(scaleBy(1, 2), rotateBy(2, 90)));
    auto* other = add<Node>();
    node->runAction(sequence(there, there->reversed()));
    other->runAction(there->copy());
    step(0.5, 10);
    EXPECT_EQ(other->position().x, 16);
    EXPECT_FALSE(other->isVisible());
    EXPECT_EQ(node->rotation(), 45);
    // Played backwards, the scaling waits through the first second, just as it had finished a
    // second before the turn did. So at 5 s the turn is half undone and the scale is still 2.
    EXPECT_EQ(node->scale(), 2);
    step(0.5, 6);
    EXPECT_EQ(node->position(), Point());
    EXPECT_EQ(node->scale(), 1);
    EXPECT_TRUE(node->isVisible());
    // A move to a fixed point has no reverse, and one such member leaves the whole sequence
    // without one.
    EXPECT_FALSE(sequence(hide(), moveTo(1, {}))->reversed());
}

TEST_F(ActionsTest, AnAnimationLoopsAndLeavesItsLastFrame) {
    // Each picture lasts two frames, so two loops take 12. The reading follows the step, so the
    // first shows picture 1 just once, and the thirteenth still shows picture 3.
    node->runAction(animate({solidFrame({1, 1}), solidFrame({2, 2}), solidFrame({3, 3})}, 2 * kFrame, 2));
    for (int i = 0; i < 13; ++i) {
        step(kFrame);
        notes += std::to_string(static_cast<int>(node->contentSize().width));
    }
    EXPECT_EQ(notes, "1223311223333");
    EXPECT_FALSE(animate({}, 1));
}

TEST_F(ActionsTest, ProgressActionsFillATimer) {
    auto* timer = add<ProgressTimer>(create<Sprite>(solidFrame({10, 10})));
    timer->runAction(sequence(progressFromTo(1, 30, 80), progressTo(1, 0)));
    step(0.5);
    EXPECT_EQ(timer->percentage(), 55);
    step(1);
    EXPECT_EQ(timer->percentage(), 40);
}

TEST_F(ActionsTest, ASteadyFrameAllocatesNothing) {
    int rounds = 0;
    // The analyzer reads the callback's test for a dead target as a sign that the fixture's node may be null.
    // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage)
    node->runAction(repeatForever(sequence(easeOut(moveBy(0.1f, {5, 0}), 2),
                                           parallel(fadeIn(0.1f), animate({solidFrame({1, 1})}, 0.1f)),
                                           call(node.get(), [&] { ++rounds; }))));
    // Counting begins once the actions are built and started, as that part may allocate. The 30
    // frames cover five rounds of 0.2 s, so restarting a round is measured too.
    const AllocationCounter allocations;
    step(kFrame, 30);
    EXPECT_EQ(allocations.count(), 0u);
    EXPECT_EQ(rounds, 5);
}

}  // namespace
}  // namespace engine::actions
