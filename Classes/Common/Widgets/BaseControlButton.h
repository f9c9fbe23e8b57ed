#pragma once

#include "Common/Widgets/TapCallback.h"
#include "engine/controls/ControlButton.h"

namespace engine {
class Label;
class NineSliceSprite;
class SpriteFrame;
}  // namespace engine

enum class ControlEvent : unsigned { Began = 1, Moved = 8, Ended = 64 };

/// A control button whose listener sees each touch before the button does, even one that begins elsewhere.
class BaseControlButton : public engine::ControlButton, public Tappable {
public:
    using Listener = engine::Callback<engine::Touch&, ::ControlEvent>;

    /// Without a title and a background it is blank and takes no touches.
    explicit BaseControlButton(engine::Node* title = nullptr, engine::Node* background = nullptr);
    static BaseControlButton* create(engine::Label* title, engine::NineSliceSprite* background);

    void setHighlightedLook(engine::SpriteFrame* background, engine::Color titleColor);
    bool isTouchInside(const engine::Touch& touch) const override;

    void addListener(Listener listener) { listener_ = std::move(listener); }
    void removeListener() { listener_ = {}; }

    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;

private:
    void onTapped(engine::Control*);

    Listener listener_;
};
