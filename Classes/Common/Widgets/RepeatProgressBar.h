#pragma once

#include "Common/Widgets/BarValue.h"
#include "Common/Widgets/RepeatSprite.h"
#include "engine/scene/Layer.h"

/// A bar of segments: a front row that follows the value, over a back row that is always full.
class RepeatProgressBar : public engine::Layer, public BarValue {
public:
    RepeatProgressBar() { setIgnoresAnchor(false); }

    /// An empty back name means no back row. Null when the front row cannot be made.
    static RepeatProgressBar* createWithSpriteFrame(std::string_view front, std::string_view back,
                                                    engine::Point unitScale = {1, 1});
    bool initWithSpriteFrame(std::string_view front, std::string_view back, engine::Point unitScale);

    /// The front row's segments at the maximum value, and at 0.
    int getMaxRepeat() const { return maxRepeat_; }
    void setMaxRepeat(int count) { maxRepeat_ = count; }
    int getMinRepeat() const { return minRepeat_; }
    void setMinRepeat(int count) { minRepeat_ = count; }
    engine::Point getDir() const { return direction_; }
    void setDir(engine::Point direction) { direction_ = direction; }
    float getMargin() const { return margin_; }
    void setMargin(float margin) { margin_ = margin; }

    /// Shows only the front row's last segment, as a marker.
    void setDrawOne(bool drawOne);
    void setFrontFrameOpacity(uint8_t opacity);
    void setBackgroundFrameOpacity(uint8_t opacity);
    engine::Size getFrontFrameSize() const { return front_ ? front_->contentSize() : engine::Size(); }
    engine::Size getBackgroundFrameSize() const { return back_ ? back_->contentSize() : engine::Size(); }
    int shownSegments() const { return front_ ? front_->getRepeatCount() : 0; }

    /// Also cuts the value to its range.
    void UpdateBar();
    /// Makes a new bar a full track of as many segments as cover `width`, and gives their width.
    float cover(float width);

private:
    engine::Ref<RepeatSprite> addRow(std::string_view name, engine::Point unitScale);
    void showRow(RepeatSprite* row, int count);

    int maxRepeat_ = 1, minRepeat_ = 0;
    engine::Point direction_{1, 0};
    float margin_ = 0;
    engine::Ref<RepeatSprite> front_, back_;
};
