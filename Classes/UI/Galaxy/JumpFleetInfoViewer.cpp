/*
 * Fills a dialog from two answers of the server, the second asked for by the first.
 * RadarUI_ViewJumpArmadaInfo() opens the dialog and hands it a fleet, and setFleetID() sends the
 * request. The fleet's record fills everything but the position and names the owner's account,
 * whose profile is then requested for that position. The remaining time comes from the caller and
 * is not counted down here. A control that the layout lacks stays null and is skipped.
 */
#include "UI/Galaxy/JumpFleetInfoViewer.h"

#include "Common/LocalizedString.h"
#include "Common/QylUtils.h"
#include "Net/Messages.h"
#include "Net/NetCtrl.h"
#include "Net/Records/Fleets.h"
#include "Net/Records/Social.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Fleet/ApronPanel.h"
#include "UI/Fleet/ForceUIHelpers.h"
#include "UI/MainUI/MainUICtrl.h"
#include "engine/render/View.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

using namespace engine;

namespace {

constexpr Rgba kDimming{0, 0, 0, 207};
constexpr std::array<const char*, 4> kAttributePaths{"11/1", "11/2", "11/3", "11/4"};
constexpr std::array<const char*, 4> kAttributeNames{"LevelUpCommander_5", "LevelUpCommander_6", "LevelUpCommander_7",
                                                     "LevelUpCommander_8"};

void show(Label* label, std::string_view text) {
    if (label) label->setText(text);
}

}  // namespace

void RadarUI_ViewJumpArmadaInfo(int fleetId, MovementKind kind, int remainingSeconds) {
    MainUICtrl& hud = *MainUICtrl::shareMainUICtrl();
    hud.changeDialog(DLG_JumpFleetInfoViewer, true, true);
    // If the current dialog is not this one, no request is sent.
    if (auto* viewer = hud.currentDialogAs<JumpFleetInfoViewer>()) viewer->setFleetID(fleetId, kind, remainingSeconds);
}

JumpFleetInfoViewer::JumpFleetInfoViewer() : SDialogBase("JumpFleetInfoViewer.xml", kRaisedDialogPriority, true) {
    const Size window = view().designSize();
    const auto dimming = make<ColorLayer>(kDimming, window);
    // The dialog's origin lies in the middle of the window, so half a window back puts the layer's
    // corner on the window's: (-480, -320) for 960 by 640.
    dimming->setPosition({-window.width / 2, -window.height / 2});
    addChild(dimming);
}

JumpFleetInfoViewer::~JumpFleetInfoViewer() = default;

void JumpFleetInfoViewer::onEnter() {
    SDialogBase::onEnter();
    onTap("1/2/1", &JumpFleetInfoViewer::onCloseBtnClick);
    formation_ = optionalControl<ApronPanel>("12");
    if (formation_) formation_->setShipTeamEidtType(EShipTeamEditType::View);
    for (size_t i = 0; i < kAttributePaths.size(); ++i) attributes_[i] = optionalControl<Label>(kAttributePaths[i]);
    ownerName_ = optionalControl<Label>("5");
    fleetName_ = optionalControl<Label>("6");
    commanderName_ = optionalControl<Label>("9");
    position_ = optionalControl<Label>("7");
    remaining_ = optionalControl<Label>("8");
    ships_ = optionalControl<Label>("10");
    frame_ = optionalControl<Sprite>("3/1");
    picture_ = optionalControl<Sprite>("3/2");
    cardIcon_ = optionalControl<Sprite>("3/3");
    level_ = optionalControl<Label>("3/4/1");
    // Comes last, when the controls that both handlers write to have been looked up; onExit()
    // undoes it.
    observeRecords(this, &JumpFleetInfoViewer::onRespJumpFleetInfo, &JumpFleetInfoViewer::onRevUserinfo);
}

void JumpFleetInfoViewer::onExit() {
    ignoreAllMessages(this);
    SDialogBase::onExit();
}

void JumpFleetInfoViewer::setFleetID(int fleetId, MovementKind kind, int remainingSeconds) {
    fleetId_ = fleetId;
    kind_ = kind;
    remainingSeconds_ = remainingSeconds;
    requestFleetInfo();
}

void JumpFleetInfoViewer::requestFleetInfo() { net().get_MSG_REQUEST_VIEWJUMPSHIPTEAM(fleetId_, kind_); }

void JumpFleetInfoViewer::onCloseBtnClick() { MainUICtrl::shareMainUICtrl()->changeBackDialog(); }

void JumpFleetInfoViewer::onRespJumpFleetInfo(const MSG_RESP_VIEWJUMPSHIPTEAM& fleet) {
    // The record's skillId is what finds the commander's row in the tables.
    commanderId_ = fleet.skillId;
    setCommanderInfo(commanderId_, fleet.commanderLevel);
    for (size_t i = 0; i < attributes_.size(); ++i) {
        show(attributes_[i],
             QylUtils::stringWithFormat(LocalizedString("RadarText8"), LocalizedString(kAttributeNames[i]),
                                        static_cast<double>(float{fleet.commanderAttributes[i]})));
    }
    // Wide enough for nine counts of any size that the server may claim.
    int64_t ships = 0;
    for (const MSG_SHIPTEAM_BODY& slot : fleet.slots) ships += slot.count;
    show(ships_, QylUtils::stringWithFormat(LocalizedString("RadarText10"), ships));
    setupArmadaFleet(fleet.slots, kFormationSlots);
    show(ownerName_, QylUtils::stringWithFormat(LocalizedString("RadarText9"), fleet.ownerName.str()));
    show(fleetName_, QylUtils::stringWithFormat(LocalizedString("RadarText12"), fleet.name.str()));
    // Has to be set before the profile arrives, as onRevUserinfo() compares with it. The other
    // search keys stay at kNone, so the account alone picks the profile.
    ownerAccountId_ = fleet.ownerAccountId;
    net().get_MSG_REQUEST_USERINFO(kNone, kNone, kNone, ownerAccountId_, "");
    show(remaining_,
         QylUtils::stringWithFormat(LocalizedString("RadarText13"), QylUtils::GetTimeFormatP(remainingSeconds_)));
}

// The check for a negative account matters before the fleet's record has come: a profile whose
// account is -1 would otherwise match kNone.
void JumpFleetInfoViewer::onRevUserinfo(const MSG_RESP_USERINFO& profile) {
    // Other screens ask for profiles too; only the owner's is shown.
    if (ownerAccountId_ < 0 || profile.accountId != ownerAccountId_) return;
    show(position_, QylUtils::stringWithFormat(LocalizedString("RadarText14"),
                                               formatText("%d, %d", int{profile.x}, int{profile.y})));
}

void JumpFleetInfoViewer::setCommanderInfo(int commanderId, int level) {
    // These stand for a fleet without a commander, whose id is negative, and for an id that the
    // table lacks.
    std::string name = LocalizedString("RadarText15"), picture = "CommandDefault.png";
    int cardType = 1, commanderType = kNone;
    if (commanderId >= 0) {
        const PropertyMap& row = tables().FindPropertyMapBySecond(Table::Commander, commanderId);
        if (!row.empty()) {
            name = row.text("Name");
            picture = row.text("Image") + ".png";
            cardType = row.integer("Type");
            commanderType = row.integer("CommanderType");
        }
    }
    show(commanderName_, QylUtils::stringWithFormat(LocalizedString("RadarText11"), name));
    // Levels count from 0 in the record and from 1 on the screen, so a level of 4 reads 5.
    show(level_, std::to_string(level + 1));
    setImage(picture_, picture);
    // Both helpers write their picture's name into the string; setImage() ignores one left empty.
    std::string frame, icon;
    ForceUI_CardTypeFrame(cardType, commanderType, frame, kMidCardFrame);
    setImage(frame_, frame);
    ForceUI_CardTypeIcon(cardType, commanderType, icon, false);
    setImage(cardIcon_, icon);
}

// Slot i goes to place i, empty ones included, so `slots` must hold at least `count` entries.
void JumpFleetInfoViewer::setupArmadaFleet(const MSG_SHIPTEAM_BODY* slots, int count) {
    if (!formation_ || !slots) return;
    for (int i = 0; i < count; ++i) formation_->setApronData(i, slots[i].designId, slots[i].hullId, slots[i].count);
}

// Without a name, or when the picture cannot be found, the sprite keeps the one it shows.
void JumpFleetInfoViewer::setImage(Sprite* sprite, std::string_view picture) {
    if (!sprite || picture.empty()) return;
    if (SpriteFrame* frame = QylUtils::createIconSprite(picture)) sprite->setFrame(frame);
}
