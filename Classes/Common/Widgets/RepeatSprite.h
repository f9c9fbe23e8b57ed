#pragma once

#include <string_view>

#include "engine/scene/Sprite.h"

/// A sprite that draws its frame several times in a row, or only the row's last copy.
class RepeatSprite : public engine::Sprite {
public:
    /// The unit scale sizes a copy's place in the row, not its picture. Null without a frame.
    static RepeatSprite* createWithSpriteFrameName(std::string_view name, engine::Point unitScale = {1, 1});
    bool initWithSpriteFrame(engine::SpriteFrame* frame, engine::Point unitScale);

    float getMargin() const { return margin_; }
    void setMargin(float margin) { margin_ = margin; }
    int getRepeatCount() const { return repeatCount_; }
    void setRepeatCount(int count) { repeatCount_ = count; }
    engine::Point getDir() const { return direction_; }
    void setDir(engine::Point direction) { direction_ = direction; }
    bool getDrawOne() const { return drawOne_; }
    void setDrawOne(bool drawOne) { drawOne_ = drawOne; }

    /// Takes the size of the whole row. Only the first call counts, so that an anchored row stays in place.
    void updateContentSize();

    void draw() override;

private:
    engine::Point step() const;

    float margin_ = 0;
    int repeatCount_ = 1;
    engine::Point direction_{1, 0};
    bool drawOne_ = false;
    bool sizeDirty_ = true;
    engine::Size unit_;
};
