#include "Common/Widgets/BaseControlButton.h"

#include "engine/scene/NineSliceSprite.h"
#include "engine/text/Label.h"

using namespace engine;

namespace {

constexpr Size kTitleMargins{48, 24};

}  // namespace

BaseControlButton* BaseControlButton::create(Label* title, NineSliceSprite* background) {
    auto* button = engine::create<BaseControlButton>();
    if (!title || !background) return button;

    const Size size{title->contentSize().width + kTitleMargins.width,
                    title->contentSize().height + kTitleMargins.height};
    button->title_ = title;
    button->background_ = background;
    button->normal_ = button->lit_ = {background->frame(), title->color()};
    button->setContentSize(size);
    button->setIgnoresAnchor(false);
    background->setContentSize(size);
    for (Node* part : std::initializer_list<Node*>{background, title}) {
        part->setPosition(size.center());
        button->addChild(part);
    }
    button->setTouchMode(TouchMode::Targeted);
    button->setTouchEnabled(true);
    return button;
}

void BaseControlButton::setHighlightedLook(SpriteFrame* background, Color titleColor) {
    lit_ = {background, titleColor};
}

bool BaseControlButton::isTouchInside(const Touch& touch) const {
    return isVisible() && areAncestorsVisible() && Rect({}, contentSize()).contains(toLocal(touch));
}

bool BaseControlButton::onTouchBegan(Touch& touch) {
    listener_(touch, ControlEvent::Began);
    if (held_ || !isTouchInside(touch)) return false;
    setHighlighted(true);
    return held_ = true;
}

void BaseControlButton::onTouchMoved(Touch& touch) {
    listener_(touch, ControlEvent::Moved);
    setHighlighted(isTouchInside(touch));
}

void BaseControlButton::onTouchEnded(Touch& touch) {
    listener_(touch, ControlEvent::Ended);
    letGo();
    if (isTouchInside(touch)) getTapFunc()(this, TapData{.number = userData()});
}

void BaseControlButton::onExit() {
    letGo();
    Layer::onExit();
}

void BaseControlButton::letGo() {
    held_ = false;
    setHighlighted(false);
}

void BaseControlButton::setHighlighted(bool highlighted) {
    if (std::exchange(highlighted_, highlighted) == highlighted || !title_) return;
    const Look& look = highlighted ? lit_ : normal_;
    background_->setFrame(look.background);
    title_->setColor(look.titleColor);
}
