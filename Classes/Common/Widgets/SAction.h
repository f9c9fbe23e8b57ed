#pragma once

/// The motion of a scroll view along its axis: a tween to a place, or a fling that coasts, brakes
/// past an end and springs back. It advances by frames, one for each call of run().
class SAction {
public:
    /// Takes 60 frames for each unit of `duration`, fast at first.
    void locateToAction(float from, float to, float duration);
    /// `velocity` is the finger's travel over its last two frames. The bounds may come in either order.
    void listAction(float position, float bound1, float bound2, float velocity);

    /// The offset for this frame; `current` when idle.
    float run(float current);
    void stop() { running_ = false; }
    bool isRuning() const { return running_; }
    /// Whether the fling is strictly between its bounds.
    bool getInline() const { return low_ < position_ && position_ < high_; }

private:
    enum class Phase { Locating, Coasting, Braking, Springing };

    float locateToRun();
    float listRun();

    bool running_ = false;
    Phase phase_ = Phase::Locating;
    float step_ = 0, stepCount_ = 0, start_ = 0, target_ = 0;
    float position_ = 0, low_ = 0, high_ = 0, velocity_ = 0;
};
