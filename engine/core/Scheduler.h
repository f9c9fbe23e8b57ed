#pragma once

#include <mutex>
#include <vector>

#include "engine/core/Callback.h"

namespace engine {

/// Runs timers on the main thread. A timer is known by its target and member function: arming it
/// again restarts it. It fires at most once a frame, never in the frame in which it was armed,
/// stands still while its target is paused, and ends with its target.
class Scheduler {
public:
    /// Receives the seconds since the timer was armed or last fired.
    using Tick = Callback<float>;

    /// An interval of 0 means every frame.
    void every(float seconds, Tick tick);
    /// A delay of 0 means the next frame.
    void once(float seconds, Tick tick);

    void cancel(const Object* target, Tick::Selector selector);
    void cancelAll(const Object* target);
    bool isArmed(const Object* target, Tick::Selector selector) const;
    size_t timerCount() const;

    /// Runs `task` on the main thread in a later frame, in the order of posting. Safe on any thread.
    void post(std::function<void()> task);

    /// One frame: `first`, the posted tasks, then the timers in the order in which they were armed.
    /// What `first` arms or posts waits for the next frame.
    void update(float seconds, const std::function<void()>& first = {});

private:
    struct Timer {
        Tick tick;  ///< empty once the timer is over
        double interval;
        double remaining;
        bool repeats;
        double elapsed = 0;
    };

    void arm(Timer timer);
    std::vector<std::function<void()>> takePosted();

    std::vector<Timer> timers_;
    std::mutex postedMutex_;
    std::vector<std::function<void()>> posted_;
};

inline Scheduler& scheduler() { return service<Scheduler>(); }

}  // namespace engine
