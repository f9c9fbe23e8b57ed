/*
 * Fills a panel with one fleet's commander, owner, corps and targeting. setShipTeamID draws at
 * once from the player's own fleet data if the fleet is found there. Otherwise it subscribes to
 * the server's answers, sends a request and draws when the matching answer arrives. Both paths end
 * in setupShipteamInfo, which needs the controls that afterInit looks up.
 */
#include "UI/Fleet/ShipTeamInfoOverview.h"

#include "Common/LocalizedString.h"
#include "Common/QylUtils.h"
#include "Common/Widgets/Markup.h"
#include "Ctrl/PlayerInfoCtrl.h"
#include "UI/Fleet/FleetSummary.h"
#include "UI/Fleet/ForceUIHelpers.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

using namespace engine;

namespace {

// The value is escaped because names may hold markup characters that would otherwise be read as
// tags. The caption goes in as it is.
void showCaptioned(Label& label, const std::string& caption, std::string_view value) {
    label.setText(formatText("<font size='18' color='#63CFD2'>%s </font><font size='18' color='#AFDDDF'>%s</font>",
                             caption, escapeMarkup(value)));
}

}  // namespace

ShipTeamInfoOverview::ShipTeamInfoOverview() : SDialogBase("ShipTeamInfoOverview.xml", kRaisedDialogPriority) {}

void ShipTeamInfoOverview::afterInit() {
    layoutRoot()->setPosition({0, 0});
    setContentSize(control("2")->contentSize());
    name_ = control<Label>("2/0");
    frame_ = control<Sprite>("2/1");
    portrait_ = control<Sprite>("2/1/1");
    stars_ = control<Label>("2/2/1");
    commander_ = control<Label>("2/3");
    level_ = control<Label>("2/4");
    corps_ = control<Label>("2/5");
    owner_ = control<Label>("2/6");
    target_ = control<Label>("2/7");
    range_ = control<Label>("2/8");
    he3_ = control<Label>("2/9");
    setTouchMode(TouchMode::Targeted);
    setTouchEnabled(true);
}

void ShipTeamInfoOverview::onExit() {
    // The panel may close while an answer is still awaited, so the subscription ends here too.
    ignoreMessage(this, MSG_RESP_SHIPTEAMINFO::kId);
    SDialogBase::onExit();
}

bool ShipTeamInfoOverview::onTouchBegan(Touch&) {
    setVisible(false);
    // Returning false leaves the touch unclaimed, so that whatever lies beneath can still take it.
    return false;
}

void ShipTeamInfoOverview::setShipTeamID(int fleetId) {
    // Set before anything is requested, since onRecvShipteamInfo compares each answer with it. A
    // late answer for a fleet chosen earlier is thereby dropped.
    fleetId_ = fleetId;
    const ShipInfoCtrl& ships = playerState().GetShipInfoCtrl();
    if (const auto* fleet = ships.GetShipTeamInfo(fleetId)) return setupShipteamInfo(*fleet);
    // Subscribes before sending, so that the answer finds its handler in place.
    observeRecords(this, &ShipTeamInfoOverview::onRecvShipteamInfo);
    ships.requestShipteamInfo(fleetId);
}

void ShipTeamInfoOverview::onRecvShipteamInfo(const MSG_RESP_SHIPTEAMINFO& fleet) {
    if (fleetId_ < 0 || fleet.fleetId != fleetId_) return;
    // One matching answer is enough. Later records for this fleet, asked for by other screens, no
    // longer redraw the panel.
    ignoreMessage(this, MSG_RESP_SHIPTEAMINFO::kId);
    setupShipteamInfo(fleet);
}

void ShipTeamInfoOverview::setupShipteamInfo(const MSG_RESP_SHIPTEAMINFO& fleet) {
    const auto card = commanderLookOf(fleet.skillId);
    // Leaves before any control is touched, so the panel never mixes two fleets.
    if (!card) return;
    frame_->setFrame(QylUtils::createIconSprite(card->smallFrame));
    portrait_->setFrame(QylUtils::createIconSprite(card->portrait));
    name_->setText(fleet.name.view());
    // Card and commander levels are stored from 0 and shown from 1, so a stored 4 reads as 5.
    stars_->setText(std::to_string(fleet.cardLevel + 1));
    commander_->setText(card->name);
    level_->setText(formatText("Lv.%d", fleet.commanderLevel + 1));
    he3_->setText(std::to_string(fleet.he3));

    std::string owner = fleet.ownerName.str(), range, target;
    ForceUI_mappingAttactRangToString(range, fleet.attackRange);
    ForceUI_mappingAttactTargetToString(target, fleet.attackTarget);
    showCaptioned(*corps_, LocalizedString("CorpsText69"), fleet.corpsName.view());
    showCaptioned(*owner_, LocalizedString("CommanderText29") + ": ", QylUtils::trim(owner, " \f\n\t\r\v"));
    showCaptioned(*target_, LocalizedString("ShipTeamInfoOverview_6"), target);
    showCaptioned(*range_, LocalizedString("ShipTeamInfoOverview_7"), range);
}
