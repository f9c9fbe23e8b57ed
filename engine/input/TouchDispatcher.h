#pragma once

#include <optional>
#include <vector>

#include "engine/input/Touch.h"

namespace engine {

enum class TouchMode { AllAtOnce, Targeted };
enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// Hands touches to listeners. Targeted listeners come first, then the all-at-once listeners get
/// the touches that none of them swallowed. Within each kind the lowest priority comes first, and
/// among equal priorities the one that registered last, so what was just shown wins a tie.
///
/// Listeners are watched, not held, but live to the end of their own call. One that is added during
/// an event does not get that event, and one that is removed gets nothing more. Nobody hears of a
/// touch whose beginning they missed.
class TouchDispatcher {
public:
    /// A finger's place in design points.
    struct Contact {
        int id;
        Point location;
    };

    /// Registering a listener again replaces its registration and keeps the touches it has taken.
    template <class T>
    void addTargeted(T* listener, int priority, bool swallows = true) {
        add(listener, listener, TouchMode::Targeted, priority, swallows);
    }
    template <class T>
    void addAllAtOnce(T* listener, int priority) {
        add(listener, listener, TouchMode::AllAtOnce, priority, false);
    }
    void remove(const TouchListener* listener);

    /// Nothing when the listener is not registered.
    std::optional<int> priorityOf(const TouchListener* listener) const;
    void setPriority(const TouchListener* listener, int priority);
    /// The listeners that are registered and alive.
    size_t listenerCount() const;

    /// Where the platform, or a test, reports fingers.
    void dispatch(TouchPhase phase, std::span<const Contact> contacts);
    void dispatch(TouchPhase phase, Point location, int id = 0) { dispatch(phase, {{{id, location}}}); }
    /// A whole two-finger gesture that widens the gap between the fingers by `factor`. It ends as
    /// cancelled, so that it is never a tap or a fling, and is left out while a finger is down.
    void pinch(Point center, float factor);
    /// Cancels every touch that is down.
    void cancelAll();

private:
    struct Registration : Object {
        Weak<Object> owner;  ///< null once removed
        TouchListener* listener = nullptr;
        TouchMode mode{};
        int priority = 0;
        bool swallows = false;
        std::vector<Ref<Touch>> taken;
    };
    struct Finger {
        Ref<Touch> touch;
        bool swallowed = false;
    };

    void add(Object* owner, TouchListener* listener, TouchMode mode, int priority, bool swallows);
    Registration* find(const TouchListener* listener) const;
    static void offerTogether(std::span<const Ref<Registration>> listeners, TouchPhase phase, Touches touches);
    /// Whether a listener swallowed the touch.
    static bool offer(std::span<const Ref<Registration>> listeners, TouchPhase phase, Touch& touch);

    std::vector<Ref<Registration>> registrations_;  ///< in the order in which they are served
    std::vector<Finger> fingers_;
};

inline TouchDispatcher& touches() { return service<TouchDispatcher>(); }

}  // namespace engine
