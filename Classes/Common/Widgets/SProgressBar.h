#pragma once

#include <string_view>

#include "Common/Widgets/BarValue.h"
#include "engine/scene/Layer.h"
#include "engine/scene/NineSliceSprite.h"

/// Which change an SProgressBar shows step by step. The other is shown at once.
enum class enProgressBarDir { Rising = 0, Falling = 2 };

/// A nine-slice fill that grows in width, never narrower than its picture, in an optional background.
class SProgressBar : public engine::Layer, public BarValue {
public:
    /// An empty background name means none.
    static SProgressBar* createWithScale9SpriteFrame(std::string_view foreground, std::string_view background,
                                                     const engine::Rect& inset);
    void initWithSpriteFrame(std::string_view foreground, std::string_view background, const engine::Rect& inset);

    void UpdateBar(bool immediate = true) { setPercent(percentOf(getValue()), immediate); }
    void setPercent(float percent, bool immediate = true);
    /// The bar is full until its next update.
    void setWidth(int width);
    /// Also has a rising bar grow leftwards from the right edge, and a falling one rightwards.
    void setDir(enProgressBarDir direction);

    const engine::Node& fill() const { return *foreground_; }

private:
    void tick(float);
    void showPercent(float percent);

    engine::Ref<engine::NineSliceSprite> foreground_ = engine::make<engine::NineSliceSprite>(), background_;
    int fullWidth_ = 200;
    float targetPercent_ = 0, shownPercent_ = 0;
    enProgressBarDir direction_ = enProgressBarDir::Rising;
};
