#pragma once

#include "engine/scene/Layer.h"

class GalaxyGrid;

/// The galaxy map.
class GalaxyCtrl : public engine::Layer {
public:
    GalaxyCtrl();

    static GalaxyCtrl* sharedGalaxyCtrl() { return &engine::service<GalaxyCtrl>(); }

    /// Each selects a galaxy and centres the map on it.
    bool goToGalaxy(int galaxyId);
    bool goToGalaxy(int x, int y);
    void goToHomeGalaxy();
    void setFightFlagById(int galaxyId, int flag);
    GalaxyGrid* getEnterGalaxyById(int) const { return nullptr; }
    void showEmptyGalaxy(bool show) { showEmpty_ = show; }
    bool getIsShowEmptyGalaxy() const { return showEmpty_; }

private:
    bool showEmpty_ = true;
};
