/*
 * Starts the robot's round over every 15.5 seconds by loading its layout again, which also renews
 * the timer.
 */
#include "UI/Home/RobotNPC.h"

namespace {

constexpr float kRoundSeconds = 15.5f;

}  // namespace

bool RobotNPC::initLayout() {
    if (!SFileNode::initLayout()) return false;
    unschedule(&RobotNPC::autoResetOnece);
    schedule(&RobotNPC::autoResetOnece, kRoundSeconds);
    return true;
}

void RobotNPC::restart() {
    if (initLayout()) layoutRoot()->setVisible(true);
}
