#pragma once

#include "Common/Widgets/BaseControlButton.h"

/// A panel at the left edge of the scene that its handle slides out and back in.
class DragOpenView : public engine::Layer {
public:
    DragOpenView();

    /// The first use puts it into the running scene.
    static DragOpenView* getInstance();
    static void releaseInstance();

    void show() {}
    void hide() {}
    void onMenuClick() {}

    void update(float seconds) override;

private:
    void onHandleTouch(engine::Touch& touch, ::ControlEvent event);
    void slideTo(float x);

    engine::Ref<BaseControlButton> handle_;
    float xAtPress_ = 0;
    bool opening_ = false;
};
