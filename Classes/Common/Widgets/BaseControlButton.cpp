#include "Common/Widgets/BaseControlButton.h"

#include "engine/scene/NineSliceSprite.h"
#include "engine/text/Label.h"

using namespace engine;

namespace {

Node& orBlank(Node* node) { return node ? *node : *create<Node>(); }

}  // namespace

BaseControlButton::BaseControlButton(Node* title, Node* background)
    : ControlButton(orBlank(title), orBlank(background)) {
    setTouchEnabled(title && background);
    listen(engine::ControlEvent::TouchUpInside, {this, &BaseControlButton::onTapped});
}

BaseControlButton* BaseControlButton::create(Label* title, NineSliceSprite* background) {
    return engine::create<BaseControlButton>(title, background);
}

void BaseControlButton::setHighlightedLook(SpriteFrame* background, Color titleColor) {
    if (background) setBackground(State::Highlighted, *engine::create<NineSliceSprite>(background));
    setTitleColor(State::Highlighted, titleColor);
}

bool BaseControlButton::isTouchInside(const Touch& touch) const {
    return isVisible() && areAncestorsVisible() && ControlButton::isTouchInside(touch);
}

bool BaseControlButton::onTouchBegan(Touch& touch) {
    listener_(touch, ::ControlEvent::Began);
    return ControlButton::onTouchBegan(touch);
}

void BaseControlButton::onTouchMoved(Touch& touch) {
    listener_(touch, ::ControlEvent::Moved);
    ControlButton::onTouchMoved(touch);
}

void BaseControlButton::onTouchEnded(Touch& touch) {
    listener_(touch, ::ControlEvent::Ended);
    ControlButton::onTouchEnded(touch);
}

void BaseControlButton::onTapped(Control*) { getTapFunc()(this, TapData{.number = userData()}); }
