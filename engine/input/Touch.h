#pragma once

#include <span>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

namespace engine {

/// One finger. It is the same object from the moment it lands until it is lifted.
class Touch : public Object {
public:
    Touch(int id, Point location) : id_(id), start_(location), previous_(location), location_(location) {}

    int id() const { return id_; }

    /// In design points of the window.
    Point location() const { return location_; }
    Point previousLocation() const { return previous_; }
    Point startLocation() const { return start_; }

    void moveTo(Point location) { previous_ = std::exchange(location_, location); }

private:
    int id_;
    Point start_, previous_, location_;
};

using Touches = std::span<Touch* const>;

/// What an object implements to be touched. A targeted listener gets the first four calls, an
/// all-at-once listener the last four.
class TouchListener {
public:
    /// True takes the touch; only then do its later events follow.
    virtual bool onTouchBegan(Touch&) { return false; }
    virtual void onTouchMoved(Touch&) {}
    virtual void onTouchEnded(Touch&) {}
    virtual void onTouchCancelled(Touch&) {}

    /// A targeted listener is not offered the two fingers that stand in for the mouse wheel unless it
    /// asks: a map does so to zoom, and a dialog's backdrop to keep what lies behind it still.
    virtual bool takesWheelPinch() const { return false; }

    virtual void onTouchesBegan(Touches) {}
    virtual void onTouchesMoved(Touches) {}
    virtual void onTouchesEnded(Touches) {}
    virtual void onTouchesCancelled(Touches) {}

protected:
    ~TouchListener() = default;
};

}  // namespace engine
