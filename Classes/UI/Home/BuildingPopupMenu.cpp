/*
 * Shows a row of action buttons for the selected building and carries out the one tapped.
 * setBuildingInfo() picks and places the buttons, and showUp() and hideAway() animate them. The
 * menu keeps the building's index rather than its record, and buildingInfo() looks the record up
 * again at each step, because the selection can change while a dialog is open. An upgrade passes
 * through a dialog, then the queue check, then the resource check, before the scene starts it.
 */
#include "UI/Home/BuildingPopupMenu.h"

#include "App/MainViewCtrl.h"
#include "Common/AudioPlayer.h"
#include "Common/Format.h"
#include "Common/LocalizedString.h"
#include "Common/Palette.h"
#include "Common/QylUtils.h"
#include "Common/Widgets/CustomLabelTTF.h"
#include "Common/Widgets/UIButton.h"
#include "Ctrl/GalaxyMapCtrl.h"
#include "Ctrl/PlayerInfoCtrl.h"
#include "Net/NetCtrl.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Home/BuildChecks.h"
#include "UI/Home/BuildUpgradeInfo.h"
#include "UI/Home/BuildUpgradeInfoMain.h"
#include "UI/Home/BuildUpgradeInfoResPlanet.h"
#include "UI/Home/HomeCtrl.h"
#include "UI/Home/QenBuild.h"
#include "UI/Home/SpacePortCtrl.h"
#include "UI/MainUI/MainUICtrl.h"
#include "UI/MainUI/SCommonMsgBox.h"
#include "UI/Task/STaskGuideUI.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/NineSliceSprite.h"

using namespace engine;

namespace {

/// In the order of PopupMenuBtn.
constexpr struct {
    // A button's position in this table becomes its tag and its index in allButtons, so a new
    // entry must match the enum.
    std::string_view icon, caption;
    int guideSlot = STaskGuideUI::kNone;
} kButtons[] = {
    {"icon_buildinginfo.png", "BuildPopupUIText1"}, {"icon_upgrade.png", "BuildPopupUIText2", 62},
    {"icon_collect.png", "BuildPopupUIText3", 17},  {"icon_cancel.png", "BuildPopupUIText4"},
    {"icon_acce.png", "BuildPopupUIText5"},         {"icon_enter.png", "BuildPopupUIText6", 16},
};

constexpr float kButtonPitch = 120, kButtonGap = 30, kButtonY = 20, kHiddenY = -40, kHiddenStep = 10, kTitleY = 120;
constexpr float kFadeSeconds = 0.25f, kSlideSeconds = 0.15f, kStaggerSeconds = 0.05f;

bool isOnResourcePlanet() { return galaxyMap().visit.kind == GalaxyKind::ResourcePlanet; }

/// Null in a view without buildings.
BuildingScene* currentScene() {
    const MainViewName view = MainViewCtrl::shareMainViewCtrl()->getCurrentView();
    if (view == MAINVIEW_Home) return HomeCtrl::sharedHomeCtrl();
    return view == MAINVIEW_SpacePort ? SpacePortCtrl::sharedSpacePortCtrl() : nullptr;
}

// Stops what the node is still doing first; otherwise a fade out in progress would work against a
// new fade in.
void restart(Node& node, Ref<Action> action) {
    node.stopAllActions();
    node.runAction(std::move(action));
}

void slide(Node& button, float turn, float y, const Ref<Action>& fade) {
    using namespace actions;
    restart(button, sequence(delay(turn * kStaggerSeconds),
                             parallel(easeIn(moveTo(kSlideSeconds, {button.position().x, y}), 2), fade)));
}

template <class Dialog>
void openUpgradeDialog(const MSG_RESP_BUILDINFO_TEMP& building, TapCallback onConfirm) {
    Dialog* dialog = Dialog::create();
    if (!dialog) return;
    // The dialog is added before it is filled, and the callback is in place before its button can
    // be tapped.
    MainUICtrl::shareMainUICtrl()->addChild(dialog);
    dialog->setConfirmTapFunc(std::move(onConfirm));
    dialog->setIDLevel(building.kind, building.level);
}

}  // namespace

// Returns the buttons in display order, starting with information. For example, box type 2 at
// level 3 of 10 and idle gives information, enter and upgrade. Box type 1 at level -1 and busy
// gives information, collect and speed up.
std::vector<PopupMenuBtn> popupButtonsFor(const MSG_RESP_BUILDINFO_TEMP& building, int boxType, int maxLevel) {
    constexpr int kProducer = 1, kInformationOnly = 8, kWithScreen[] = {2, 5, 13};
    const bool busy = building.remainingSeconds > 0;

    std::vector buttons{POPUP_BTN_INFO};
    if (std::ranges::count(kWithScreen, boxType)) buttons.push_back(POPUP_BTN_ENTER);
    // The test for 0 is needed beside the comparison: a building at level -1 would otherwise pass
    // as below a maximum of 0.
    if (boxType != kInformationOnly && !busy && maxLevel != 0 && building.level < maxLevel) {
        buttons.push_back(POPUP_BTN_UPGRADE);
    }
    if (boxType == kProducer) buttons.push_back(POPUP_BTN_COLLECT);
    // Work on a building still at level -1 can be sped up but not cancelled from here.
    if (busy && building.level != -1) buttons.push_back(POPUP_BTN_CANCEL);
    if (busy) buttons.push_back(POPUP_BTN_SPEEDUP);
    return buttons;
}

BuildingPopupMenu::BuildingPopupMenu() {
    setVisible(false);
    background_ = make<NineSliceSprite>(QylUtils::createIconSprite("building_popupbg.png"), Rect{{340, 60}, {1, 1}});
    background_->setAnchor({0.5, 0});
    background_->setOpacity(0);
    background_->setContentSize({director().windowSize().width, background_->contentSize().height});
    addChild(background_, -1);

    for (const auto& [icon, caption, guideSlot] : kButtons) {
        UIButton* button = UIButton::createWithIconName(icon, "building_btn_def.png", "building_btn_act.png");
        // A missing image still yields a button, so that later ones keep the index that matches
        // their enum value.
        if (!button) button = engine::create<UIButton>();
        button->setButtonString(LocalizedString(caption));
        button->setLabelColor({255, 255, 255});
        button->setLabelFontName("MagistralC");
        button->setLabelFontSize(17);
        button->setLabelAnchor({0.5f, 0.14f});
        button->setIconAnchor({0.5f, 0.6f});
        button->setAnchor({0, 0});
        button->setTapFunc({this, &BuildingPopupMenu::buttonCallback});
        // Read before the button is appended, so the first one gets tag 0.
        button->setTag(static_cast<int>(allButtons.size()));
        button->setOpacity(0);
        allButtons.emplace_back(button);
        if (guideSlot != STaskGuideUI::kNone) STaskGuideUI::getInstance()->setGuideButton(guideSlot, button);
    }
    shownButtons = allButtons;

    titleLabel = CustomLabelTTF::create(" ", "MagistralC", 20);
    titleLabel->setAnchor({0.5, 0});
    titleLabel->setPosition({0, kTitleY});
    titleLabel->setColor(palette::kFigure);
    titleLabel->setOpacity(0);
    addChild(titleLabel);
}

BuildingPopupMenu::~BuildingPopupMenu() = default;

void BuildingPopupMenu::setBuildingInfo(const MSG_RESP_BUILDINFO_TEMP& building) {
    if (building.kind == BuildingKind::Warehouse) net().get_MSG_REQUEST_STORAGERESOURCE();
    const auto rowOf = [&](Table table) -> auto& {
        return tables().FindPropertyMap(table, static_cast<int>(building.kind));
    };
    // On a resource planet the maximum comes from the fortification table, while the name and the
    // box type are read from the building table in both cases.
    const int maxLevel = rowOf(isOnResourcePlanet() ? Table::FortificationStar : Table::Building).integer("MaxLevel");
    buildingIndex_ = building.index;
    buildingName = rowOf(Table::Building).text("BuildingName");
    atMaxLevel = building.level >= maxLevel;
    hasMaxLevel = maxLevel != 0;
    // Levels -1 and 0 both show as Lv 1, and level 3 shows as Lv 4.
    titleLabel->setText(formatText("%s (Lv %d)", buildingName, std::max(int{building.level}, 0) + 1));

    // Empties shownButtons before the new choice is added. The buttons themselves live on in
    // allButtons, and are made transparent so that they can fade in when used again.
    for (const auto& button : std::exchange(shownButtons, {})) {
        button->setOpacity(0);
        button->removeFromParent();
    }
    const auto buttons = popupButtonsFor(building, rowOf(Table::Building).integer("InteractiveBoxType"), maxLevel);
    // Centres the row on the menu's origin; buttons are anchored at their left edge. Three buttons
    // start at (30 - 360) / 2 = -165, then -45 and 75. With 90 taken up by each, the last ends at
    // 165.
    float x = (kButtonGap - static_cast<float>(buttons.size()) * kButtonPitch) / 2;
    for (const PopupMenuBtn which : buttons) {
        addPopButton(which, {x, kButtonY});
        x += kButtonPitch;
    }
}

UIButton* BuildingPopupMenu::addPopButton(PopupMenuBtn which, Point place) {
    UIButton* button = shownButtons.emplace_back(allButtons[which]);
    button->setPosition(place);
    addChild(button);
    return button;
}

// Gives null when the view has no buildings, nothing is selected or the selection is no longer the
// building this menu was filled for. A result that is not null also proves that currentScene() is
// not null, which the callers rely on.
const MSG_RESP_BUILDINFO_TEMP* BuildingPopupMenu::buildingInfo() const {
    const BuildingScene* scene = currentScene();
    const QenBuild* selected = scene ? scene->getSelectedBuilding() : nullptr;
    return selected && selected->index() == buildingIndex_ ? selected->record() : nullptr;
}

void BuildingPopupMenu::setTouchEnable(bool enabled) {
    for (const auto& button : shownButtons) button->setTouchEnabled(enabled);
}

void BuildingPopupMenu::showUp() {
    using namespace actions;
    shown_ = true;
    // Cancels a hide still pending from hideAway(), which would otherwise make the reopened menu
    // vanish.
    stopAllActions();
    setVisible(true);
    restart(*titleLabel, fadeIn(kFadeSeconds));
    // Counts down, so the last button moves first: with three buttons the waits are 0.10, 0.05 and
    // 0 seconds.
    auto turn = static_cast<float>(shownButtons.size());
    for (const auto& button : shownButtons) {
        button->setPosition({button->position().x, kHiddenY});
        slide(*button, --turn, kButtonY, fadeIn(kSlideSeconds));
    }
    setTouchEnable(true);
    restart(*background_, sequence(fadeIn(kFadeSeconds), call(this, &BuildingPopupMenu::showUpEnd)));
}

void BuildingPopupMenu::showUpEnd() {
    STaskGuideUI& guide = *STaskGuideUI::getInstance();
    const auto* building = buildingInfo();
    // The guide moves on only if it is waiting for a building of this kind.
    if (building && guide.getGuideType() == STaskGuideUI::kBuildingSlot &&
        guide.getBuildID() == static_cast<int>(building->kind)) {
        guide.showNext();
    }
}

void BuildingPopupMenu::hideAway() {
    using namespace actions;
    // A second call, or one before showUp(), does nothing.
    if (!std::exchange(shown_, false)) return;
    restart(*titleLabel, fadeOut(kFadeSeconds));
    // Counts up, so here the first button leaves first, and each sinks 10 lower: -40, -50, -60.
    // After the loop it equals the number of buttons. With three, the menu is hidden after 0.25 +
    // 0.15 = 0.40 seconds, when the last slide has ended at 0.25.
    float turn = 0;
    for (const auto& button : shownButtons) {
        slide(*button, turn, kHiddenY - kHiddenStep * turn, fadeOut(kSlideSeconds));
        ++turn;
    }
    // Takes effect at once, so a button that is still fading cannot be tapped.
    setTouchEnable(false);
    restart(*background_, fadeOut(kFadeSeconds));
    // What has faded away need not be drawn.
    runAction(sequence(delay(kFadeSeconds + turn * kStaggerSeconds), hide()));
}

void BuildingPopupMenu::buttonCallback(Node* sender) {
    const auto* building = buildingInfo();
    if (!building) return;
    switch (sender->tag()) {
        case POPUP_BTN_INFO:
            AudioPlayer::getInstance()->play(Sound::Popup);
            return currentScene()->viewBuildInfo();
        case POPUP_BTN_UPGRADE:
            return isOnResourcePlanet() ? popUpUpgradeInfoResPlanet(*building) : popUpUpgradeInfo(*building);
        case POPUP_BTN_COLLECT:
            return HomeCtrl::sharedHomeCtrl()->harvest();
        case POPUP_BTN_CANCEL:
            return SCommonMsgBox::showMsgBox(
                LocalizedString("CommonMsgBox_Title"),
                LocalizedString("BuildingText1") + buildingName + LocalizedString("BuildingText20"),
                {this, &BuildingPopupMenu::onCancelConfirm});
        case POPUP_BTN_SPEEDUP:
            return SUseMoneyBox::showUseBox(LocalizedString(kButtons[POPUP_BTN_SPEEDUP].caption),
                                            playerState().GetBulidInfoCtrl().secondsLeft(*building),
                                            {this, &BuildingPopupMenu::_onSpeedUpCallback}, buildingName);
        case POPUP_BTN_ENTER:
            return currentScene()->enterBuild();
    }
}

void BuildingPopupMenu::onCancelConfirm(MessageBox::Button answer) {
    // The building is looked up again because the selection may have changed while the question
    // was open. Any answer other than Cancel counts as consent.
    if (answer != MessageBox::Button::Cancel && buildingInfo()) currentScene()->cancelUpgrade();
}

void BuildingPopupMenu::_onSpeedUpCallback(SUseMoneyBox::Choice choice) {
    if (buildingInfo()) DealSpeedUp(buildingIndex_, choice);
}

void BuildingPopupMenu::popUpUpgradeInfo(const MSG_RESP_BUILDINFO_TEMP& building) {
    // Repeats the limits that decide whether the button is shown, using the values stored by
    // setBuildingInfo().
    if (!hasMaxLevel || atMaxLevel) return;
    const TapCallback onConfirm{this, &BuildingPopupMenu::onUpgradeConfirm};
    // These two kinds get the larger box with the picture and the unlock list.
    if (building.kind == BuildingKind::CivicCenter || building.kind == BuildingKind::SpaceStation) {
        return openUpgradeDialog<BuildUpgradeInfoMain>(building, onConfirm);
    }
    openUpgradeDialog<BuildUpgradeInfo>(building, onConfirm);
}

void BuildingPopupMenu::popUpUpgradeInfoResPlanet(const MSG_RESP_BUILDINFO_TEMP& building) {
    openUpgradeDialog<BuildUpgradeInfoResPlanet>(building, {this, &BuildingPopupMenu::onUpgradeConfirm});
}

// Starts the checks after the dialog is confirmed. With no record from soonestOfFullQueues() it
// goes straight to the resources; otherwise the player is first offered to free that queue, and
// the record is kept for the answer.
void BuildingPopupMenu::onUpgradeConfirm() {
    if (!buildingInfo()) return;
    soonestQueueRecord = soonestOfFullQueues();
    if (!soonestQueueRecord) return checkBuildNeedResource();
    offerToFreeQueue(*soonestQueueRecord, {this, &BuildingPopupMenu::_onMinTimeSpeedUpCallback});
}

void BuildingPopupMenu::_onMinTimeSpeedUpCallback(SUseMoneyBox::Choice choice) {
    // Taking the record out clears it, so one offer is acted on at most once.
    const auto soonest = std::exchange(soonestQueueRecord, std::nullopt);
    // The upgrade goes on only if freeQueue() reports success; otherwise it ends here.
    if (soonest && buildingInfo() && freeQueue(*soonest, choice)) checkBuildNeedResource();
}

// Requires that buildingInfo() is not null; both callers test it first. The cost is that of the
// next index, so a building at level 3 is priced for 4.
void BuildingPopupMenu::checkBuildNeedResource() {
    const auto& building = *buildingInfo();
    coverBuildCost(building.kind, building.level + 1, {this, &BuildingPopupMenu::onBuildBuyResourceConfirm});
}

// The last step, reached through coverBuildCost(). It checks the selection once more, because
// startUpgrade() is given no building.
void BuildingPopupMenu::onBuildBuyResourceConfirm() {
    if (buildingInfo()) currentScene()->startUpgrade();
}
