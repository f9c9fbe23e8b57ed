/*
 * Shows a value as a number of segments in a row, over an optional second row that stays at its
 * full count. The setters for the counts, direction and margin only store; UpdateBar() cuts the
 * value to its range, works out the count and hands it all to the rows, so it must follow them.
 */
#include "Common/Widgets/RepeatProgressBar.h"

#include <cmath>

using namespace engine;

RepeatProgressBar* RepeatProgressBar::createWithSpriteFrame(std::string_view front, std::string_view back,
                                                            Point unitScale) {
    auto* bar = create<RepeatProgressBar>();
    return bar->initWithSpriteFrame(front, back, unitScale) ? bar : nullptr;
}

bool RepeatProgressBar::initWithSpriteFrame(std::string_view front, std::string_view back, Point unitScale) {
    if (!back.empty()) back_ = addRow(back, unitScale);
    front_ = addRow(front, unitScale);
    return front_.get() != nullptr;
}

Ref<RepeatSprite> RepeatProgressBar::addRow(std::string_view name, Point unitScale) {
    RepeatSprite* row = RepeatSprite::createWithSpriteFrameName(name, unitScale);
    if (row) row->setAnchor({0, 0});
    addChild(row);
    return row;
}

void RepeatProgressBar::setDrawOne(bool drawOne) {
    if (front_) front_->setDrawOne(drawOne);
}

void RepeatProgressBar::setFrontFrameOpacity(uint8_t opacity) {
    if (front_) front_->setOpacity(opacity);
}

void RepeatProgressBar::setBackgroundFrameOpacity(uint8_t opacity) {
    if (back_) back_->setOpacity(opacity);
}

void RepeatProgressBar::UpdateBar() {
    setValue(std::max(std::min(getValue(), getMaxValue()), 0));
    // In 64 bits the product cannot overflow. The division rounds down, so the last segment waits
    // for the maximum: from 2 to 10 segments, a value of 50 of 100 earns 8 * 50 / 100 = 4, and 6
    // are shown.
    const int64_t span = int64_t{maxRepeat_} - minRepeat_;
    const int64_t earned = getMaxValue() > 0 ? span * getValue() / getMaxValue() : 0;
    showRow(front_, static_cast<int>(minRepeat_ + earned));
    showRow(back_, maxRepeat_);
}

void RepeatProgressBar::showRow(RepeatSprite* row, int count) {
    if (!row) return;
    row->setRepeatCount(count);
    row->setDir(direction_);
    row->setMargin(margin_);
    row->updateContentSize();
    setContentSize(row->contentSize());
}

float RepeatProgressBar::cover(float width) {
    constexpr float kWidest = 1e6;
    // Read before UpdateBar(), which gives the front row the size of the whole row. A width of 100
    // over segments of 30.5 needs 100 / 30, rounded up to 4, and returns 122.
    const float segment = getFrontFrameSize().width;
    const float whole = std::trunc(std::clamp(width, 0.f, kWidest));
    const int count = segment >= 1 ? static_cast<int>(std::ceil(whole / std::trunc(segment))) : 0;
    setMaxValue(count);
    setMaxRepeat(count);
    setValue(count);
    UpdateBar();
    return segment * static_cast<float>(count);
}
