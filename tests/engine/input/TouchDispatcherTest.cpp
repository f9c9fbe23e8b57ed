/*
 * Checks how touches are shared out. Targeted listeners are asked first, finger by finger, and one
 * that takes a finger may swallow it; the all-at-once listeners then get the remaining fingers in
 * one call, which the journal shows as a number. Whoever accepted the beginning hears the rest of
 * that touch. Several tests add, remove, free or reorder listeners from inside a callback, through
 * the `next` hook.
 */
#include "tests/support/InputTest.h"

using namespace engine;
using enum TouchPhase;

namespace {

// All fingers touch the same point, so only their ids tell them apart.
class TouchTest : public InputTest {
protected:
    /// Reports those fingers together, and gives what was heard.
    std::string send(TouchPhase phase, const std::vector<int>& ids = {0}) {
        std::vector<TouchDispatcher::Contact> contacts;
        contacts.reserve(ids.size());
        for (const int id : ids) contacts.push_back({id, {10, 10}});
        touches().dispatch(phase, contacts);
        return heard();
    }
};

TEST_F(TouchTest, TargetedComeFirstByPriorityThenNewestWhateverTheZOrder) {
    allAtOnce("map", -500);
    allAtOnce("sky", 3);
    for (Listener* listener : {targeted("late", 5), targeted("old"), targeted("new"), targeted("early", -5)}) {
        listener->takes = false;
        // The z-order is set against the expected result: "early" lies lowest and is still asked
        // first.
        listener->setZOrder(listener->touchPriority());
    }
    // Lower numbers come first, and the newer of two equals goes ahead. "map" has the lowest
    // number of all but is not targeted, so it still follows them. As the targeted ones decline,
    // they hear nothing of the end.
    EXPECT_EQ(send(Began), "early began, new began, old began, late began, map began 1, sky began 1");
    EXPECT_EQ(send(Ended), "map ended 1, sky ended 1");
}

TEST_F(TouchTest, ASwallowedFingerIsLeftOutOfTheSetEvenOnceItsTakerHasGone) {
    allAtOnce("map");
    Listener* button = targeted("button");
    EXPECT_EQ(send(Began, {0}), "button began");
    button->takes = false;
    // Declined fingers are offered to the button one at a time, but reach the map as a set of two.
    EXPECT_EQ(send(Began, {1, 2}), "button began, button began, map began 2");
    EXPECT_EQ(send(Moved, {0, 1, 2}), "button moved, map moved 2");
    // Finger 0 stays swallowed without its taker. Passing it on now would give the map an end to a
    // touch that it never saw begin.
    button->removeFromParent();
    EXPECT_EQ(send(Ended, {0}), "");
    touches().cancelAll();
    EXPECT_EQ(heard(), "map cancelled 2");
}

TEST_F(TouchTest, AListenerThatDoesNotSwallowSharesTheTouch) {
    targeted("button");
    // Registering a listener again replaces its earlier entry, so "list" hears once, now at -1 and
    // without swallowing.
    touches().addTargeted(targeted("list"), -1, false);
    EXPECT_EQ(send(Began), "list began, button began");
    EXPECT_EQ(send(Cancelled), "list cancelled, button cancelled");
}

TEST_F(TouchTest, ATouchKeepsItsIdentityAndItsHistory) {
    Listener* button = targeted("button");
    touches().dispatch(Began, {1, 2});
    // Holds on to the object, to compare it after the touch has ended. One Touch serves from
    // beginning to end, with only its locations moving on.
    const Ref<Touch> touch = button->last[0];
    touches().dispatch(Moved, {3, 4});
    touches().dispatch(Ended, {5, 6});
    EXPECT_EQ(button->last[0], touch);
    EXPECT_EQ(touch->startLocation(), Point(1, 2));
    EXPECT_EQ(touch->previousLocation(), Point(3, 4));
    EXPECT_EQ(touch->location(), Point(5, 6));
}

TEST_F(TouchTest, NobodyHearsOfATouchWhoseBeginningTheyMissed) {
    send(Began, {0});
    allAtOnce("map");
    targeted("button")->takes = false;
    // Finger 0 went down before anybody listened, and finger 7 never went down at all.
    EXPECT_EQ(send(Moved, {0, 7}), "");
    // Finger 0 is still down, so its second beginning is ignored and only finger 1 counts.
    EXPECT_EQ(send(Began, {0, 1}), "button began, map began 1");
    EXPECT_EQ(send(Ended, {0, 1}), "map ended 1");
    EXPECT_EQ(send(Ended, {1}), "");
}

TEST_F(TouchTest, ListenersMayComeGoAndDieDuringAnEvent) {
    Listener* victim = targeted("victim", 1);
    auto lonely = make<Listener>(journal, "lonely", TouchMode::Targeted);
    // This listener is not on the stage, so the local reference alone keeps it alive.
    touches().addTargeted(lonely.get(), 0, false);
    const Weak<Listener> watched = lonely;
    lonely->next = [&] {
        victim->removeFromParent();
        targeted("newcomer", 2);
        // Drops the last reference while the listener's own code is running. The dispatcher has to
        // keep it alive until the call returns, and no longer.
        lonely = nullptr;
        EXPECT_TRUE(watched);
    };
    EXPECT_EQ(send(Began), "lonely began");
    EXPECT_FALSE(watched);
    // The newcomer was not there at the beginning, so the end means nothing to it.
    EXPECT_EQ(send(Ended), "");
    EXPECT_EQ(send(Began), "newcomer began");
}

TEST_F(TouchTest, APriorityChangedDuringAnEventKeepsTheTouchAndCountsFromTheNext) {
    Listener* first = targeted("first", 1);
    targeted("second", 2);
    // The move from 1 to 3 puts "first" behind "second", but it already has this touch and hears
    // its end. The next touch goes to "second", which swallows it.
    first->next = [&] { touches().setPriority(first, 3); };
    EXPECT_EQ(send(Began), "first began");
    EXPECT_EQ(touches().priorityOf(first), 3);
    EXPECT_EQ(send(Ended), "first ended");
    EXPECT_EQ(send(Began), "second began");
}

TEST_F(TouchTest, ACancelFromInsideAMoveIsTheLastThatAnybodyHears) {
    Listener* first = allAtOnce("first", 1);
    allAtOnce("second", 2);
    send(Began);
    first->next = [] { touches().cancelAll(); };
    // "second" must not hear a move after it was told of the cancel. The rest of the journal is
    // left open here.
    EXPECT_THAT(send(Moved), testing::Not(testing::HasSubstr("second moved")));
    EXPECT_EQ(send(Ended), "");
}

TEST_F(TouchTest, TheWheelPassesButtonsButNotAListenerThatAsksForIt) {
    allAtOnce("map");
    Listener* cover = targeted("cover");
    touches().pinch({100, 100}, 1.1f);
    // A turn of the wheel plays a whole two-finger touch in one call and closes it with a cancel,
    // not an end. The cover would swallow an ordinary touch, but is passed over here.
    EXPECT_EQ(heard(), "map began 2, map moved 2, map cancelled 2");

    cover->takesWheel = true;
    touches().pinch({100, 100}, 1.1f);
    EXPECT_EQ(heard(), "cover began, cover began, cover moved, cover moved, cover cancelled, cover cancelled");

    send(Began);
    // Nothing is heard, because a real finger is still down and the pinch is dropped.
    touches().pinch({100, 100}, 1.1f);
    EXPECT_EQ(heard(), "");
}

TEST_F(TouchTest, ALayerListensWhileItIsOnStageAndSwitchedOn) {
    const Ref<Listener> layer = targeted("layer", 4);
    layer->removeFromParent(Cleanup::No);
    // The number is remembered while the layer is away and is used when it registers again on its
    // return.
    layer->setTouchPriority(6);
    EXPECT_EQ(touches().priorityOf(layer), std::nullopt);
    stage().addChild(layer);
    EXPECT_EQ(touches().priorityOf(layer), 6);
    layer->setTouchEnabled(false);
    // Changing the mode of a switched-off layer must not register it. The new mode shows once it
    // is switched on: the count in the journal marks an all-at-once listener.
    layer->setTouchMode(TouchMode::AllAtOnce);
    EXPECT_EQ(send(Began, {0}), "");
    layer->setTouchEnabled(true);
    EXPECT_EQ(send(Began, {1}), "layer began 1");
}

TEST_F(TouchTest, AChildWinsATieWithItsLayerAndRegistrationCanBeReplaced) {
    struct Eager : Listener {
        using Listener::Listener;
        // Takes the place of the usual registration, so although the layer is made as all-at-once,
        // it hears as a targeted one, without a count.
        void registerForTouches() override { touches().addTargeted(this, -9, false); }
    };
    add<Eager>(journal, "eager", TouchMode::AllAtOnce);
    auto* parent = create<Listener>(journal, "parent", TouchMode::Targeted);
    parent->addChild(create<Listener>(journal, "child", TouchMode::Targeted));
    stage().addChild(parent);
    // Parent and child have equal priority. The child is asked first and swallows the touch, so
    // the parent stays silent.
    EXPECT_EQ(send(Began), "eager began, child began");
}

}  // namespace
