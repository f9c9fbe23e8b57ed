#pragma once

#include "Common/Widgets/BarValue.h"
#include "Common/Widgets/TipText.h"
#include "engine/scene/Layer.h"
#include "engine/scene/NineSliceSprite.h"

/// A nine-slice fill over a track of two caps and whole segments, with a text that is hidden at first.
class Scale9ProgressBar : public engine::Layer, public BarValue, public TipText {
public:
    explicit Scale9ProgressBar(engine::Size size = {});

    /// The caps are `cap` + "_01.png" and "_02.png". The width is rounded up to whole segments. What lies
    /// around the inset is the fill's size at value 0.
    static Scale9ProgressBar* create(int width, int height, std::string_view cap, std::string_view middle,
                                     std::string_view fill, const engine::Rect& inset);
    bool initWithSpriteFrame(std::string_view cap, std::string_view middle, std::string_view fill,
                             const engine::Rect& inset);

    /// When not immediate, the fill sinks from full to the value in slow steps.
    void UpdateBar(bool immediate = true);
    void setHor(bool horizontal) { horizontal_ = horizontal; }
    /// Above the bar, on it or below it.
    void setTextVerticalAlign(engine::VAlign alignment);
    void setContentSize(engine::Size size) override;

    const engine::Node& fill() const { return *fill_; }

private:
    void tick(float);
    void showFraction(float fraction);

    bool horizontal_ = true;
    engine::Size barSize_, smallestFill_;
    float targetFraction_ = 0, shownFraction_ = 0;
    engine::VAlign textAlignment_ = engine::VAlign::Center;
    engine::Ref<engine::NineSliceSprite> fill_ = engine::make<engine::NineSliceSprite>();
};
