#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Layer.h"

namespace engine {

enum class ControlEvent { TouchDown, TouchUpInside, TouchUpOutside, TouchCancel, ValueChanged };

/// A layer that the player operates: it has states and reports events. It starts with no size, and
/// once its touches are on it takes them one by one and swallows them.
class Control : public Layer {
public:
    using Listener = Callback<Control*>;

    Control();

    bool isEnabled() const { return enabled_; }
    bool isSelected() const { return selected_; }
    bool isHighlighted() const { return highlighted_; }
    virtual void setEnabled(bool enabled);
    virtual void setSelected(bool selected);
    virtual void setHighlighted(bool highlighted);

    /// Listeners are called in the order in which they were added.
    void listen(ControlEvent event, Listener listener);
    void removeListeners(const Object* target);

    /// Brings the looks in line with the state. Runs whenever one of the three states is set.
    virtual void layOut() {}
    virtual bool isTouchInside(const Touch& touch) const;

protected:
    /// Whether the control is enabled, in sight and under the touch.
    bool accepts(const Touch& touch) const;
    void send(ControlEvent event);

private:
    bool enabled_ = true, selected_ = false, highlighted_ = false;
    std::vector<std::pair<ControlEvent, Listener>> listeners_;
};

/// A control that is highlighted while one finger rests on it, and reports the four touch events.
class PressableControl : public Control {
public:
    PressableControl();

    /// Whether it holds a touch.
    bool isHeld() const { return finger_ != nullptr; }

    void setEnabled(bool enabled) override;
    void setTouchEnabled(bool enabled) override;
    void onExit() override;

    bool onTouchBegan(Touch& touch) override;
    void onTouchMoved(Touch& touch) override;
    void onTouchEnded(Touch& touch) override;
    void onTouchCancelled(Touch& touch) override;

private:
    /// Whether that touch was the one pressing, which it no longer is.
    bool letGo(const Touch* touch);

    Weak<Touch> finger_;
};

}  // namespace engine
