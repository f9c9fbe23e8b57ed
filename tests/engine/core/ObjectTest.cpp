/*
 * Checks the rules on lifetime and re-entry that callbacks depend on: pooled objects, weak
 * references, notifications, timers and posted tasks. Most of the tests change the very thing that
 * is calling them, by dropping the last reference, removing an observer or arming a timer from
 * inside a callback. Letters in a string or plain counters then show who was called, how often and
 * in what order.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/core/Clock.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Random.h"
#include "engine/core/Scheduler.h"

namespace engine {
namespace {

// Runs a function while it is being destroyed, so that a test can act at that moment.
struct Mortal : Object {
    std::function<void()> lastWords = [] {};
    ~Mortal() override { lastWords(); }
};

TEST(ObjectTest, ThePoolFreesWhatNobodyHoldsEvenIfMadeWhileDraining) {
    const Weak<Mortal> loose = create<Mortal>();
    const Ref<Object> held = create<Object>();
    Weak<Object> late;
    // By the time the destructor runs, weak references already read as null. The object created
    // here joins the pool while it is being drained, and that same drain must free it too.
    loose->lastWords = [&] {
        EXPECT_FALSE(loose);
        late = create<Object>();
    };
    pool::drain();
    EXPECT_FALSE(loose);
    EXPECT_FALSE(late);
    EXPECT_EQ(held->referenceCount(), 1);
}

TEST(CallbackTest, TheTargetOutlivesTheCallAndIsThenNotCalledAgain) {
    Ref<Object> target = make<Object>();
    const Weak<Object> watched = target;
    int calls = 0;
    const Callback<> callback(target.get(), [&] {
        target = nullptr;
        // Adds 1 if the target still lives after its last outside reference was dropped, and 100
        // if it was freed under the running call. A second call that got through would also push
        // the sum past 1.
        calls += watched ? 1 : 100;
    });
    callback();
    callback();
    EXPECT_EQ(calls, 1);
}

TEST(NotificationCenterTest, PostsNestInOrderAndSkipObserversChangedMeanwhile) {
    NotificationCenter center;
    Object first, removed, added, last;
    Ref<Object> dying = make<Object>();
    std::string heard;
    const auto note = [&](Object* observer, char mark) {
        return NotificationCenter::Handler(observer, [&heard, mark](Object*) { heard += mark; });
    };
    // The first post runs this handler, which posts "inner" at once, so 'i' is heard before the
    // outer round goes on. 'r' was removed and 'd' has died, so both are skipped; 'a' is too new
    // for this round; 'l' was registered twice but counts once. That gives "il". The second post
    // adds "ila", because 'a' now takes part, behind 'l'.
    center.observe("outer", {&first, [&](Object*) {
                                 center.remove(&removed, "outer");
                                 center.observe("outer", note(&added, 'a'));
                                 dying = nullptr;
                                 center.post("inner");
                             }});
    center.observe("outer", note(&removed, 'r'));
    center.observe("outer", note(dying, 'd'));
    center.observe("outer", note(&last, 'l'));
    center.observe("outer", note(&last, 'l'));
    center.observe("inner", note(&removed, 'i'));
    center.post("outer");
    EXPECT_EQ(heard, "il");
    center.post("outer");
    EXPECT_EQ(heard, "ilila");
}

TEST(SchedulerTest, AnIntervalDoesNotDriftAndAOneShotCanRearmItself) {
    struct Counter : Object {
        Scheduler timers;
        int shots = 0;
        void shoot(float) {
            ++shots;
            // Armed again from inside its own call, a zero delay must wait for the next update, or
            // a single update would never end.
            timers.once(0, {this, &Counter::shoot});
        }
    } counter;
    int ticks = 0;
    counter.timers.every(0.25f, {&counter, [&](float) { ++ticks; }});
    counter.timers.once(0, {&counter, &Counter::shoot});
    counter.timers.once(0, {&counter, &Counter::shoot});
    // 3000 frames of 1/30 s make 100 s, hence 400 ticks of 0.25 s. A timer that threw away its
    // leftover time would fire on each eighth frame, only 375 times. The same method armed twice
    // for one target is a single timer, so there are 3000 shots and not 6000.
    for (int frame = 0; frame < 3000; ++frame) counter.timers.update(1.0f / 30);
    EXPECT_EQ(ticks, 400);
    EXPECT_EQ(counter.shots, 3000);
}

TEST(SchedulerTest, WhatADeadTimerHeldMayArmTimersAsItDies) {
    Scheduler timers;
    Object survivor;
    int fired = 0;
    const auto armOne = [&] { timers.once(0, {&survivor, [&](float) { ++fired; }}); };
    {
        Object target;
        const auto held = make<Mortal>();
        // The timer's function holds the last reference once the block ends. Dropping the dead
        // timer therefore runs this code, which adds fifty timers while the scheduler is busy with
        // its own list. All fifty must survive, though they share one target and one lambda type.
        held->lastWords = [&] {
            for (int i = 0; i < 50; ++i) armOne();
        };
        timers.every(1, {&target, [held](float) {}});
    }
    timers.update(0);
    timers.update(0);
    EXPECT_EQ(fired, 50);
}

TEST(SchedulerTest, TasksFromAnotherThreadRunInOrder) {
    Scheduler timers;
    int next = 0, ran = 0;
    const std::jthread poster([&] {
        // `next` grows only if task i arrives when i is due, while `ran` grows regardless, so the
        // loop below ends even when the order is wrong. The tasks run inside update on the test's
        // thread, which is why plain integers will do.
        for (int i = 0; i < 1000; ++i) timers.post([&, i] { next += next == i, ++ran; });
    });
    while (ran < 1000) timers.update(0);
    EXPECT_EQ(next, 1000);
}

TEST(ClockAndChanceTest, BothCanBeTakenOver) {
    using namespace std::chrono_literals;
    clock::freeze(clock::TimePoint(10s));
    // 10 s plus 3600.999 s is 3610.999 s, and whole seconds are cut, not rounded.
    clock::advance(1h + 999ms);
    EXPECT_EQ(clock::seconds(), 3610);
    clock::thaw();

    random::replace([] { return UINT32_MAX; });
    // The largest raw number must stay a non-negative int, and as a fraction it must not round up
    // to 1.
    EXPECT_EQ(random::next(), INT32_MAX);
    EXPECT_LT(random::fraction(), 1);
    // The source is shared by the whole process, so the replacement is taken back before other
    // tests run.
    random::replace({});
}

}  // namespace
}  // namespace engine
