#pragma once

#include "engine/scene/Layer.h"

/// The strip along the foot of the HUD that shows the newest chat lines, and slides down out of the way.
class ChatUI : public engine::Layer {
public:
    ChatUI(int width, int height);

    /// Where it stands while it is expanded.
    void setDefaultPos(engine::Point position) { defaultPosition_ = position; }
    void expandPanel(bool animated) { slideTo(defaultPosition_, animated); }
    void shrinkPanel(bool animated);
    /// Empties its text.
    void clear();

private:
    void slideTo(engine::Point position, bool animated);

    engine::Point defaultPosition_;
};
