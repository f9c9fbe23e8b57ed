/*
 * Shows a number as a picture uncovered as far as its share of the maximum, with a text over it. A
 * set value is only noted, along with the one it replaces; the picture moves when UpdateBar()
 * turns both into percentages and either runs an action between them or jumps.
 */
#include "Common/Widgets/ProgressBar.h"

#include "Common/QylUtils.h"
#include "engine/actions/Actions.h"

using namespace engine;

namespace {

constexpr float kFontSize = 16;

}  // namespace

ProgressBar::ProgressBar() : TipText(kFontSize) { BarValue::setValue(getMaxValue()); }

ProgressBar* ProgressBar::createWithSpriteFrame(std::string_view front, std::string_view back) {
    auto* bar = create<ProgressBar>();
    bar->initWithSpriteFrame(front, back);
    return bar;
}

void ProgressBar::initWithSpriteFrame(std::string_view front, std::string_view back) {
    if (!back.empty()) {
        Sprite* background = QylUtils::createSprite(back);
        background->setAnchor({0, 0});
        addChild(background);
    }
    timer_->setSprite(QylUtils::createSprite(front));
    timer_->setType(ProgressTimer::Type::Bar);
    timer_->setAnchor({0, 0});
    timer_->setMidpoint({0, 0});
    timer_->setPercentage(percentOf(getValue()));
    addChild(timer_);
    setContentSize(timer_->contentSize());

    tipLabel().setAnchor({0, 0});
    tipLabel().setBox(contentSize());
    addChild(&tipLabel());
}

void ProgressBar::setValue(int value) {
    // Has to be read before the base class overwrites it. Going from 80 to 50 and then to 20
    // without an UpdateBar() between leaves 50 here, so the bar runs from 50 to 20.
    previousValue_ = getValue();
    BarValue::setValue(value);
}

void ProgressBar::UpdateBar() {
    if (duration_ > 0) {
        timer_->stopAllActions();
        timer_->runAction(actions::progressFromTo(duration_, percentOf(previousValue_), percentOf(getValue())));
    } else {
        setValueImmediately(getValue());
    }
    writeTip(getValue(), getMaxValue());
}

void ProgressBar::setValueImmediately(int value) {
    BarValue::setValue(value);
    timer_->stopAllActions();
    timer_->setPercentage(percentOf(value));
}
