#include "Common/Widgets/SProgressBar.h"

#include <cmath>

#include "Common/QylUtils.h"

using namespace engine;

namespace {

constexpr float kTickSeconds = 0.01f;

Ref<NineSliceSprite> makePiece(std::string_view name, const Rect& inset) {
    auto piece = make<NineSliceSprite>(QylUtils::createIconSprite(name), inset);
    piece->setAnchor({0, 0});
    return piece;
}

void resize(Node& piece, float width) { piece.setContentSize({width, piece.contentSize().height}); }

}  // namespace

SProgressBar* SProgressBar::createWithScale9SpriteFrame(std::string_view foreground, std::string_view background,
                                                        const Rect& inset) {
    auto* bar = create<SProgressBar>();
    bar->initWithSpriteFrame(foreground, background, inset);
    return bar;
}

void SProgressBar::initWithSpriteFrame(std::string_view foreground, std::string_view background, const Rect& inset) {
    foreground_ = makePiece(foreground, inset);
    if (!background.empty()) {
        background_ = makePiece(background, inset);
        const Point margin = background_->contentSize().center() - foreground_->contentSize().center();
        foreground_->setPosition({std::trunc(margin.x), std::trunc(margin.y)});
        background_->addChild(foreground_);
    }
    Node* outermost = background_ ? background_ : foreground_;
    addChild(outermost);
    setContentSize({1, outermost->contentSize().height});
}

void SProgressBar::setPercent(float percent, bool immediate) {
    shownPercent_ = std::exchange(targetPercent_, percent > 0 ? std::min(percent, 100.f) : 0);
    if (immediate) {
        unschedule(&SProgressBar::tick);
        showPercent(targetPercent_);
    } else if (!isScheduled(&SProgressBar::tick)) {
        schedule(&SProgressBar::tick, kTickSeconds);
    }
}

void SProgressBar::tick(float) {
    shownPercent_ = direction_ == enProgressBarDir::Falling ? std::max(shownPercent_ - 1, targetPercent_)
                                                            : std::min(shownPercent_ + 1, targetPercent_);
    showPercent(shownPercent_);
    if (shownPercent_ == targetPercent_) unschedule(&SProgressBar::tick);
}

void SProgressBar::showPercent(float percent) {
    resize(*foreground_, std::max(std::trunc(fullWidth_ * percent / 100), foreground_->untrimmedSize().width));
}

void SProgressBar::setWidth(int width) {
    fullWidth_ = width;
    resize(*foreground_, width);
    if (background_) resize(*background_, width);
    setContentSize((background_ ? background_ : foreground_)->contentSize());
}

void SProgressBar::setDir(enProgressBarDir direction) {
    direction_ = direction;
    const bool fromRight = direction == enProgressBarDir::Rising;
    foreground_->setAnchor({fromRight ? 1 : 0, 0});
    if (fromRight && background_) foreground_->setPositionX(background_->contentSize().width);
}
