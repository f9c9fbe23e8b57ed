#pragma once

#include <string_view>

#include "Common/Widgets/TapCallback.h"
#include "engine/scene/Layer.h"

class SScrollView;

namespace engine {
class NineSliceSprite;
}

/// Shows a value within a range as a thumb over an optional track. It takes no touches.
class ScrollBar : public engine::Layer {
public:
    static constexpr int kNoLink = -1;

    /// Without an inset, the thumb stretches about its middle.
    static ScrollBar* create(int width, int height, std::string_view thumb, bool horizontal = false,
                             std::string_view track = {}, const engine::Rect& inset = {});
    ScrollBar();
    virtual void initScrollBar(int width, int height, std::string_view thumb, bool horizontal, std::string_view track,
                               const engine::Rect& inset);

    void setRang(int minimum, int maximum);
    void setMinimum(int minimum) { setRang(minimum, maximum_); }
    void setMaximum(int maximum) { setRang(minimum_, maximum); }
    int getMinimum() const { return minimum_; }
    int getMaximum() const { return maximum_; }

    void setValue(int value);
    int getValue() const { return value_; }
    /// The receiver for a scroll view's changes.
    void setValueFunc(engine::Node* sender, const TapData& data);
    void setValueStep(int step) { step_ = step < 1 ? 1 : step; }
    int getValueStep() const { return step_; }

    void setHoriOrient(bool horizontal);
    void setSize(int width, int height);

    /// The tag of the sibling that a layout binds the bar to.
    void setLinkID(int tag) { linkId_ = tag; }
    int getLinkID() const { return linkId_; }
    /// Takes the view's present range, and its offset from now on.
    void follow(SScrollView& view);

    virtual void updateSlider();

private:
    engine::Ref<engine::NineSliceSprite> thumb_, track_;
    int width_ = 0, height_ = 0;
    bool horizontal_ = false;
    int minimum_ = 0, maximum_ = 0, value_ = 0, step_ = 1;
    int linkId_ = kNoLink;
};
