#pragma once

#include "engine/scene/SpriteBatch.h"

/// The lines between the galaxies. It moves with the map, and keeps just enough lines to fill the window.
class GalaxyGridBack : public engine::SpriteBatch {
public:
    GalaxyGridBack();

    void initLine();
    /// The lines are placed here, when the map has made its last move of the frame.
    void visit() override;

private:
    std::vector<engine::Ref<engine::Node>> vertical_, horizontal_;
};
