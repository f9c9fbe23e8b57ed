#pragma once

#include "Common/Widgets/BarValue.h"
#include "Common/Widgets/TipText.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ProgressTimer.h"

/// A picture that is revealed from its left as far as the value, over an optional background. It starts full.
class ProgressBar : public engine::Layer, public BarValue, public TipText {
public:
    ProgressBar();

    /// An empty back name means no background.
    static ProgressBar* createWithSpriteFrame(std::string_view front, std::string_view back);
    void initWithSpriteFrame(std::string_view front, std::string_view back);

    /// The value that it replaces is where the next UpdateBar() starts from.
    void setValue(int value) override;
    /// Moves the bar to the value over the duration, and writes the text.
    void UpdateBar();
    /// Moves the bar at once, and leaves the text.
    void setValueImmediately(int value);

    void setDuration(float seconds) { duration_ = seconds; }
    void setMidpoint(engine::Point midpoint) { timer_->setMidpoint(midpoint); }
    void setBarChangeRate(engine::Point rate) { timer_->setBarChangeRate(rate); }
    float shownPercent() const { return timer_->percentage(); }

private:
    int previousValue_ = getMaxValue();
    float duration_ = 0;
    engine::Ref<engine::ProgressTimer> timer_ = engine::make<engine::ProgressTimer>();
};
