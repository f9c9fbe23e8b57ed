/*
 * Opens the radar dialog and connects its two levels of tabs. The outer tabs switch between the
 * scan page and the events page, and the events page wraps a second tab dialog whose five tabs
 * share a single list. A request to open travels from RadarUI_ShowRadarFrame() through the frame
 * and the events page to the inner dialog, which picks the tab and refreshes its icons and title.
 * Entering the frame turns the shared radar() on before asking it for fleet data, and leaving
 * turns it off.
 */
#include "UI/Galaxy/RadarFrame.h"

#include <algorithm>
#include <array>

#include "Common/LocalizedString.h"
#include "Common/QylUtils.h"
#include "Common/Widgets/Alert.h"
#include "Common/Widgets/SScale9ToggleButton.h"
#include "Ctrl/PlayerInfoCtrl.h"
#include "Ctrl/RadarInfoCtrl.h"
#include "UI/Galaxy/RadarFleetList.h"
#include "UI/Galaxy/RadarScanPage.h"
#include "UI/MainUI/MainUICtrl.h"
#include "engine/render/View.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

using namespace engine;

namespace {

enum RadarTab { kScanTab, kEventsTab };
constexpr int kRadarTabs = 2;
constexpr int kFleetListPage = 2;
constexpr int kTabIconTag = 1;  ///< the picture inside each fleet tab

struct FleetTabLook {
    std::string_view title, inactive, active;
};

// The titles are the game's own words, not keys.
constexpr std::array<FleetTabLook, kFleetTabs> kFleetTabLooks{{
    {"My Fleets", "icon_radar_my_fleets_01.png", "icon_radar_my_fleets_02.png"},
    {"Enemy Fleets", "icon_radar_enemy_fleets_01.png", "icon_radar_enemy_fleets_02.png"},
    {"Corps Fleets", "icon_radar_corps_fleets_01.png", "icon_radar_corps_fleets_02.png"},
    {"Battle Fleets", "icon_radar_battle_fleets_01.png", "icon_radar_battle_fleets_02.png"},
    {"Sent Fleets", "icon_radar_sent_fleets_01.png", "icon_radar_sent_fleets_02.png"},
}};

// Guards the indexing of kFleetTabLooks: a negative tab, which means that none is chosen, fails
// the test just like one past the end.
bool isFleetTab(int tab) { return tab >= 0 && tab < kFleetTabs; }

}  // namespace

std::string_view fleetTabTitle(int tab) { return isFleetTab(tab) ? kFleetTabLooks[tab].title : std::string_view(); }

std::string_view fleetTabIcon(int tab, bool active) {
    if (!isFleetTab(tab)) return {};
    return active ? kFleetTabLooks[tab].active : kFleetTabLooks[tab].inactive;
}

// Without a radar building only an alert appears. A page below 0 counts as 0, the scan. Page 3,
// for example, opens the events tab and then fleet tab 2, "Corps Fleets".
void RadarUI_ShowRadarFrame(int page) {
    if (playerState().GetBulidInfoCtrl().getAlreadyBuildNumberByID(BuildingKind::Radar) == 0) {
        return Alert::getInstance()->show(LocalizedString("BuildingText27"));
    }
    MainUICtrl& hud = *MainUICtrl::shareMainUICtrl();
    hud.showDialog(DLG_RadarFrame, true);
    auto* frame = hud.currentDialogAs<RadarFrame>();
    if (!frame) return;
    page = std::max(page, 0);
    if (page == 0) return frame->enterPage(kScanTab);
    // The outer tab has to come first: entering the events page selects its own last tab, or 0,
    // and the next call then overrides that choice.
    frame->enterPage(kEventsTab);
    frame->showFleetList(page - 1);
}

// The radar

RadarFrame::RadarFrame() : RadarTabs("RadarDialog.xml", kRaisedDialogPriority, true) {
    // What an earlier visit collected is stale.
    radar().clear();
}

void RadarFrame::initPageList() {
    // Kept in a member as well as added to the pages, so that showFleetList() can forward to it.
    eventsPage_ = create<RadarEventsPage>(kEventsTab, this, "6");
    addPage(create<RadarScanPage>(kScanTab, this, "5"), kScanTab);
    addPage(eventsPage_, kEventsTab);
    initMenuList();
}

// Runs when the pages are built and again on every entry. If the layout has no control "4",
// hasTabs_ is false and enterPage() does nothing.
void RadarFrame::initMenuList() {
    hasTabs_ = FindControl("4") != nullptr;
    if (hasTabs_) initTabButtons(1, kRadarTabs, 4);
}

void RadarFrame::onEnter() {
    RadarTabs::onEnter();
    connectCloseBtnCallback("1/2");
    connectReturnBtnCallback("1/1");
    if (auto* backdrop = optionalControl<Sprite>("1/1/4")) {
        backdrop->setFrame(QylUtils::createIconSprite("galaxySpaceBg.png"));
    }
    initMenuList();
    // Turned on before the request goes out, so that the radar is already collecting when the
    // answers arrive.
    radar().setEnabled(true);
    radar().reRequestJumpShipTeamInfoDatas();
    // Back from the HUD's back stack: the page that it showed enters again.
    if (getTab() >= 0) setTab(getTab());
}

void RadarFrame::onExit() {
    radar().setEnabled(false);
    RadarTabs::onExit();
}

void RadarFrame::enterPage(int tab) {
    if (hasTabs_) setTab(tab);
}

void RadarFrame::showFleetList(int fleetTab) {
    if (eventsPage_) eventsPage_->showFleetList(fleetTab);
}

// The page of fleets under way

RadarEventsPage::RadarEventsPage(int index, SDialogBase* dialog, std::string_view rootPath)
    : PageWidget(index, dialog, rootPath) {
    // Null when the root control is of another type, in which case enter(), exit() and
    // showFleetList() do nothing.
    events_ = dynamic_cast<RadarEventsDialog*>(rootControl());
    const Size window = view().designSize();
    if (events_) events_->setPosition({window.width / 2, window.height / 2});
}

void RadarEventsPage::enter() {
    // The page does not own the dialog, so it may be gone by now. The local Ref holds it for the
    // length of the call.
    const Ref<RadarEventsDialog> events = events_.get();
    if (!events) return;
    events->setVisible(true);
    // With no tab chosen yet this enters tab 0, "My Fleets"; otherwise the tab last shown is
    // entered again.
    events->enterPage(std::max(events->getTab(), 0));
}

void RadarEventsPage::exit() {
    if (const Ref<RadarEventsDialog> events = events_.get()) events->setVisible(false);
}

void RadarEventsPage::showFleetList(int fleetTab) {
    if (const Ref<RadarEventsDialog> events = events_.get()) events->enterPage(fleetTab);
}

// The fleet tabs

RadarEventsDialog::RadarEventsDialog(int priority) : RadarTabs("RadarEventsDialog.xml", priority, true) {}

RadarEventsDialog* RadarEventsDialog::create(int priority) {
    auto* events = engine::create<RadarEventsDialog>(priority);
    return events->init() ? events : nullptr;
}

void RadarEventsDialog::initPageList() {
    auto* list = engine::create<RadarFleetList>(kFleetListPage, this, "3");
    // The same list object stands behind all five tab numbers. It learns which fleets to show from
    // the tab handed to updatePageData().
    for (int tab = 0; tab < kFleetTabs; ++tab) addPage(list, tab);
    title_ = optionalControl<Label>("4");
    initMenuList();
}

void RadarEventsDialog::initMenuList() {
    hasTabs_ = FindControl("1") != nullptr;
    if (!hasTabs_) return;
    initTabButtons(1, kFleetTabs, 1);
    // Sets every picture afresh, so that only the current tab is lit, or none when no tab is
    // chosen.
    for (int tab = 0; tab < kFleetTabs; ++tab) setMenuIconStatus(tabButton(tab), tab == getTab());
}

void RadarEventsDialog::onEnter() {
    RadarTabs::onEnter();
    title_ = optionalControl<Label>("4");
    initMenuList();
}

void RadarEventsDialog::enterPage(int fleetTab) {
    if (hasTabs_) setTab(fleetTab);
}

void RadarEventsDialog::setTab(int index) {
    RadarTabs::setTab(index);
    // The base call has updated both tab numbers by now. Off comes before on, so that a tab which
    // is both previous and current ends up lit. Going from tab 0 to 3 gives button 0 its "_01"
    // picture and button 3 its "_02" one.
    if (getPreviousTab() >= 0) setMenuIconStatus(tabButton(getPreviousTab()), false);
    if (getTab() >= 0) setMenuIconStatus(tabButton(getTab()), true);
    if (title_ && isFleetTab(index)) title_->setText(fleetTabTitle(index));
}

void RadarEventsDialog::setMenuIconStatus(Node* button, bool active) {
    if (!button) return;
    auto* icon = dynamic_cast<Sprite*>(button->childByTag(kTabIconTag));
    // The tab is worked out from the button's tag, so tag 4 takes the pictures of tab 3, "Battle
    // Fleets".
    if (icon) icon->setFrame(QylUtils::createIconSprite(fleetTabIcon(tagId2TabIdx(button->tag()), active)));
}
