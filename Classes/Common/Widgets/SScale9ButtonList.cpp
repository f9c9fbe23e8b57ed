/*
 * Stacks buttons and layout cells one after another from the content's origin, downwards in a
 * vertical list and rightwards in a horizontal one. The overrides here give the first gap, the
 * place of each button and the box around all nodes, from which the scroll view takes its range.
 * Distances count as positive along the axis, while places in a vertical list lie below 0.
 */
#include "Common/Widgets/SScale9ButtonList.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kIgnoredMargin = 2;

}  // namespace

void SScale9ButtonList::removeButtonByTag(int tag, Cleanup cleanup) { removeAnyNode(GetButtonByTag(tag), cleanup); }

void SScale9ButtonList::removeButtonByIndex(int index, Cleanup cleanup) {
    removeAnyNode(GetButtonAtIndex(index), cleanup);
}

void SScale9ButtonList::removeAnyNode(Node* node, Cleanup cleanup) {
    // Nodes that are not buttons, and null from a lookup that found nothing, fail the cast and go
    // to removeNode().
    if (auto* button = dynamic_cast<SScale9Button*>(node)) {
        removeButton(button, cleanup);
    } else {
        removeNode(node, cleanup);
    }
}

void SScale9ButtonList::setButtonShown(int tag, bool shown) {
    Node* node = GetButtonByTag(tag);
    if (!node) return;
    node->setVisible(shown);
    UpdateAllButtonShowItemPos();
}

void SScale9ButtonList::setBtnPoint(SScale9Button* button, Point place) {
    if (button && button->parent() == getContent()) button->setPosition(place);
}

float SScale9ButtonList::firstGap() const {
    // This wins over an independent first margin.
    if (ignoresFirstMargin_) return isVertical() ? kIgnoredMargin : -kIgnoredMargin;
    return firstMargin_.value_or(margin());
}

void SScale9ButtonList::placeButton(SScale9Button& button, float distance) const {
    const Point half = button.contentSize().center();
    // Positions are centres, so half the size is added: at distance 50, an 80 by 30 button goes to
    // (40, -65) in a vertical list and to (90, -15) in a horizontal one.
    button.setPosition(isVertical() ? Point(half.x, -distance - half.y) : Point(distance + half.x, -half.y));
}

Rect SScale9ButtonList::getRect() const {
    if (getAllButtonNode().empty()) return {};
    // The first node counts with its anchor as well, which leaves room for one that is not centred.
    const Node& first = *getAllButtonNode().front();
    float right = first.position().x - first.anchorInPoints().x + first.contentSize().width;
    float left = INFINITY, bottom = 0;
    for (const auto& node : getAllButtonNode()) {
        const Point middle = node->position(), half = node->contentSize().center();
        left = std::min(left, middle.x - half.x);
        right = std::max(right, middle.x + half.x);
        bottom = std::min(bottom, middle.y - half.y);
    }
    return {std::trunc(left), std::trunc(bottom), std::trunc(right), -std::trunc(bottom)};
}

bool SScale9ButtonList::CheckItemShow(const Node* button) const {
    if (!button) return false;
    const Size size = button->contentSize();
    // The button's position is a centre in the content's space. Adding the content's own position
    // and taking off half the size gives a box in the mask's space.
    return mask().intersects({button->position() + getContent()->position() - size.center(), size});
}

void SScale9ButtonList::adjustButtonPositionToShow(const Node* node) {
    // A scroll still running would move the offset away again on a later frame.
    stopAction();
    if (!node || !isVertical()) return;
    const float half = std::trunc(node->contentSize().height / 2), depth = -node->position().y;
    // With a view 100 high at offset 0, a node 40 high at depth 130 ends at 150, so the offset
    // becomes 50.
    if (getDimension().height + getRealPoint() < depth + half) {
        setRealPoint(depth + half - getDimension().height);
    } else if (depth - half < getRealPoint()) {
        setRealPoint(depth - half);
    }
}

bool SScale9ButtonList::offerToButtons(Touch& touch) {
    const auto found = std::ranges::find_if(buttons(), [&](const auto& button) {
        return button->parent() == getContent() && button->isTouchEnabled() && button->isVisible() &&
               button->touchInFrameRect(touch);
    });
    if (found == buttons().end()) return true;
    // The copy holds the button while its handler may take it from the list.
    const Ref<SScale9Button> button = *found;  // NOLINT(performance-unnecessary-copy-initialization)
    hold(button);
    return button->onTouchBegan(touch);
}
