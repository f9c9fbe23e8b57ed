#pragma once

#include "Common/Widgets/TapCallback.h"
#include "Common/Widgets/TouchPriority.h"
#include "engine/scene/Layer.h"

/// A modal layer: it takes the touches that would reach what lies behind it.
class PopupLayer : public engine::Layer {
public:
    using TapFuncMeta = TapCallback;

    PopupLayer();
    static PopupLayer* create() { return engine::create<PopupLayer>(); }

    /// Takes effect when the layer next comes on stage.
    void setPriority(int priority) { priority_ = priority; }
    /// Whether it takes every touch, as it does at first, or only those on its own area.
    void setTouchFullMode(bool full) { fullMode_ = full; }

    /// Called, with the `point` in this layer, when a touch that it took ends. False for an unset
    /// callback, and for a member function that is in the list already.
    bool addTapFunc(TapFuncMeta callback);
    /// Removes the entry with the same member function.
    bool removeTabFunc(const TapFuncMeta& callback);
    /// Called when a touch begins outside the area. That touch goes on to what lies behind.
    void setTouchOutFunc(TapFuncMeta callback) { touchOutFunc_ = std::move(callback); }
    void execCallbackFuncs(const engine::Touch& touch);

    bool isParentVisible() const { return areAncestorsVisible(); }

    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;
    bool takesWheelPinch() const override { return fullMode_; }

protected:
    void registerForTouches() override;

private:
    std::vector<TapFuncMeta>::iterator findTapFunc(const TapFuncMeta& callback);

    std::vector<TapFuncMeta> tapFuncs_;
    TapFuncMeta touchOutFunc_;
    int priority_ = kBoxPriority;
    bool fullMode_ = true;
};
