/*
 * Shows a fleet's commander, figures and attack type, and asks whether to dismiss it.
 * DismissFleetComfirmBox_Show opens the box and setShipTeamID requests the fleet;
 * onRecvShipTeamInfo fills the labels when the answer comes. Confirming deletes the fleet through
 * the commander controller, and either choice invokes the callback before closing.
 */
#include "UI/Fleet/DismissFleetComfirmBox.h"

#include "Common/AudioPlayer.h"
#include "Common/QylUtils.h"
#include "Common/Widgets/ZOrder.h"
#include "Ctrl/PlayerInfoCtrl.h"
#include "Net/NetCtrl.h"
#include "UI/Fleet/FleetSummary.h"
#include "UI/Fleet/ForceUIHelpers.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

using namespace engine;

namespace {

Weak<DismissFleetComfirmBox> openBox;

}  // namespace

void DismissFleetComfirmBox_Show(int fleetId, TapCallback callback) {
    // One box at a time: a call while one is open is dropped together with its fleet and callback.
    if (openBox) return;
    openBox = createAndInit<DismissFleetComfirmBox>();
    openBox->open(std::move(callback));
    openBox->setShipTeamID(fleetId);
}

DismissFleetComfirmBox::DismissFleetComfirmBox() : PopupBox("DismissFleetComfirmBox.xml", {.zOrder = kViewerZOrder}) {}

void DismissFleetComfirmBox::afterInit() {
    name_ = control<Label>("3/1");
    frame_ = control<Sprite>("3/2");
    portrait_ = control<Sprite>("3/3");
    commander_ = control<Label>("3/4");
    level_ = control<Label>("3/5");
    range_ = control<Label>("4/1");
    target_ = control<Label>("4/2");
    // The layout counts from 1, so figures_[0] is "5/1".
    for (size_t at = 0; at < figures_.size(); ++at) figures_[at] = control<Label>("5/" + std::to_string(at + 1));
    onTap("6", &DismissFleetComfirmBox::onOkBtnClicked);
    onTap("7", &DismissFleetComfirmBox::onCancelBntClicked);
    onTap("1/2/1", &DismissFleetComfirmBox::onCancelBntClicked);
}

void DismissFleetComfirmBox::onExit() {
    ignoreMessage(this, MSG_RESP_SHIPTEAMINFO::kId);
    PopupBox::onExit();
}

void DismissFleetComfirmBox::setShipTeamID(int fleetId) {
    fleetId_ = fleetId;
    // A negative id requests nothing, and onOkBtnClicked then does nothing either.
    if (fleetId < 0) return;
    // Listening starts before the request goes out, so that the answer finds its handler.
    observeRecords(this, &DismissFleetComfirmBox::onRecvShipTeamInfo);
    const MSG_ROLE_INFO& role = playerState().getPlayerRoleInfo();
    net().get_MSG_REQUEST_SHIPTEAMINFO(int{role.homeMapBlock}, int{role.homeGalaxyId}, fleetId);
}

void DismissFleetComfirmBox::onRecvShipTeamInfo(const MSG_RESP_SHIPTEAMINFO& fleet) {
    // An answer about another fleet is passed over and the box goes on listening. Its own answer
    // ends that, so later ones cannot overwrite the labels.
    if (fleet.fleetId != fleetId_) return;
    ignoreMessage(this, MSG_RESP_SHIPTEAMINFO::kId);
    showCommander(fleet);
    ShipModelInfoEx summary{};
    // Every slot adds to the same summary, which therefore has to start zeroed.
    for (const MSG_SHIPTEAM_BODY& slot : fleet.slots) updateFleetAttribs(summary, slot.designId, slot.count);
    setAttribs(summary);
    setAttackType(fleet.attackRange, fleet.attackTarget);
}

void DismissFleetComfirmBox::showCommander(const MSG_RESP_SHIPTEAMINFO& fleet) {
    name_->setText(fleet.name.view());
    const auto card = commanderLookOf(fleet.skillId);
    // Without a card only the fleet's name is shown; the pictures, the commander's name and the
    // level stay untouched.
    if (!card) return;
    frame_->setFrame(QylUtils::createIconSprite(card->smallFrame));
    portrait_->setFrame(QylUtils::createIconSprite(card->portrait));
    commander_->setText(card->name);
    // Levels are kept from 0: a stored 4 reads "Lv.5".
    level_->setText(formatText("Lv.%d", fleet.commanderLevel + 1));
}

void DismissFleetComfirmBox::setAttribs(const ShipModelInfoEx& summary) {
    // figures_ needs a label for every number that fleetFigures returns, in the same order.
    const auto figures = fleetFigures(summary);
    for (size_t at = 0; at < figures.size(); ++at) figures_[at]->setText(std::to_string(figures[at]));
}

void DismissFleetComfirmBox::setAttackType(int range, int target) {
    std::string text;
    ForceUI_mappingAttactRangToString(text, range);
    range_->setText(text);
    ForceUI_mappingAttactTargetToString(text, target);
    target_->setText(text);
}

void DismissFleetComfirmBox::onOkBtnClicked() {
    if (fleetId_ < 0) return;
    AudioPlayer::getInstance()->play(Sound::Delete);
    playerState().GetCommanderInfoCtrl().DeteleCommandShip(fleetId_);
    invokeCallback(kConfirmed);
    close();
}

void DismissFleetComfirmBox::onCancelBntClicked() {
    invokeCallback(kCancelled);
    close();
}

void DismissFleetComfirmBox::closeDislog() {
    // Clears the callback first, so this way out reports no choice. Emptying openBox lets the next
    // box open, and the removal comes last because it may free this one.
    setCallback({});
    openBox = nullptr;
    removeFromParent();
}
