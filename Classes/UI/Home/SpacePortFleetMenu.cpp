/*
 * Shows the menu of one fleet on the HUD and carries out the item that is tapped. show creates the
 * shared instance when there is none, and showPopMenu notes the fleet's ID and ownership, builds a
 * matching item list, unfolds it and sets the title from the stored record or from the answer to a
 * request. The handlers work from teamId and look the fleet up anew, as its sprite may have been
 * rebuilt meanwhile. Viewing a fleet swaps the item list for the overview panel inside the same
 * node.
 */
#include "UI/Home/SpacePortFleetMenu.h"

#include "Common/LocalizedString.h"
#include "Common/Widgets/SSPopMenu.h"
#include "Common/Widgets/SScale9Button.h"
#include "Common/Widgets/ZOrder.h"
#include "Ctrl/GalaxyMapCtrl.h"
#include "Ctrl/PlayerInfoCtrl.h"
#include "Net/NetCtrl.h"
#include "UI/Battle/ShipTeam.h"
#include "UI/Fleet/DismissFleetComfirmBox.h"
#include "UI/Fleet/ForceUIOpeners.h"
#include "UI/Fleet/ShipTeamInfoOverview.h"
#include "UI/Home/SpacePortCtrl.h"
#include "UI/MainUI/MainUICtrl.h"
#include "engine/actions/Actions.h"
#include "engine/render/View.h"

using namespace engine;

namespace {

constexpr int kWidth = 220, kFacings = 4;
constexpr int kHomeHeight = 306, kCorpsHeight = 250, kOthersHeight = 90;
constexpr Point kFromCenter{30, 205};
constexpr float kFoldedScale = 0.1f, kUnfoldTime = 0.05f;

enum ItemTag { kView, kTurn, kChange, kSupplies, kDismiss, kGoHome };

SpacePortCtrl& port() { return *SpacePortCtrl::sharedSpacePortCtrl(); }
const ShipInfoCtrl& ships() { return playerState().GetShipInfoCtrl(); }

/// The corner of a summary that lies over `middle`, or else clear of the window's edges and of the HUD along them.
Point summaryCorner(Point middle, Size summary) {
    constexpr float kSideRoom = 120, kFootRoom = 40, kTopBar = 34, kHeadRoom = 56;
    const Size window = view().designSize();
    const Point last(window.width - summary.width - kSideRoom, window.height - summary.height - kTopBar);
    Point corner = middle - summary.center();
    // A corner is moved just when it lies past a limit. With a window 960 wide and a summary 300
    // wide, a middle at x = 100 gives -50 and so 120, while one at 900 gives 750, past the limit
    // of 540, and so 540.
    if (corner.x < 0) corner.x = kSideRoom;
    if (corner.y < 0) corner.y = kFootRoom;
    // The upper limits are applied last, so they win in a window too small to satisfy both.
    if (corner.x > last.x) corner.x = last.x;
    if (corner.y > last.y) corner.y = last.y - kHeadRoom;
    return {std::round(corner.x), std::round(corner.y)};
}

}  // namespace

// One line of the menu: its tag, the key of its localized text and the method that a tap calls.
struct SpacePortFleetMenu::Item {
    ItemTag tag;
    const char* text;
    void (SpacePortFleetMenu::*action)();
};

void SpacePortFleetMenu::show(const ShipTeam* team) {
    if (!instance_) {
        instance_ = createAndInit<SpacePortFleetMenu>();
        MainUICtrl::shareMainUICtrl()->addChild(instance_, kPopupZOrder);
    }
    // Without a team the menu keeps its former content and is just put in its place.
    if (team) instance_->showPopMenu(*team);
    instance_->setPosition(view().designSize().center() + kFromCenter);
}

void SpacePortFleetMenu::hide() {
    if (instance_) instance_->hidePopMenu();
}

bool SpacePortFleetMenu::init() {
    initPopMenu();
    return true;
}

void SpacePortFleetMenu::onExit() {
    // Leaving the stage counts as closing, so the chat comes back if the menu was open and a
    // pending title request is forgotten.
    hidePopMenu();
    Node::onExit();
}

void SpacePortFleetMenu::initPopMenu() {
    // Hidden from the start, so that a hide before the first showing does not touch the chat.
    setVisible(false);
    overview = createAndInit<ShipTeamInfoOverview>();
    if (!overview) return;
    overview->setVisible(false);
    overview->setTouchPriority(kTopmostPopupPriority);
    overview->setAnchor({0, 0});
    addChild(overview);
}

void SpacePortFleetMenu::applyMenuType() {
    // The full list is for an own fleet at home. The other method tells own fleets from those of
    // others.
    isOwnTeam && !galaxyMap().visit.visiting ? initWithHomeType() : initWithCorpType();
}

void SpacePortFleetMenu::initWithHomeType() {
    using Menu = SpacePortFleetMenu;
    buildMenu(kHomeHeight, {{kView, "MenuText1", &Menu::onClickView},
                            {kTurn, "MenuText2", &Menu::onClickTurn},
                            {kChange, "MenuText3", &Menu::onClickChange},
                            {kSupplies, "MenuText4", &Menu::onClickSupplies},
                            {kDismiss, "MenuText5", &Menu::onClickDismiss}});
    // Its box has a sound of its own.
    popMenu->getItemByTag(kDismiss)->setAudioEffect(Sound::None);
}

void SpacePortFleetMenu::initWithCorpType() {
    using Menu = SpacePortFleetMenu;
    if (!isOwnTeam) return buildMenu(kOthersHeight, {{kView, "MenuText1", &Menu::onClickView}});
    buildMenu(kCorpsHeight, {{kView, "MenuText1", &Menu::onClickView},
                             {kTurn, "MenuText2", &Menu::onClickTurn},
                             {kGoHome, "MenuText6", &Menu::onClickGoHome},
                             {kChange, "MenuText3", &Menu::onClickChange}});
}

void SpacePortFleetMenu::buildMenu(int height, std::initializer_list<Item> items) {
    removeChild(popMenu);
    popMenu = SSPopMenu::create(kWidth, height);
    popMenu->setAnchor({0, 0});
    // Puts the list's top edge at the node's y = 0 whatever its height, so lists of different
    // lengths hang from the same line.
    popMenu->setPosition({0, -popMenu->contentSize().height});
    addChild(popMenu);
    for (const Item& item : items) popMenu->addMenuItem(item.tag, LocalizedString(item.text), {this, item.action});
}

void SpacePortFleetMenu::showPopMenu(const ShipTeam& team) {
    teamId = team.fleetId();
    isOwnTeam = team.isOwn();
    // Reads isOwnTeam and creates popMenu, so it has to stand between the two assignments and the
    // first use of the list.
    applyMenuType();
    popMenu->setVisible(true);
    // An unfolding that is still running would go on changing the scale alongside the new one.
    stopAllActions();
    setScaleY(kFoldedScale);
    runAction(actions::scaleTo(kUnfoldTime, 1));

    if (const auto* fleet = ships().GetShipTeamInfo(teamId)) {
        onRecvShipteamInfo(*fleet);
    } else {
        // Observes before asking, so that the answer finds its receiver in place.
        observeRecords(this, &SpacePortFleetMenu::onRecvShipteamInfo);
        ships().requestShipteamInfo(teamId);
    }
    MainUICtrl::shareMainUICtrl()->showChatUI(false, true);
    setVisible(true);
}

void SpacePortFleetMenu::hidePopMenu() {
    // endTeamSelection hides the menu even when none is open, and in that case the chat must stay
    // as it is.
    if (isVisible()) MainUICtrl::shareMainUICtrl()->showChatUI(true, true);
    setVisible(false);
    if (overview) overview->setVisible(false);
    ignoreMessage(this, MSG_RESP_SHIPTEAMINFO::kId);
}

void SpacePortFleetMenu::onRecvShipteamInfo(const MSG_RESP_SHIPTEAMINFO& fleet) {
    // An answer about another fleet is passed over and the wait goes on. The right one sets the
    // title and ends the observing.
    if (fleet.fleetId != teamId) return;
    popMenu->setTitle(fleet.name.view());
    ignoreMessage(this, MSG_RESP_SHIPTEAMINFO::kId);
}

void SpacePortFleetMenu::onClickView() {
    popMenu->setVisible(false);
    if (!overview) return;
    ignoreMessage(this, MSG_RESP_SHIPTEAMINFO::kId);
    overview->setShipTeamID(teamId);
    const ShipTeam* team = port().getTeamByID(teamId);
    // The summary is centred on the fleet's sprite or, if that is gone, on the menu's own origin.
    const Point corner = summaryCorner(team ? team->toWorld({}) : toWorld({}), overview->contentSize());
    // The corner is a point in the world, while the overview is placed relative to this menu. With
    // the parent at the world's origin, a corner of (300, 200) and a menu at (510, 525) give
    // (-210, -325).
    overview->setPosition(parent()->toLocal(corner) - position());
    overview->setVisible(true);
}

void SpacePortFleetMenu::onClickTurn() {
    // Closes the menu but leaves teamId set, so the fleet can still be looked up below.
    port().endTeamSelection();
    if (const ShipTeam* team = port().getTeamByID(teamId)) {
        // Facings run from 0 to 3 and wrap: 3 becomes (3 + 1) % 4 = 0. The sprite turns when the
        // port receives the answer.
        net().get_MSG_REQUEST_DIRECTIONSHIPTEAM(teamId, (static_cast<uint8_t>(team->record.facing) + 1) % kFacings);
    }
}

void SpacePortFleetMenu::onClickChange() {
    hidePopMenu();
    const auto* fleet = ships().GetShipTeamInfo(teamId);
    // The page needs the commander's ID from the stored record. Until that has arrived, the tap
    // just closes the menu.
    if (!fleet) return;
    const auto edit = galaxyMap().visit.visiting ? EShipTeamEditType::Arrange : EShipTeamEditType::Full;
    ForceUI_ShowFleetModifyPage(fleet->commanderId, fleet->fleetId, edit, true);
}

void SpacePortFleetMenu::onClickSupplies() {
    hidePopMenu();
    ForceUI_ShowFleetSupplies(teamId, false);
}

void SpacePortFleetMenu::onClickDismiss() {
    hidePopMenu();
    DismissFleetComfirmBox_Show(teamId);
}

void SpacePortFleetMenu::onClickGoHome() {
    port().endTeamSelection();
    net().get_MSG_REQUEST_SHIPTEAMGOHOME(int{playerState().getPlayerRoleInfo().homeMapBlock}, teamId);
}
