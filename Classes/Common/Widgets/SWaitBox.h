#pragma once

#include "engine/scene/Layer.h"

/// The shared modal box that asks the player to wait.
class SWaitBox : public engine::Layer {
public:
    /// Shows it until the message with that id is posted or the time has passed.
    static void show(int messageId, float seconds);
    static void hide();
};
