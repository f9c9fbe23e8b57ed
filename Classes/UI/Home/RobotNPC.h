#pragma once

#include "Common/Layout/SFileNode.h"

/// The robot that patrols the home planet. Its round is its layout's animation, which is started over by a reload.
class RobotNPC : public SFileNode {
public:
    static RobotNPC* create() { return engine::createAndInit<RobotNPC>(); }

    RobotNPC() : SFileNode("RobotNPC.xml") {}

    bool initLayout() override;
    void restart();

private:
    void autoResetOnece(float) { restart(); }
};
