#pragma once

namespace engine {
class Node;
class Touch;
}  // namespace engine

/// A node that shows only a part of its descendants, as a scroll view does. A control asks the
/// nearest one above it before it takes a touch.
class TouchClip {
public:
    /// Whether the touch lies in the part that is shown.
    virtual bool admitsTouch(const engine::Touch& touch) const = 0;

protected:
    ~TouchClip() = default;
};

/// Whether the nearest clip above the node hides the place of the touch.
bool isClippedAway(const engine::Node& node, const engine::Touch& touch);
