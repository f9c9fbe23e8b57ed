#pragma once

namespace engine {
class Touch;
}

/// A node that shows only a part of its descendants, as a scroll view does. A control asks the
/// nearest one above it before it takes a touch.
class TouchClip {
public:
    /// Whether the touch lies in the part that is shown.
    virtual bool admitsTouch(const engine::Touch& touch) const = 0;

protected:
    ~TouchClip() = default;
};
