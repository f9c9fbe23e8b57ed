/*
 * Builds the HUD on first use, routes its buttons to dialogs and views, and decides which groups
 * of controls are visible. A tap arrives in uiButtonCallback by tag, while a change of view
 * arrives in onSwtchView through the view switch. The UI mode and the current view each set
 * visibility on their own, so the state on screen is what the last of these calls left. Whether
 * the player is visiting another planet is read from the galaxy map each time, and it blocks
 * building and the per-view changes.
 */
#include "UI/MainUI/MainUICtrl.h"

#include "App/MainViewCtrl.h"
#include "Common/AudioPlayer.h"
#include "Common/LocalizedString.h"
#include "Common/Widgets/Alert.h"
#include "Common/Widgets/UIButton.h"
#include "Ctrl/GalaxyMapCtrl.h"
#include "Ctrl/PlayerInfoCtrl.h"
#include "Net/NetCtrl.h"
#include "UI/Battle/SBattleSelectUI.h"
#include "UI/Galaxy/GalaxyCtrl.h"
#include "UI/Galaxy/RadarFrame.h"
#include "UI/Home/BuildingPopupMenu.h"
#include "UI/Home/HomeCtrl.h"
#include "UI/Home/SpacePortCtrl.h"
#include "UI/MainUI/AttackWarningIcon.h"
#include "UI/MainUI/CashButton.h"
#include "UI/MainUI/CashUI.h"
#include "UI/MainUI/FaceUI.h"
#include "UI/MainUI/HudControls.h"
#include "UI/MainUI/HudRules.h"
#include "UI/MainUI/SBuyBuildQueueBox.h"
#include "UI/MainUI/SwitchScreenUI.h"
#include "UI/Social/ChatUI.h"
#include "UI/Task/SGuideUI.h"
#include "UI/Task/STaskGuideUI.h"
#include "UI/Task/TaskMainUI.h"

using namespace engine;

namespace {

enum ButtonTag {
    kMail = 101,
    kSocial = 102,
    kBattle = 103,
    kItems = 104,
    kBuild = 105,
    kRadar = 106,
    kSettings = 108,
    kActivities = 109,
    kQuests = 110,
    kHome = 113,
};

// Each pointer is dereferenced unchecked, so a control must exist before it is listed here.
void setAllVisible(std::initializer_list<Node*> nodes, bool visible) {
    for (Node* node : nodes) node->setVisible(visible);
}

MainViewName currentView() { return MainViewCtrl::shareMainViewCtrl()->getCurrentView(); }

}  // namespace

MainUICtrl* MainUICtrl::shareMainUICtrl() { return &service<MainUICtrl>(); }

// The member is assigned before wireButtons() runs, because that method reads controls_ directly.
// Later calls return the same object, so the buttons are wired once.
HudControls& MainUICtrl::controls() {
    if (!controls_) {
        controls_ = make<HudControls>(*this);
        wireButtons();
    }
    return *controls_;
}

// The tag given here is the one that uiButtonCallback switches on, so a new button needs a row in
// this table and a case there. A row with kNoSlot is not registered with the task guide.
void MainUICtrl::wireButtons() {
    constexpr int kNoSlot = STaskGuideUI::kNone;
    const HudControls& hud = *controls_;
    // The silent ones open a dialog that has a sound of its own.
    const struct {
        SButton* button;
        ButtonTag tag;
        int guideSlot;
        Sound sound;
    } buttons[] = {
        {hud.activities, kActivities, kNoSlot, Sound::None},
        {hud.quests, kQuests, 4, Sound::Click},
        {hud.mail, kMail, 13, Sound::Click},
        {hud.social, kSocial, kNoSlot, Sound::None},
        {hud.items, kItems, 38, Sound::None},
        {hud.build, kBuild, 5, Sound::None},
        {hud.radar, kRadar, kNoSlot, Sound::Click},
        {hud.settings, kSettings, 10, Sound::None},
        {hud.battle, kBattle, 9, Sound::Click},
        {hud.home, kHome, kNoSlot, Sound::Click},
    };
    for (const auto& [button, tag, guideSlot, sound] : buttons) {
        button->setTag(tag);
        button->setTapFunc({this, &MainUICtrl::uiButtonCallback});
        button->setAudioEffect(sound);
        if (guideSlot != kNoSlot) STaskGuideUI::getInstance()->setGuideButton(guideSlot, button);
    }
    // The mall button bypasses uiButtonCallback: its tap goes to CashUI, which gets the sender and
    // with it this tag.
    hud.mall->setTag(CashUI::kMallTag);
    hud.mall->setTapFunc({this, [](Node* sender, const TapData&) { CashUI::buttonCallback(sender); }});
    hud.queue->setTapFunc({this, &MainUICtrl::DealAddBuildingQueue});
    hud.viewSwitch->setSwitchCallBack({this, &MainUICtrl::onSwtchView});
}

// A sender whose tag has no case is ignored.
void MainUICtrl::uiButtonCallback(Node* sender) {
    switch (sender->tag()) {
        case kMail:
            // The false asks the factory not to reuse an earlier mail dialog. The other dialogs
            // opened here take the default, which allows reuse.
            return showDialog(DLG_EmailListDialog, false);
        case kSocial:
            return showDialog(DLG_SSocialDialog);
        case kBattle:
            return SBattleSelectUI::show();
        case kItems:
            return showDialog(DLG_SItemUI);
        case kBuild:
            // During a visit the tap does nothing.
            if (isOnOwnSpace()) showDialog(DLG_BuildUI);
            return;
        case kRadar:
            return RadarUI_ShowRadarFrame(0);
        case kSettings:
            return showDialog(DLG_SettingUI);
        case kActivities:
            return showDialog(DLG_DoingsMainUI);
        case kQuests:
            return TaskUI_Show(0);
        case kHome:
            return returnHome();
    }
}

// At the limit of queues the player gets only a message. Below it, the price depends on the level
// of the queue technology, and when there is no price for that level no box opens.
void MainUICtrl::DealAddBuildingQueue() {
    const TechInfoCtrl& technologies = playerState().GetTechInfoCtrl();
    if (technologies.getMaxBuildQueue() >= kMostBuildQueues) return toast("BuildingText26");
    if (const auto price = buildQueuePrice(technologies.getLevelFromID(tech::kBuildQueues))) {
        SBuyBuildQueueBox::show(*price, LocalizedString("QuickPayText15"));
    }
}

// hideDialog() deals with the current dialog and the back stack first. The loop then catches
// dialogs that are children of this layer but are not tracked as current.
void MainUICtrl::resetUIData() {
    hideDialog();
    // The loop walks a copy of the child list, since removeChild() changes the real one during the
    // walk.
    for (const auto& child : std::vector(children())) {
        if (!dynamic_cast<SDialog*>(child.get())) continue;
        child->setVisible(false);
        // The others are made for each opening. Merely hidden, one would still count as open, and still listen.
        if (!dynamic_cast<PopupBox*>(child.get())) removeChild(child);
    }
}

// Each group of modes sets only the controls it names and leaves the others as they were. For
// example, StoryBuilding shows the normal panel, corner, portrait and build group, and hides the
// side groups, view switch, chat and attack icon.
void MainUICtrl::setUIMode(UIMode mode) {
    const HudControls& hud = controls();
    switch (mode) {
        case UIMode::Normal:
        case UIMode::StoryOpening:
        case UIMode::StoryBuilding:
            setAllVisible({hud.normalPanel, hud.corner, hud.face}, true);
            setAllVisible({hud.rightGroup, hud.leftGroup, hud.viewSwitch, hud.chat, hud.attackIcon},
                          mode == UIMode::Normal);
            hud.buildGroup->setVisible(mode != UIMode::StoryOpening);
            hud.visitPanel->setVisible(false);
            break;
        case UIMode::Battle:
        case UIMode::Visit:
        case UIMode::VisitBattle:
        case UIMode::SpaceBattle:
            setAllVisible({hud.normalPanel, hud.corner, hud.chat, hud.attackIcon}, false);
            // Of these four modes, Visit alone keeps the visit panel and the portrait. The view
            // switch below stays for all but Battle.
            setAllVisible({hud.visitPanel, hud.face}, mode == UIMode::Visit);
            hud.viewSwitch->setVisible(mode != UIMode::Battle);
            break;
        case UIMode::BattleOpening:
        case UIMode::VisitBattleOpening:
            // The opening modes touch nothing else, so the result depends on the mode that was set
            // before.
            hud.viewSwitch->setVisible(false);
            break;
    }
    updateHead();
}

void MainUICtrl::updateHead() { controls().face->updateHead(galaxyMap().shownGalaxy().galaxyId); }

void MainUICtrl::showGuide(float) { SGuideUI::show(playerState().getPlayerRoleInfo().tutorialStep); }

// Asking for the view already on screen does nothing. A caller that needs the switch to run again
// must call the control itself, as returnHome() does.
void MainUICtrl::switchView(MainViewName view) {
    if (view != currentView()) controls().viewSwitch->switchView(view);
}

// The range test relies on the order of the view names, with Home first and Galaxy last. Views
// outside that range, and any change during a visit, leave the buttons alone.
void MainUICtrl::onSwtchView(MainViewName view) {
    if (!isOnOwnSpace() || view < MAINVIEW_Home || view > MAINVIEW_Galaxy) return;
    const HudControls& hud = controls();
    setAllVisible(
        {hud.mail, hud.social, hud.items, hud.settings, hud.activities, hud.quests, hud.leftRail, hud.rightRail},
        view == MAINVIEW_Home);
    setAllVisible({hud.build, hud.buildSocket}, view != MAINVIEW_Galaxy);
    // The short rail stands in for the left and right rails, which are shown in the home view
    // only.
    hud.shortRail->setVisible(view != MAINVIEW_Home);
}

// Works in two steps: it ends a visit if there is one, then brings the current view back to the
// player's own places. Without a visit only the second step runs, so a tap in the home view just
// refreshes the buttons.
void MainUICtrl::returnHome() {
    // Read once at the start, so both steps below judge by the view in which the tap was made.
    const MainViewName view = currentView();
    const bool onPlanet = view == MAINVIEW_Home || view == MAINVIEW_SpacePort;
    if (!isOnOwnSpace()) {
        galaxyMap().returnHome();
        hideButtonsOnly();
        net().sendMsgWithMsgId(MSG_REQUEST_GALAXY::kId);
        if (onPlanet) {
            setBuildRadarBtn(true);
            setUIMode(UIMode::Normal);
        }
    }

    if (view == MAINVIEW_Galaxy) {
        GalaxyCtrl::sharedGalaxyCtrl()->goToGalaxy(playerState().getPlayerRoleInfo().homeGalaxyId);
        setUIMode(UIMode::Normal);
        // The current view is already the galaxy here, so switchView() would return without doing
        // anything. The control is called directly to make it run.
        controls().viewSwitch->switchView(MAINVIEW_Galaxy);
    } else if (view == MAINVIEW_BattleMap) {
        switchView(MAINVIEW_SpacePort);
    } else {
        // The view stays the same, but its buttons are set again. This has an effect only once the
        // visit has ended, since onSwtchView() returns early during one.
        onSwtchView(view);
    }
}

bool MainUICtrl::isOnOwnSpace() const { return !galaxyMap().visit.visiting; }

void MainUICtrl::setBuildRadarBtn(bool build) {
    controls().build->setVisible(build);
    controls().radar->setVisible(!build);
}

// Does nothing when the visit state and the player's corps job do not allow managing buildings.
// Otherwise the chat strip shrinks first to make room, and the menu gets its building before it
// slides up.
void MainUICtrl::showBuildingButtons(const MSG_RESP_BUILDINFO_TEMP& building) {
    if (!mayManageBuildings(galaxyMap().visit, playerState().getPlayerRoleInfo().corpsJob)) return;
    showChatUI(false, true);
    controls().buildingMenu->setBuildingInfo(building);
    AudioPlayer::getInstance()->play(Sound::BuildingMenu);
    controls().buildingMenu->showUp();
}

// The chat strip expands even if no menu was open. The selected building stays selected.
void MainUICtrl::hideButtonsOnly() {
    if (controls().buildingMenu->isShown()) controls().buildingMenu->hideAway();
    showChatUI(true, true);
}

// Tests controls_ instead of calling controls(), so that hiding the menu never builds the HUD. The
// selection is dropped in both screens even when no menu is shown; showDialog() relies on this at
// the start of every call.
void MainUICtrl::hideBuildingButtons() {
    if (controls_ && controls_->buildingMenu->isShown()) hideButtonsOnly();
    SpacePortCtrl::sharedSpacePortCtrl()->unselectBuilding();
    HomeCtrl::sharedHomeCtrl()->unselectBuilding();
}

void MainUICtrl::showChatUI(bool expand, bool animated) {
    expand ? controls().chat->expandPanel(animated) : controls().chat->shrinkPanel(animated);
}
