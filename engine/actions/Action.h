#pragma once

#include <limits>

#include "engine/core/Object.h"

namespace engine {

class Node;

/// Something that a node does over time. An action that is held can be run again, but on one node at a time.
class Action : public Object {
public:
    static constexpr float kForever = std::numeric_limits<float>::infinity();

    /// In seconds: 0 for an instant action, kForever for one that never ends.
    float duration() const { return duration_; }

    /// Whether `seconds` have come to `mark`. N frames of 1/30 s make N/30 s, whichever way either was rounded.
    static bool hasReached(double seconds, double mark);

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    /// Begins a run. An override calls this first, then notes the target's starting state.
    virtual void start(Node& target);
    /// Brings the target to where it is `seconds` into the run. A run's last call passes the whole duration.
    virtual void seek(double seconds) = 0;
    /// Ends a run, finished or not.
    virtual void stop() {}

    /// An action like this one that can run beside it.
    virtual Ref<Action> copy() const = 0;
    /// The action that undoes this one; null when there is none.
    virtual Ref<Action> reversed() const { return nullptr; }

protected:
    explicit Action(float duration) : duration_(duration > 0 ? duration : 0) {}

    /// Valid within start() and seek().
    Node& target() const { return *target_; }

private:
    float duration_;
    int tag_ = -1;
    Node* target_ = nullptr;
};

/// An action whose effect depends only on how far along it is.
class TimedAction : public Action {
public:
    void seek(double seconds) final { apply(duration() > 0 ? static_cast<float>(seconds / duration()) : 1); }

protected:
    explicit TimedAction(float duration) : Action(duration) {}

    /// `progress` runs from 0 to exactly 1. An easing may take it a little beyond either end on the way.
    virtual void apply(float progress) = 0;
};

/// An action that takes no time and has its effect once in a run.
class InstantAction : public Action {
public:
    void seek(double) final { fire(); }

protected:
    InstantAction() : Action(0) {}

    virtual void fire() = 0;
};

}  // namespace engine
