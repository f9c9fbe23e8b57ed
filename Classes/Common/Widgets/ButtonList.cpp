#include "Common/Widgets/ButtonList.h"

#include <algorithm>

#include "Common/Widgets/SButton.h"
#include "Common/Widgets/SScale9Button.h"

using namespace engine;

namespace {

constexpr float kHoldSlack = 20;

}  // namespace

template <class Button>
ButtonList<Button>::ButtonList(int width, int height) : SScrollView(width, height) {
    setEnableMask(true);
    setContent(make<Node>());
}

template <class Button>
void ButtonList<Button>::adopt(Button& button) {
    button.setRegistToTouch(false);
    button.setPriority(getPriority() + 1);
    button.setIndex(count());
    getContent()->addChild(&button);
}

template <class Button>
void ButtonList<Button>::addButton(Button* button, bool pushBack, TapCallback callback) {
    if (!button) return;
    adopt(*button);
    button->setTapFunc(callback ? std::move(callback) : TapCallback(this, &ButtonList::buttonTapped));
    button->setPushBackFlag(pushBack);
    buttons_.insert(pushBack ? buttons_.end() : buttons_.begin(), button);
    pushBack ? stack(*button, firstGap()) : restackForNewFirst();
}

template <class Button>
void ButtonList<Button>::addButton(Button* button, Point place, bool takeTap) {
    if (!button) return;
    adopt(*button);
    if (takeTap) button->setTapFunc({this, &ButtonList::buttonTapped});
    button->setPosition(place);
    buttons_.push_back(button);
}

template <class Button>
bool ButtonList<Button>::removeButton(Button* button, Cleanup cleanup) {
    if (held_ == button) hold(nullptr);
    auto entry = std::find(buttons_.begin(), buttons_.end(), button);
    const bool found = entry != buttons_.end();
    const Ref<Button> kept = button;
    if (found) entry = buttons_.erase(entry);
    for (; entry != buttons_.end(); ++entry) (*entry)->setIndex((*entry)->getIndex() - 1);
    getContent()->removeChild(button, cleanup);
    return found;
}

template <class Button>
void ButtonList<Button>::removeAllButton(Cleanup cleanup) {
    hold(nullptr);
    buttons_.clear();
    resetCursor();
    getContent()->removeAllChildren(cleanup);
    scrollToBegin();
}

template <class Button>
void ButtonList<Button>::stack(Button& button, float firstGap) {
    const float distance = cursor_ ? *cursor_ + margin_ : firstGap;
    placeButton(button, distance);
    cursor_ = std::trunc(distance + (isVertical() ? button.contentSize().height : button.contentSize().width));
}

template <class Button>
void ButtonList<Button>::restack(Hidden hidden, float firstGap) {
    resetCursor();
    for (const auto& button : buttons_) {
        if (hidden == Hidden::Stacked || button->isVisible()) stack(*button, firstGap);
    }
}

template <class Button>
void ButtonList<Button>::hold(Button* button) {
    Button* old = std::exchange(held_, button);
    if (old && old != button) old->cancelPress();
}

template <class Button>
void ButtonList<Button>::abandonTouch() {
    hold(nullptr);
    SScrollView::abandonTouch();
}

template <class Button>
bool ButtonList<Button>::onTouchBegan(Touch& touch) {
    if (!SScrollView::onTouchBegan(touch)) return false;
    if (!follows(touch)) return true;
    hold(nullptr);
    if (offerToButtons(touch)) return true;
    abandonTouch();
    return false;
}

template <class Button>
void ButtonList<Button>::onTouchMoved(Touch& touch) {
    if (!follows(touch) || !isScrollEnabled()) return;
    if (!held_) return SScrollView::onTouchMoved(touch);
    const Point travel = toLocal(touch) - toLocal(touch.startLocation());
    if (std::max(std::abs(travel.x), std::abs(travel.y)) > kHoldSlack) hold(nullptr);
}

template <class Button>
void ButtonList<Button>::onTouchEnded(Touch& touch) {
    if (!follows(touch)) return;
    SScrollView::onTouchEnded(touch);
    if (!isVisible() || !isParentVisible()) hold(nullptr);
    if (const Ref<Button> button = std::exchange(held_, nullptr).get()) button->onTouchEnded(touch);
}

template class ButtonList<SButton>;
template class ButtonList<SScale9Button>;
