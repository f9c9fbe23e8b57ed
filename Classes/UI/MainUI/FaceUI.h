#pragma once

#include <string_view>

#include "engine/scene/Node.h"

/// The HUD's block with the player's face.
class FaceUI : public engine::Node {
public:
    /// The frame is the block's background.
    static FaceUI* create(std::string_view frameName);
};
