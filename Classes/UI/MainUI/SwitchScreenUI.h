#pragma once

#include "App/MainViewName.h"
#include "engine/core/Callback.h"
#include "engine/scene/Layer.h"

class SButton;
class SToggleButton;
struct MSG_FIGHTGALAXYBEGIN;
struct MSG_FIGHTGALAXYOVER;

namespace engine {
class Label;
class Sprite;
}  // namespace engine

/// The button that cycles through the home planet, the space port and the galaxy map. Its position is its
/// lower-right corner.
class SwitchScreenUI : public engine::Layer {
public:
    SwitchScreenUI();

    /// A view of a visited planet that is closed to the player is passed over.
    void switchView(MainViewName view);
    /// Called after every switch.
    void setSwitchCallBack(engine::Callback<MainViewName> callback) { callback_ = std::move(callback); }

    SButton* button() const { return button_; }

private:
    void switchCallback();
    MainViewName firstOpenView(MainViewName wanted) const;
    void showView(MainViewName view);
    void handleFightGalaxyBegin(const MSG_FIGHTGALAXYBEGIN& fight);
    void handleFightGalaxyOver(const MSG_FIGHTGALAXYOVER& fight);

    engine::Ref<SButton> button_;
    engine::Ref<SToggleButton> toggle_;
    engine::Ref<engine::Label> caption_;
    engine::Ref<engine::Sprite> activeDot_;
    engine::Callback<MainViewName> callback_;
    MainViewName view_ = MAINVIEW_Home;  ///< the last that it switched to; other screens change views too
};
