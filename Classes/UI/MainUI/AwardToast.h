#pragma once

#include "Common/Layout/SFileNode.h"

/// A panel that slides in at the bottom of the HUD, holds for a moment and slides away. It takes no touch.
/// Each kind is a SharedBox.
class AwardToast : public SFileNode {
public:
    bool init() override;
    void hide();
    void onExit() override;

protected:
    explicit AwardToast(std::string_view layout) : SFileNode(layout, kBoxPriority) {}

    /// Looks the controls up.
    virtual void afterInit() = 0;
    /// Starts over, with the pop-up sound.
    void doShowAnimate();

    engine::Ref<engine::Node> panel_;
};
