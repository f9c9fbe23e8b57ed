#pragma once

#include "Common/Layout/SFileNode.h"
#include "engine/input/Touch.h"

namespace engine {
class ProgressTimer;
}

/// A number picker whose knob is dragged up and down a short arc. Its height spans the whole range.
class ArcSlider : public SFileNode, public engine::TouchListener {
public:
    explicit ArcSlider(int priority = 0);
    ~ArcSlider() override;

    /// Null when its layout cannot be loaded.
    static ArcSlider* create(int priority);
    /// The factory of the layout element.
    static engine::Node* createControl(int priority, const Attributes& attributes);
    bool initLayout() override;

    int getValue() const { return value_; }
    int getMinValue() const { return minimum_; }
    int getMaxValue() const { return maximum_; }
    /// Cut to the range. `notify` runs the drag callback, unless the range is a single value.
    void setValue(int value, bool notify = false);
    /// Does not move the maximum, so set that afterwards.
    void setMinValue(int minimum);
    /// No lower than the minimum.
    void setMaxValue(int maximum);
    /// How many values there are.
    int64_t getRange() const { return int64_t{maximum_} - minimum_ + 1; }
    /// From 0 to 1.
    float getPercentage() const;

    /// Called for each move and for the release. Read getValue().
    void setDragSliderCallback(TapCallback callback) { onDrag_ = std::move(callback); }
    bool isTouchable() const { return touchable_; }
    void setTouchable(bool touchable);
    int getriority() const { return touchPriority_; }
    void setPriority(int priority);

    /// Null when the layout has none.
    engine::Node* knob() const { return knob_; }

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override { onTouchMoved(touch); }

private:
    /// In degrees, clockwise from the horizontal.
    float calculateSliderAngle() const;
    engine::Point calculateSliderLocation(float angle) const;
    void updateSliderLocation(bool notify);

    TapCallback onDrag_;
    int value_ = 0, startValue_ = 0, minimum_ = 0, maximum_ = 100;
    bool touchable_ = true;
    int touchPriority_;
    float startY_ = 0, radius_ = 0;
    engine::Ref<engine::ProgressTimer> ring_;
    engine::Ref<engine::Node> knob_;
};
