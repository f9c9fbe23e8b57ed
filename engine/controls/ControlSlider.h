#pragma once

#include "engine/controls/Control.h"
#include "engine/scene/Sprite.h"

namespace engine {

/// A thumb that is dragged along a track to pick a number, from 0 to 1 at first. The progress
/// sprite shows as far as the thumb. It has the track's size and is anchored at its middle.
class ControlSlider : public Control {
public:
    ControlSlider(Sprite& track, Sprite& progress, Sprite& thumb);

    float value() const { return value_; }
    float minimum() const { return minimum_; }
    float maximum() const { return maximum_; }
    /// Cut to the range. A change sends ValueChanged.
    void setValue(float value);
    /// A bound that passes the other takes it along.
    void setMinimum(float minimum);
    void setMaximum(float maximum);

    void layOut() override;
    bool isTouchInside(const Touch& touch) const override;
    void onExit() override;

    bool onTouchBegan(Touch& touch) override;
    void onTouchMoved(Touch& touch) override;
    void onTouchEnded(Touch&) override { setSelected(false); }
    void onTouchCancelled(Touch&) override { setSelected(false); }

private:
    Ref<Sprite> progress_, thumb_;
    Ref<SpriteFrame> fullProgress_;
    float value_ = 0, minimum_ = 0, maximum_ = 1;
};

}  // namespace engine
