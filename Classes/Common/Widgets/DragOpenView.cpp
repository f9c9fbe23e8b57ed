#include "Common/Widgets/DragOpenView.h"

#include <algorithm>

#include "Common/QylUtils.h"
#include "engine/render/View.h"
#include "engine/scene/Director.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

using namespace engine;

namespace {

constexpr int kZOrder = 4;
constexpr float kOpenX = 150, kStep = 10, kPanelX = -450, kTitleSize = 30;
constexpr Color kTitleColor{159, 168, 176};

Ref<DragOpenView>& instance() { return service<Ref<DragOpenView>>(); }

}  // namespace

DragOpenView::DragOpenView() {
    setPosition({0, view().designSize().height / 2});

    Sprite* panel = QylUtils::createSprite("NullFrame.png");
    panel->setAnchor({0, 0.5});
    panel->setPosition({kPanelX, 0});
    addChild(panel);

    auto* title = create<Label>("Change", "Marker Felt", kTitleSize);
    title->setColor(kTitleColor);
    handle_ = BaseControlButton::create(title, create<NineSliceSprite>(QylUtils::createIconSprite("button.png")));
    handle_->setHighlightedLook(QylUtils::createIconSprite("buttonHighlighted.png"), Color());
    handle_->setAnchor({0, 0.5});
    handle_->addListener({this, &DragOpenView::onHandleTouch});
    addChild(handle_);
    scheduleUpdate();
}

DragOpenView* DragOpenView::getInstance() {
    if (!instance()) {
        instance() = make<DragOpenView>();
        if (Node* scene = director().runningScene()) scene->addChild(instance(), kZOrder);
    }
    return instance();
}

void DragOpenView::releaseInstance() {
    if (const Ref<DragOpenView> released = std::exchange(instance(), nullptr)) released->removeFromParent();
}

void DragOpenView::update(float) {
    if (!handle_->isHeld()) slideTo(position().x + (opening_ ? kStep : -kStep));
}

void DragOpenView::onHandleTouch(Touch& touch, ::ControlEvent event) {
    if (event == ::ControlEvent::Began && !handle_->isHeld() && handle_->isTouchInside(touch)) {
        opening_ = !opening_;
        xAtPress_ = position().x;
    } else if (event == ::ControlEvent::Moved) {
        if (const float step = touch.location().x - touch.previousLocation().x; step != 0) opening_ = step > 0;
        slideTo(xAtPress_ + touch.location().x - touch.startLocation().x);
    }
}

void DragOpenView::slideTo(float x) { setPositionX(std::clamp(x, 0.f, kOpenX)); }
