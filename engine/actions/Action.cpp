/*
 * Notes an action's target and judges marks with fixed and proportional slack; an infinite mark is
 * never reached.
 */
#include "engine/actions/Action.h"

namespace engine {

bool Action::hasReached(double seconds, double mark) {
    constexpr double kSlack = 1e-5;
    return seconds + kSlack >= mark * (1 - 2.0 * std::numeric_limits<float>::epsilon());
}

void Action::start(Node& target) { target_ = &target; }

}  // namespace engine
