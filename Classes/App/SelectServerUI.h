#pragma once

#include "engine/scene/Layer.h"

/// The screen on which the player chooses a game server.
class SelectServerUI : public engine::Layer {
public:
    SelectServerUI();
    ~SelectServerUI() override;

    /// Whether one exists. Safe on any thread.
    static bool isShowed();
};
