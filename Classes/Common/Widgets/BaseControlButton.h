#pragma once

#include "Common/Widgets/TapCallback.h"
#include "engine/scene/Layer.h"

namespace engine {
class Label;
class NineSliceSprite;
class SpriteFrame;
}  // namespace engine

enum class ControlEvent : unsigned { Began = 1, Moved = 8, Ended = 64 };

/// A title on a nine-slice background, centred on its position and lit while a finger is on it. Its
/// listener sees each touch before the button does, even one that begins elsewhere.
class BaseControlButton : public engine::Layer, public Tappable {
public:
    using Listener = engine::Callback<engine::Touch&, ControlEvent>;

    static BaseControlButton* create(engine::Label* title, engine::NineSliceSprite* background);

    void setHighlightedLook(engine::SpriteFrame* background, engine::Color titleColor);
    bool isHighlighted() const { return highlighted_; }
    bool isTouchInside(const engine::Touch& touch) const;

    void addListener(Listener listener) { listener_ = std::move(listener); }
    void removeListener() { listener_ = {}; }

    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;
    void onTouchCancelled(engine::Touch&) override { letGo(); }
    void onExit() override;

    /// Whether it holds a touch.
    bool isHeld() const { return held_; }

private:
    struct Look {
        engine::Ref<engine::SpriteFrame> background;
        engine::Color titleColor;
    };

    void setHighlighted(bool highlighted);
    void letGo();

    engine::Ref<engine::Label> title_;
    engine::Ref<engine::NineSliceSprite> background_;
    Look normal_, lit_;
    Listener listener_;
    bool highlighted_ = false;
    bool held_ = false;
};
