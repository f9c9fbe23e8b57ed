#pragma once

#include <vector>

#include "engine/scene/Layer.h"

struct MSG_RESP_JUMPSHIPTEAMNOTICE;

/// A small radar that warns of incoming fleets: blue for one, red for more. A tap clears it, and opens the screen
/// on which the threat can be followed. Its position is its lower-left corner.
class AttackWarningIcon : public engine::Layer {
public:
    AttackWarningIcon();

    /// Adds a warning. The first three get a marker each.
    void addAttackData();
    void clear();

    /// Never without a warning.
    bool isVisible() const override { return Layer::isVisible() && !markers_.empty(); }
    engine::Rect frameRectForTouch() const { return touchArea_; }

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;

private:
    void onRecvJumpShipteamNotice(const MSG_RESP_JUMPSHIPTEAMNOTICE& notice);
    bool isTouchInFrameRect(const engine::Touch& touch) const { return touchArea_.contains(toLocal(touch)); }
    /// Builds the radar anew for the present markers, and sets it in motion.
    void showRadar();

    std::vector<engine::Point> markers_;  ///< from the radar's middle
    engine::Rect touchArea_;
    int latestKind_ = 0;
};
