#pragma once

#include "engine/scene/Node.h"

struct MSG_RESP_BUILDINFO_TEMP;

/// The bar of actions for the selected building.
class BuildingPopupMenu : public engine::Node {
public:
    static BuildingPopupMenu* sharedBuildingPopupMenu() { return &engine::service<BuildingPopupMenu>(); }

    void setBuildingInfo(const MSG_RESP_BUILDINFO_TEMP& building);
    void setTouchEnable(bool enabled);
    void showUp();
    void hideAway() { shown_ = false; }
    bool isShown() const { return shown_; }

private:
    bool shown_ = false;
};
