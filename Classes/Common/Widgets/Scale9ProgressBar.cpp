#include "Common/Widgets/Scale9ProgressBar.h"

#include <cmath>

#include "Common/QylUtils.h"
#include "Common/Widgets/RepeatProgressBar.h"

using namespace engine;

namespace {

constexpr float kFontSize = 18;
constexpr float kTextGap = 4;
constexpr float kTickSeconds = 0.5f, kTickFraction = 0.05f;
constexpr float kThinnestFill = 0.0001f;

}  // namespace

Scale9ProgressBar::Scale9ProgressBar(Size size) : TipText(kFontSize), barSize_(size) {
    setIgnoresAnchor(false);
    setShowTipText(false);
}

Scale9ProgressBar* Scale9ProgressBar::create(int width, int height, std::string_view cap, std::string_view middle,
                                             std::string_view fill, const Rect& inset) {
    auto* bar = engine::create<Scale9ProgressBar>(Size(width, height));
    return bar->initWithSpriteFrame(cap, middle, fill, inset) ? bar : nullptr;
}

bool Scale9ProgressBar::initWithSpriteFrame(std::string_view cap, std::string_view middle, std::string_view fill,
                                            const Rect& inset) {
    Sprite* left = QylUtils::createSprite(std::string(cap) + "_01.png");
    Sprite* right = QylUtils::createSprite(std::string(cap) + "_02.png");
    RepeatProgressBar* track = RepeatProgressBar::createWithSpriteFrame(middle, "");
    const Size capSize = left->contentSize();
    if (!track || capSize.isEmpty()) return false;
    fill_ = make<NineSliceSprite>(QylUtils::createIconSprite(fill), inset);
    barSize_.width = capSize.width + track->cover(barSize_.width - 2 * capSize.width) + right->contentSize().width;

    const auto place = [this](Node* part, float anchorX, float x, float scaleY) {
        part->setAnchor({anchorX, 0.5});
        part->setPosition({x, barSize_.height / 2});
        part->setScaleY(scaleY);
        addChild(part);
    };
    const float stretch = barSize_.height / capSize.height;
    place(left, 0, 0, stretch);
    place(right, 1, barSize_.width, stretch);
    place(track, 0, capSize.width, stretch);
    place(fill_, 0, 0, 1);
    addChild(&tipLabel());

    const Size picture = fill_->untrimmedSize();
    smallestFill_ = {picture.width - inset.size.width, picture.height - inset.size.height};
    setContentSize(barSize_);
    return true;
}

void Scale9ProgressBar::setContentSize(Size size) {
    Layer::setContentSize(size);
    setTextVerticalAlign(textAlignment_);
    UpdateBar();
}

void Scale9ProgressBar::setTextVerticalAlign(VAlign alignment) {
    textAlignment_ = alignment;
    const auto place = [this](float anchorY, float y) {
        tipLabel().setAnchor({0.5, anchorY});
        tipLabel().setPosition({barSize_.width / 2, y});
    };
    switch (alignment) {
        case VAlign::Top:
            return place(0, barSize_.height + kTextGap);
        case VAlign::Center:
            return place(0.5, barSize_.height / 2);
        case VAlign::Bottom:
            return place(1, -kTextGap);
    }
}

void Scale9ProgressBar::UpdateBar(bool immediate) {
    targetFraction_ = percentOf(getValue()) / 100;
    shownFraction_ = 1;
    if (immediate) {
        unschedule(&Scale9ProgressBar::tick);
        showFraction(targetFraction_);
    } else {
        schedule(&Scale9ProgressBar::tick, kTickSeconds);
    }
    writeTip(getValue(), getMaxValue());
}

void Scale9ProgressBar::tick(float) {
    showFraction(std::max(shownFraction_ - kTickFraction, targetFraction_));
    if (shownFraction_ == targetFraction_) unschedule(&Scale9ProgressBar::tick);
}

void Scale9ProgressBar::showFraction(float fraction) {
    shownFraction_ = fraction;
    const Size size(std::lerp(smallestFill_.width, contentSize().width, horizontal_ ? fraction : 1.f),
                    std::lerp(smallestFill_.height, contentSize().height, horizontal_ ? 1.f : fraction));
    fill_->setVisible(size.width >= kThinnestFill);
    if (fill_->isVisible()) fill_->setContentSize(size);
}
