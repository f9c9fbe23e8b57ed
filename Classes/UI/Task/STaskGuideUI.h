#pragma once

#include <array>

#include "engine/scene/Layer.h"

class ChatUI;
class SButton;
class SScale9Button;

/// The tutorial's step engine. Screens hand it their controls under fixed slot numbers, so that a guide can point
/// at them.
class STaskGuideUI : public engine::Layer {
public:
    static constexpr int kSlotCount = 118;
    static constexpr int kNone = -1;
    /// The step that points at a building of the home map: the map fills it, the building's menu moves it on.
    static constexpr int kBuildingSlot = 15;

    /// Hidden on the HUD while no guide runs.
    static STaskGuideUI* getInstance();

    /// A slot watches the control that was registered last. Null clears it.
    void setGuideButton(int slot, SButton* button);
    void setGuideScale9Button(int slot, SScale9Button* button);
    void setGuideQenBuild(int slot, engine::Node* building) { setSlot(slot, building); }
    void setGuideChatUI(int slot, ChatUI* chat);
    /// Null when the slot is empty or its control is gone.
    engine::Node* controlAt(int slot) const;

    /// The running guide, the slot of its step, and the building kind and item that it is about; or kNone.
    int getTaskID() const { return guideId_; }
    int getGuideType() const { return stepSlot_; }
    int getBuildID() const { return buildingKind_; }
    int getItemID() const { return itemId_; }

    /// Tells the running guide, if there is one, that the awaited action is done.
    void showNext(float = 0);
    void showDelay(float seconds) { scheduleOnce(&STaskGuideUI::showNext, seconds); }
    /// Ends the running guide. The slots and the item stay.
    void hide();

private:
    void setSlot(int slot, engine::Node* control);

    std::array<engine::Weak<engine::Node>, kSlotCount> slots_;
    int guideId_ = kNone;
    int stepSlot_ = kNone;
    int buildingKind_ = kNone;
    int itemId_ = kNone;
};
