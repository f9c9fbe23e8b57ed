#pragma once

#include "Common/Layout/DialogType.h"
#include "Common/Widgets/TapCallback.h"
#include "engine/scene/Layer.h"

namespace engine {
class Sprite;
}

class SButton;

/// The layer beneath every dialog and box. It has no extent, so it grows and shrinks about its
/// position, and it takes no touch unless it is given a background.
class SDialog : public engine::Layer {
public:
    SDialog();

    bool init() override;

    DialogType getDialogID() const { return type_; }
    void setDialogID(DialogType type) { type_ = type; }

    /// How the dialog reports a choice to whoever opened it.
    virtual void setCallback(TapCallback callback) { callback_ = std::move(callback); }
    virtual void callback(engine::Node* sender, const TapData& data) { callback_(sender, data); }

    /// Adds a button that calls buttonTapped().
    virtual SButton* addButton(SButton* button);
    virtual SButton* addButton(std::string_view upName, std::string_view downName, engine::Point position);
    virtual void buttonTapped(engine::Node* sender, const TapData& data) { callback(sender, data); }

    /// A tap on the background calls back with the dialog and the touch's place in the world.
    void setBGSprite(engine::Sprite* sprite);
    void setBGFrameName(std::string_view name);

    virtual bool setContent(unsigned content) = 0;

    /// Run by the HUD once the dialog has opened.
    virtual void onShowActionEnd() {}
    /// Run by the HUD before it opens the dialog and when it closes it: the place to forget a selection.
    virtual void clearCacheData() {}

    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;

private:
    engine::Ref<engine::Sprite> background_;
    TapCallback callback_;
    DialogType type_ = DLG_None;
};
