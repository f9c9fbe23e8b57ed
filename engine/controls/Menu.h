#pragma once

#include "engine/controls/Control.h"

namespace engine {

/// A button that looks like any node, and like another while it is pressed. It has the size of the
/// normal look and is anchored at its middle.
class MenuItem : public PressableControl {
public:
    /// `pressed` may be null.
    MenuItem(Node& normal, Node* pressed, Listener onTap);

    void layOut() override;

private:
    Ref<Node> normal_, pressed_;
};

/// A group of items that share a touch priority.
class Menu : public Node {
public:
    static constexpr int kDefaultPriority = -100;

    explicit Menu(int touchPriority = kDefaultPriority) : touchPriority_(touchPriority) {}

    MenuItem* addItem(Node& normal, Node* pressed, Control::Listener onTap);
    /// Stacks the items from the top down, centred on the menu's position.
    void arrangeInColumn(float gap);

private:
    int touchPriority_;
};

}  // namespace engine
