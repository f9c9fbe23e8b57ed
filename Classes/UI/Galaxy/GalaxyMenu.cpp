/*
 * Turns a tap on a galaxy into a small menu, and each key of that menu into a request, a dialog or
 * a change of view. showPopMenu() wires the keys for the mode, copies the cell's record and then
 * lights or greys the keys by galaxyMenuKeys(). The handlers hide the menu first and then work
 * from the copies, which hiding leaves untouched. One set of keys serves stars and resource
 * planets, so what one opening wires or enables has to be set again by the next.
 */
#include "UI/Galaxy/GalaxyMenu.h"

#include "App/MainViewCtrl.h"
#include "Common/Diagnostics.h"
#include "Common/Palette.h"
#include "Common/Widgets/Alert.h"
#include "Common/Widgets/SButton.h"
#include "Ctrl/GalaxyMapCtrl.h"
#include "Ctrl/PlayerInfoCtrl.h"
#include "Net/NetCtrl.h"
#include "UI/Battle/BattleMap.h"
#include "UI/Galaxy/GalaxyCtrl.h"
#include "UI/Galaxy/GalaxyGrid.h"
#include "UI/Galaxy/PlanetRulesBox.h"
#include "UI/Galaxy/SDispatchFleetUI.h"
#include "UI/MainUI/MainUICtrl.h"
#include "UI/MainUI/PopupBox.h"
#include "UI/MainUI/UserInfoViewer.h"
#include "UI/Social/EmailOpeners.h"
#include "engine/actions/Actions.h"
#include "engine/text/Label.h"

using namespace engine;

namespace {

constexpr float kFoldedScale = 0.1f, kUnfoldTime = 0.05f;
constexpr Color kGreyCaptionColor{143, 176, 207};
constexpr int kNoPlayer = -1;

// Indexed by KeyIndex, as is the next table, so neither can be reordered alone: the fifth entries
// are the key and caption of the rules, the sixth those of the mail.
constexpr const char* kKeyPaths[] = {"1", "2", "3", "4", "5/1", "5/2"};
constexpr const char* kCaptionPaths[] = {"6/1", "6/2", "6/3", "6/4", "6/5", "6/6"};

/// Null, once reported, when the layout lacks it: every step that would use it goes without.
template <class T>
T* lookUp(const LayoutHost& layout, std::string_view path) {
    T* found = layout.optionalControl<T>(path);
    if (!found) reportMissing(AssetKind::Control, path, concat(layout.layoutName(), " lacks it"));
    return found;
}

MainUICtrl& hud() { return *MainUICtrl::shareMainUICtrl(); }
int homeGalaxy() { return playerState().getPlayerRoleInfo().homeGalaxyId; }

}  // namespace

GalaxyMenu::GalaxyMenu() : SFileNode("GalaxyMenu.xml", kRaisedDialogPriority) {}

GalaxyMenu::~GalaxyMenu() = default;

GalaxyMenu* GalaxyMenu::create() {
    auto* menu = engine::create<GalaxyMenu>();
    return menu->initLayout() ? menu : nullptr;
}

bool GalaxyMenu::initLayout() {
    if (!SFileNode::initLayout()) return false;
    setVisible(false);
    for (size_t key = 0; key < kKeyCount; ++key) {
        keys_[key] = lookUp<SButton>(*this, kKeyPaths[key]);
        captions_[key] = lookUp<Node>(*this, kCaptionPaths[key]);
    }
    // The keys at the far ends give the menu its size, which puts its middle on the galaxy's.
    const auto placeOf = [&](KeyIndex key) {
        return layoutRoot()->toLocal(keys_[key]->toWorld(keys_[key]->anchorInPoints()));
    };
    // placeOf() reads its key unchecked, so all four have to exist; otherwise the menu keeps the
    // size it had. With the mail key at x = 300 and the send key at x = 100, the width is 200.
    if (keys_[kMail] && keys_[kSend] && keys_[kView] && keys_[kFriend]) {
        setContentSize({placeOf(kMail).x - placeOf(kSend).x, placeOf(kView).y - placeOf(kFriend).y});
    }
    setAnchor({0.5f, 0.5f});
    return true;
}

void GalaxyMenu::onExit() {
    hidePopMenu();
    SFileNode::onExit();
}

// Opening and closing

void GalaxyMenu::showPopMenu(GalaxyGrid* cell, Mode mode) {
    if (!cell) return;
    cell_ = cell;
    initPopMenu(mode);

    record_ = cell->record();
    setPosition(cell->position());
    ownerName_ = cell->ownerName();
    // Still the galaxy's id when the cell has been freed, while the record's own would then be
    // kNoGalaxy.
    galaxyId_ = cell->storedGalaxyId();
    ownerPlayerId_ = record_.ownerPlayerId;
    // Has to follow the copy of the record, whose relation and fight flag it reads.
    applyRules(mode);
    fightRunning_ = record_.fightFlag == FightFlag::Fight;
    recordGalaxyId_ = record_.galaxyId;

    hud().showChatUI(false, true);
    setVisible(true);
    // A menu reopened within the unfolding time would otherwise run two scalings at once.
    stopAllActions();
    setScaleY(kFoldedScale);
    runAction(actions::scaleTo(kUnfoldTime, 1));
}

void GalaxyMenu::hidePopMenu() {
    // Lets onExit() and the handlers call this freely: the chat strip is given back only by the
    // call that really closes the menu.
    if (!isVisible()) return;
    hud().showChatUI(true, true);
    setVisible(false);
}

void GalaxyMenu::initPopMenu(Mode mode) {
    const bool star = mode == Mode::Star;
    const auto wire = [&](KeyIndex key, void (GalaxyMenu::*handler)()) {
        if (keys_[key]) keys_[key]->setTapFunc({this, handler});
    };
    wire(kView, &GalaxyMenu::onClickView);
    if (keys_[kView]) keys_[kView]->setAudioEffect(Sound::None);
    showKey(kRules, !star);
    showKey(kMail, star);
    if (star) {
        wire(kEnter, &GalaxyMenu::onClickEnter);
        wire(kMail, &GalaxyMenu::onClickMail);
        wire(kSend, &GalaxyMenu::onClickSend);
        wire(kFriend, &GalaxyMenu::onClickAddFriend);
        enableKey(kFriend, true);
    } else {
        wire(kRules, &GalaxyMenu::onClickRules);
        // PlanetRulesBox::create() plays the popup sound itself, so the key stays silent.
        if (keys_[kRules]) keys_[kRules]->setAudioEffect(Sound::None);
        wire(kEnter, &GalaxyMenu::onClickEnter2);
        wire(kSend, &GalaxyMenu::onClickSend2);
        // applyRules() leaves this key alone for a planet, so it stays grey until a star is
        // opened.
        enableKey(kFriend, false);
    }
}

// For the planet of the player's own corps under truce, a corpsJob of 0 greys the send key and any
// other lights it, while enter is lit either way.
void GalaxyMenu::applyRules(Mode mode) {
    const GalaxyMenuKeys rules =
        galaxyMenuKeys(mode, record_.relation, record_.fightFlag, playerState().getPlayerRoleInfo().corpsJob);
    enableKey(kEnter, rules.enter);
    enableKey(kSend, rules.send);
    if (mode == Mode::Star) {
        enableKey(kFriend, rules.friendship);
        enableKey(kMail, rules.mail);
    }
}

void GalaxyMenu::showKey(KeyIndex key, bool shown) {
    if (keys_[key]) keys_[key]->setVisible(shown);
    if (captions_[key]) captions_[key]->setVisible(shown);
}

void GalaxyMenu::enableKey(KeyIndex key, bool enabled) {
    if (keys_[key]) keys_[key]->Enabled(enabled);
    if (!captions_[key]) return;
    // The caption node may hold other things than labels, which keep their colors.
    for (const auto& child : captions_[key]->children()) {
        if (auto* caption = dynamic_cast<Label*>(child.get()))
            caption->setColor(enabled ? palette::kCaption : kGreyCaptionColor);
    }
}

// The keys

void GalaxyMenu::onClickView() {
    hidePopMenu();
    UserInfoViewer_Show(kNoPlayer, galaxyId_);
}

void GalaxyMenu::onClickMail() {
    hidePopMenu();
    Email_ShowComposeUI(ownerName_, "", true);
}

void GalaxyMenu::onClickEnter() {
    hidePopMenu();
    enter(Mode::Star);
}

void GalaxyMenu::onClickEnter2() {
    hidePopMenu();
    hud().setUIMode(UIMode::Visit);
    enter(Mode::ResourcePlanet);
}

void GalaxyMenu::enter(Mode mode) {
    GalaxyMapCtrl& map = galaxyMap();
    map.visit.fighting = fightRunning_;
    // Only a star can be the home, and this branch sends no galaxy request of its own.
    if (mode == Mode::Star && galaxyId_ == homeGalaxy()) {
        hud().returnHome();
    } else {
        // From the copy: the cell may have been filled with another galaxy since the menu opened.
        map.enterGalaxy(record_);
        map.visit.galaxyId = galaxyId_;
        net().sendMsgWithMsgId(MSG_REQUEST_GALAXY::kId);
    }
    // A running fight opens on the battle map, with the HUD set to the galaxy view; otherwise a
    // star leads to the home view and a planet to the space port.
    if (fightRunning_) {
        playerState().GetBulidInfoCtrl().setFighting(true);
        BattleMap::setBattleType(BattleType::Galaxy);
        hud().switchView(MAINVIEW_Galaxy);
        MainViewCtrl::shareMainViewCtrl()->showMainView(MAINVIEW_BattleMap);
    } else {
        hud().switchView(mode == Mode::Star ? MAINVIEW_Home : MAINVIEW_SpacePort);
    }
}

void GalaxyMenu::onClickSend() {
    hidePopMenu();
    SDispatchFleetUI::show(galaxyId_, 0);
    // Sending fleets from the map ends the home's truce.
    GalaxyCtrl::sharedGalaxyCtrl()->setFightFlagById(homeGalaxy(), static_cast<int>(FightFlag::None));
}

void GalaxyMenu::onClickSend2() {
    hidePopMenu();
    // Unlike onClickSend(), this leaves the fight flag of the home galaxy as it is.
    SDispatchFleetUI::show(recordGalaxyId_, 0);
}

void GalaxyMenu::onClickAddFriend() {
    hidePopMenu();
    if (ownerPlayerId_ == playerState().getGuid()) return toast("FriendText20");
    net().get_MSG_REQUEST_ADDFRIEND(ownerPlayerId_);
}

void GalaxyMenu::onClickRules() {
    hidePopMenu();
    if (PlanetRulesBox* box = PlanetRulesBox::create()) hud().addChild(box, kPopupZOrder);
}
