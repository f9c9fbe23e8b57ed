/*
 * Keeps timers in a list in arming order and advances them once per update(), along with tasks
 * posted from other threads. Cancelling only empties a timer's tick; the entry itself is erased at
 * the end of update(), so indexes stay valid while callbacks arm and cancel. Only the posted tasks
 * are guarded by a mutex, so everything else belongs to the main thread.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Thirty frames of 1/30 s must make a second, whichever way they were rounded.
constexpr double kRoundingSlack = 1e-5;

// A null selector matches nothing, so a tick without one never replaces another timer and is not
// found by cancel() or isArmed().
bool calls(const Scheduler::Tick& tick, const Object* target, Scheduler::Tick::Selector selector) {
    return selector && tick.selector() == selector && tick.target() == target;
}

}  // namespace

void Scheduler::every(float seconds, Tick tick) { arm({std::move(tick), seconds, seconds, true}); }

void Scheduler::once(float seconds, Tick tick) { arm({std::move(tick), seconds, seconds, false}); }

void Scheduler::arm(Timer timer) {
    cancel(timer.tick.target(), timer.tick.selector());
    timers_.push_back(std::move(timer));
}

void Scheduler::cancel(const Object* target, Tick::Selector selector) {
    for (Timer& timer : timers_) {
        if (calls(timer.tick, target, selector)) timer.tick = {};
    }
}

void Scheduler::cancelAll(const Object* target) {
    for (size_t i = 0; i < timers_.size(); ++i) {
        // The old tick is moved out first and dies after its slot is empty. Its destructor may arm
        // timers and reallocate the list, hence the loop by index.
        if (timers_[i].tick.target() == target) std::exchange(timers_[i].tick, {});
    }
}

bool Scheduler::isArmed(const Object* target, Tick::Selector selector) const {
    return std::any_of(timers_.begin(), timers_.end(),
                       [&](const Timer& timer) { return calls(timer.tick, target, selector); });
}

size_t Scheduler::timerCount() const {
    return std::count_if(timers_.begin(), timers_.end(), [](const Timer& timer) { return bool(timer.tick); });
}

void Scheduler::post(std::function<void()> task) {
    const std::lock_guard lock(postedMutex_);
    posted_.push_back(std::move(task));
}

std::vector<std::function<void()>> Scheduler::takePosted() {
    const std::lock_guard lock(postedMutex_);
    // Taking the whole list lets the tasks run unlocked: one that posts again does not deadlock,
    // and its new task waits for the next update.
    return std::exchange(posted_, {});
}

void Scheduler::update(float seconds, const std::function<void()>& first) {
    // Counted before anything runs, so timers armed by `first`, a task or another timer lie past
    // the end of the loop.
    const size_t armedBefore = timers_.size();
    const auto tasks = takePosted();
    if (first) first();
    for (const auto& task : tasks) task();
    for (size_t i = 0; i < armedBefore; ++i) {
        Timer& timer = timers_[i];
        if (!timer.tick || timer.tick.target()->isPaused()) continue;
        timer.elapsed += seconds;
        timer.remaining -= seconds;
        // With an interval of 0.1 s, a frame of 0.25 s leaves -0.15; the timer fires once, and the
        // remainder of -0.05 sets the next countdown to 0.05.
        if (timer.remaining > kRoundingSlack) continue;

        // The overshoot counts towards the next firing, so that a countdown does not drift.
        if (timer.interval > 0) timer.remaining = timer.interval + std::fmod(timer.remaining, timer.interval);
        const auto elapsed = static_cast<float>(std::exchange(timer.elapsed, 0));
        // The tick is called through a local copy because the callback may grow the list, which
        // would leave `timer` dangling. A one-shot is emptied beforehand, so its callback can arm
        // it anew.
        const Tick tick = timer.repeats ? timer.tick : std::exchange(timer.tick, {});
        tick(elapsed);
    }
    // Orphaned closures go before the list is compacted: what they hold may use the scheduler as it dies.
    cancelAll(nullptr);
    std::erase_if(timers_, [](const Timer& timer) { return !timer.tick; });
}

}  // namespace engine
