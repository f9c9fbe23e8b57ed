#pragma once

#include "engine/scene/Layer.h"

/// The HUD, and the host of the one dialog that is open.
class MainUICtrl : public engine::Layer {
public:
    static MainUICtrl* shareMainUICtrl();

    /// Closes every dialog and empties the back stack.
    void resetUIData();
};
