/*
 * Computes a scroll offset one frame at a time. A caller starts a tween or a fling, then takes a
 * new offset from run() until isRuning() turns false. The two share running_, phase_ and target_,
 * so starting one replaces the other.
 */
#include "Common/Widgets/SAction.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kStepsPerUnit = 60;
constexpr float kInsideDecay = 0.95f;
constexpr float kOutsideDecay = 0.75f;
constexpr float kSpringFactor = 0.1f;
constexpr float kSpringBelowSpeed = 2;

bool isStill(float velocity) { return std::abs(velocity) < 0.001; }

}  // namespace

void SAction::locateToAction(float from, float to, float duration) {
    running_ = true;
    phase_ = Phase::Locating;
    step_ = 0;
    stepCount_ = duration * kStepsPerUnit;
    start_ = from;
    target_ = to;
}

void SAction::listAction(float position, float bound1, float bound2, float velocity) {
    position_ = position;
    low_ = std::min(bound1, bound2);
    high_ = std::max(bound1, bound2);
    velocity_ = velocity / 2;
    // A start on or past a bound skips the coasting and springs to the bound on its side.
    if (getInline()) {
        running_ = velocity != 0;
        phase_ = Phase::Coasting;
        target_ = velocity < 0 ? low_ : high_;
    } else {
        running_ = true;
        phase_ = Phase::Springing;
        target_ = position <= low_ ? low_ : high_;
    }
}

float SAction::run(float current) {
    if (!running_) return current;
    return phase_ == Phase::Locating ? locateToRun() : listRun();
}

float SAction::locateToRun() {
    // Of 60 steps, the 15th is already halfway, as sqrt(15 / 60) is 0.5. A zero duration fails the
    // test and lands on the target without dividing.
    if (++step_ < stepCount_) return start_ + (target_ - start_) * std::sqrt(step_ / stepCount_);
    stop();
    return target_;
}

float SAction::listRun() {
    if (phase_ == Phase::Coasting && !getInline()) phase_ = Phase::Braking;
    if (phase_ != Phase::Springing) {
        velocity_ *= phase_ == Phase::Coasting ? kInsideDecay : kOutsideDecay;
        if (isStill(velocity_)) {
            stop();
        } else if (phase_ == Phase::Braking && std::abs(velocity_) < kSpringBelowSpeed) {
            phase_ = Phase::Springing;
        }
    }
    if (phase_ == Phase::Springing) {
        velocity_ = (target_ - position_) * kSpringFactor;
        // Far down a long list, a step can be too small for a float to take.
        if (isStill(velocity_) || position_ + velocity_ == position_) {
            stop();
            return target_;
        }
    }
    // position_ keeps its fraction and just the returned value is cut, so slow steps still add up.
    position_ += velocity_;
    return std::trunc(position_);
}
