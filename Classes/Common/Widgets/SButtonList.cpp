/*
 * Stacks sprite buttons in a scrolling content node, tells how far they extend and passes touches
 * on to them. The content hangs below the node's origin, so positions there are negative and
 * getRect() turns the lowest edge into a height. The buttons themselves are kept by the ButtonList
 * base.
 */
#include "Common/Widgets/SButtonList.h"

#include <algorithm>

#include "engine/render/Transform.h"
#include "engine/render/View.h"

using namespace engine;

void SButtonList::addButton(SButton* button, bool pushBack, TapCallback callback) {
    if (button) button->setAnchor({});
    ButtonList::addButton(button, pushBack, std::move(callback));
}

bool SButtonList::removeButton(SButton* button, Cleanup cleanup) {
    const bool found = ButtonList::removeButton(button, cleanup);
    UpdateAllButtonShowItemPos();
    return found;
}

void SButtonList::UpdateAllButtonPositionY(float shift) {
    for (const auto& button : buttons()) button->setPositionY(button->position().y + shift);
    resetCursor();
}

void SButtonList::placeButton(SButton& button, float distance) const {
    const float height = button.contentSize().height;
    // At distance 100 a button 40 high goes to y -140, its top at -100. In a horizontal list 100
    // high it goes to y -70, centred between 0 and -100.
    button.setPosition(isVertical() ? Point(0, -std::trunc(distance + height))
                                    : Point(distance, -(getDimension().height + height) / 2));
}

Rect SButtonList::getRect() const {
    if (customRect_ != Rect() || getAllButtonNode().empty()) return customRect_;
    float left = INFINITY, right = -INFINITY, bottom = 0;
    for (const auto& node : getAllButtonNode()) {
        const Point corner = node->position() - node->anchorInPoints();
        left = std::min(left, corner.x);
        right = std::max(right, corner.x + node->contentSize().width);
        bottom = std::min(bottom, corner.y);
    }
    return {std::trunc(left), std::trunc(bottom), std::trunc(right) - std::trunc(left), -std::trunc(bottom)};
}

bool SButtonList::CheckItemShow(const Node* button) const {
    return button && mask().intersects({button->position() + getContent()->position(), button->contentSize()});
}

Point SButtonList::getButtonWorldPos(const Node* button) const {
    return button ? getContent()->toWorld(button->position()) : Point();
}

void SButtonList::updateShowItem() {
    const Matrix toWorld = getContent()->toWorldMatrix();
    const Rect window({}, view().designSize());
    for (const auto& button : buttons()) {
        const Rect box(button->position() - button->anchorInPoints(), button->contentSize());
        button->setInView(window.intersects(boxAround(toWorld, box)));
    }
}

bool SButtonList::offerToButtons(Touch& touch) {
    bool taken = false;
    // Walks a copy, because a button's handler may change the list; the parent test then skips one
    // removed meanwhile.
    for (const auto& button : std::vector(buttons())) {
        if (button->parent() != getContent() || !button->isVisible() || !button->onTouchBegan(touch)) continue;
        hold(button);
        taken = true;
        // An exclusive checkable button lets the loop go on, so that the others see the touch and
        // can drop their check.
        if (!button->isCheckabled() || !button->isExclusiveChecked()) break;
    }
    // A scrolling list takes the touch even when no button did.
    return taken || isScrollEnabled();
}
