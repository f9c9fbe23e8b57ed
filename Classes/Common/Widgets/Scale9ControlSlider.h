#pragma once

#include "Common/Widgets/TapCallback.h"
#include "Common/Widgets/TipText.h"
#include "engine/controls/Control.h"
#include "engine/scene/Sprite.h"

/// A thumb that is dragged along a track to pick a whole number, with a text that is hidden at first.
class Scale9ControlSlider : public engine::Control, public TipText {
public:
    explicit Scale9ControlSlider(engine::Size size = {});

    /// The right cap is the left one mirrored. The track's width is rounded up to whole segments.
    static Scale9ControlSlider* create(int width, int height, std::string_view cap, std::string_view middle,
                                       std::string_view thumb);
    bool initWithScale9Sprites(std::string_view cap, std::string_view middle, std::string_view thumb);

    int getValue() const { return value_; }
    int getMinimumValue() const { return minimum_; }
    int getMaximumValue() const { return maximum_; }
    /// Cut to the range. Always sends ValueChanged, never the drag callback.
    void setValue(int value);
    /// A bound takes its allowed value along, and the other bound if it passes that.
    void setMinimumValue(int minimum);
    void setMaximumValue(int maximum);

    /// The part of the range that a touch can pick.
    int getMinimumAllowedValue() const { return minimumAllowed_; }
    int getMaximumAllowedValue() const { return maximumAllowed_; }
    void setMinimumAllowedValue(int value) { minimumAllowed_ = std::max(value, minimum_); }
    void setMaximumAllowedValue(int value) { maximumAllowed_ = std::min(value, maximum_); }

    /// Called with `previous` and `number`: for a press that changes the value, for each move and for the release.
    void setDragSliderCallback(TapCallback callback) { onDrag_ = std::move(callback); }
    /// Above 0, the height of the touch area.
    void setCustomTouchHeight(int height) { touchHeight_ = height; }
    const engine::Sprite& thumb() const { return *thumb_; }

    void layOut() override;
    bool isTouchInside(const engine::Touch& touch) const override;
    void onExit() override;

    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;
    void onTouchCancelled(engine::Touch&) override { setSelected(false); }

private:
    int valueForLocation(float x) const;
    /// Gives the value before.
    int follow(const engine::Touch& touch);
    void report(int previous) { onDrag_(this, {.number = value_, .previous = previous}); }

    int value_ = 0, minimum_ = 0, maximum_ = 1, minimumAllowed_ = 0, maximumAllowed_ = 0;
    int touchHeight_ = -1;
    float trackWidth_;
    TapCallback onDrag_;
    engine::Ref<engine::Sprite> thumb_ = engine::make<engine::Sprite>();
};
