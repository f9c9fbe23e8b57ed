/*
 * Builds menu items that swap between two looks, and stacks them in a column. A MenuItem picks its
 * look from the highlighted flag and hands taps to its listener; a Menu passes its touch priority
 * on to the items made by addItem().
 */
#include "engine/controls/Menu.h"

namespace engine {

MenuItem::MenuItem(Node& normal, Node* pressed, Listener onTap) : normal_(&normal), pressed_(pressed) {
    setContentSize(normal.boundingBox().size);
    for (Node* look : {&normal, pressed}) {
        if (!look) continue;
        // Shifts the look by the distance between the two centres, so its own anchor does not
        // matter.
        look->setPosition(look->position() + contentSize().center() - look->boundingBox().center());
        addChild(look);
    }
    listen(ControlEvent::TouchUpInside, std::move(onTap));
    MenuItem::layOut();
}

void MenuItem::layOut() {
    if (!pressed_) return;
    normal_->setVisible(!isHighlighted());
    pressed_->setVisible(isHighlighted());
}

MenuItem* Menu::addItem(Node& normal, Node* pressed, Control::Listener onTap) {
    auto* item = create<MenuItem>(normal, pressed, std::move(onTap));
    item->setTouchPriority(touchPriority_);
    addChild(item);
    return item;
}

void Menu::arrangeInColumn(float gap) {
    // Ends at half the column's height: items of 40 and 60 with a gap of 10 give -5 + 25 + 35 =
    // 55, and the column runs from 55 to -55.
    float top = -gap / 2;
    for (const Node* item : children()) top += (item->boundingBox().size.height + gap) / 2;
    for (Node* item : children()) {
        const float height = item->boundingBox().size.height;
        item->setPosition({0, top - height / 2});
        top -= height + gap;
    }
}

}  // namespace engine
