#pragma once

#include "Common/Layout/SFileNode.h"
#include "engine/input/TouchDispatcher.h"

/// An on/off switch whose thumb is tapped or dragged.
class SwitchButton : public SFileNode, public engine::TouchListener {
public:
    /// Null when its layout cannot be built.
    static SwitchButton* create(int priority);
    explicit SwitchButton(int priority = kSwitchPriority);

    bool isOn() const { return on_; }
    /// Calls nobody.
    void setOn(bool on);
    bool isEnable() const { return enabled_; }
    void setEnable(bool enabled) { enabled_ = enabled; }
    bool isTouchable() const { return touchable_; }
    void setTouchable(bool touchable);
    int getriority() const { return touchPriority_; }
    void setPriority(int priority);
    /// Called when a touch has changed the state, which is its number.
    void setTapFunc(TapCallback callback) { tapFunc_ = std::move(callback); }

    bool initLayout() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;
    void onTouchCancelled(engine::Touch&) override { setOn(wasOn_); }

private:
    engine::Point thumbPlace() const;
    void onMoveStateSpriteFinished();

    bool on_ = false;
    bool enabled_ = true;
    bool touchable_ = true;
    bool moved_ = false;
    bool wasOn_ = false;  ///< when the present touch began
    int touchPriority_;
    TapCallback tapFunc_;
    engine::Point touchStart_;
    engine::Ref<engine::Node> onBackground_, thumb_, offZone_, onZone_;
};
