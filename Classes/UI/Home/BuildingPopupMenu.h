#pragma once

#include <optional>

#include "UI/MainUI/MessageBox.h"
#include "UI/MainUI/SUseMoneyBox.h"

class UIButton;
struct MSG_RESP_BUILDINFO_TEMP;
namespace engine {
class NineSliceSprite;
}

enum PopupMenuBtn {
    POPUP_BTN_INFO,
    POPUP_BTN_UPGRADE,
    POPUP_BTN_COLLECT,
    POPUP_BTN_CANCEL,
    POPUP_BTN_SPEEDUP,
    POPUP_BTN_ENTER,
};

/// The buttons for a building, from left to right. `boxType` is its kind's "InteractiveBoxType".
std::vector<PopupMenuBtn> popupButtonsFor(const MSG_RESP_BUILDINFO_TEMP& building, int boxType, int maxLevel);

/// The bar of actions for the selected building. Its origin is the middle of its foot.
class BuildingPopupMenu : public engine::Node {
public:
    static BuildingPopupMenu* sharedBuildingPopupMenu() { return &engine::service<BuildingPopupMenu>(); }

    BuildingPopupMenu();
    ~BuildingPopupMenu() override;

    void setBuildingInfo(const MSG_RESP_BUILDINFO_TEMP& building);
    void updateBuildingInfo(const MSG_RESP_BUILDINFO_TEMP&) {}
    void setTouchEnable(bool enabled);
    void showUp();
    void hideAway();
    bool isShown() const { return shown_; }

private:
    /// Null once the building is no longer selected, so that a box which is answered late acts on nothing.
    const MSG_RESP_BUILDINFO_TEMP* buildingInfo() const;

    UIButton* addPopButton(PopupMenuBtn which, engine::Point place);
    void showUpEnd();

    void buttonCallback(engine::Node* sender);
    void onCancelConfirm(MessageBox::Button answer);
    void _onSpeedUpCallback(SUseMoneyBox::Choice choice);

    // The steps of an upgrade, in their order.
    void popUpUpgradeInfo(const MSG_RESP_BUILDINFO_TEMP& building);
    void popUpUpgradeInfoResPlanet(const MSG_RESP_BUILDINFO_TEMP& building);
    void onUpgradeConfirm();
    void _onMinTimeSpeedUpCallback(SUseMoneyBox::Choice choice);
    void checkBuildNeedResource();
    void onBuildBuyResourceConfirm();

    engine::Ref<engine::NineSliceSprite> background_;
    engine::Ref<engine::Label> titleLabel;
    std::vector<engine::Ref<UIButton>> allButtons, shownButtons;
    int buildingIndex_ = -1;
    std::optional<int> soonestQueueRecord;  ///< its index, while the player is asked to finish it
    std::string buildingName;
    bool shown_ = false, hasMaxLevel = false, atMaxLevel = false;
};
