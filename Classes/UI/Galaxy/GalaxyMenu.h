#pragma once

#include "Common/Diagnostics.h"
#include "engine/scene/Node.h"

class GalaxyGrid;

/// The menu that opens on a tapped galaxy.
class GalaxyMenu : public engine::Node {
public:
    static GalaxyMenu* create() { return engine::create<GalaxyMenu>(); }

    /// Mode 1 is for a star, 2 for a resource planet.
    void showPopMenu(GalaxyGrid* /*cell*/, int /*mode*/) { notBuilt("GalaxyMenu::showPopMenu"); }
    void hidePopMenu() {}
};
