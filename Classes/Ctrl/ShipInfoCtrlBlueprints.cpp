/*
 * Applies the server's blueprint messages to two records of the same shape, one for hulls and one
 * for parts, each holding the learned ids and the running upgrades. Handlers that name a kind pick
 * the record through blueprintsOf and leave both records alone when it returns null. List messages
 * rebuild their part of the state, while start, speed-up and completion messages adjust it.
 */
#include "Common/LocalizedString.h"
#include "Common/Widgets/Alert.h"
#include "Ctrl/Arithmetic.h"
#include "Ctrl/PlayerInfoCtrl.h"
#include "SourceCtrl/SourceCtrl.h"

namespace {

// The seconds count from the local time stored beside them. A second call for the same id
// overwrites the entry and so restarts the count.
void startUpgrade(ShipInfoCtrl::Upgrades& upgrades, int blueprintId, int seconds) {
    upgrades[blueprintId] = {engine::clock::now(), blueprintId, seconds};
}

}  // namespace

// Levels of a blueprint have consecutive ids: after 40 comes 41, whatever the kind.
int ShipInfoCtrl::GetNextLevelId(BlueprintKind, int blueprintId) { return increased(blueprintId, 1); }

ShipInfoCtrl::Blueprints* ShipInfoCtrl::blueprintsOf(BlueprintKind kind) {
    if (kind == BlueprintKind::Hull) return &hulls_;
    return kind == BlueprintKind::Part ? &parts_ : nullptr;
}

void ShipInfoCtrl::do_MSG_RESP_SHIPBODYINFO(const MSG_RESP_SHIPBODYINFO& answer,
                                            std::span<const Unaligned<int16_t>> partIds) {
    hulls_.learned.clear();
    for (const auto& hull : firstOf(answer.hulls, answer.hullCount)) {
        if (hull.id >= 0) AddShipBodyId(hull.id);
    }
    parts_.learned.assign(partIds.begin(), partIds.end());
}

void ShipInfoCtrl::do_MSG_RESP_SHIPBODYUPGRADE(const MSG_RESP_SHIPBODYUPGRADE& answer) {
    const bool started = answer.action == BlueprintAction::Upgrade;
    // A start takes the three amounts from the player and any other action gives them back. This
    // happens before the kind is looked up, so an unknown kind still settles its resources.
    const auto settle = started ? &PlayerInfoCtrl::reduceCommonResource : &PlayerInfoCtrl::addCommonResource;
    (playerState().*settle)(Resource::He3, answer.he3, Notify::Yes);
    (playerState().*settle)(Resource::Metal, answer.metal, Notify::Yes);
    (playerState().*settle)(Resource::Funds, answer.funds, Notify::Yes);

    Blueprints* blueprints = blueprintsOf(answer.kind);
    if (!blueprints) return;
    if (started) {
        startUpgrade(blueprints->upgrades, answer.blueprintId, answer.seconds);
    } else {
        blueprints->upgrades.clear();
    }
}

void ShipInfoCtrl::do_MSG_RESP_SPEEDSHIPBODYUPGRADE(const MSG_RESP_SPEEDSHIPBODYUPGRADE& answer) {
    const Payment payment{answer.payment};
    const bool costs = payment == Payment::MallPoints || payment == Payment::Vouchers;
    // Other payments pass through with a price of 0.
    playerState().reduceCommonResource(resourceOf(payment), costs ? answer.price : 0, Notify::Yes);

    Blueprints* blueprints = blueprintsOf(answer.kind);
    // The check matters because startUpgrade would create an entry for a blueprint that is not
    // being upgraded.
    if (blueprints && blueprints->upgrades.contains(int{answer.blueprintId})) {
        startUpgrade(blueprints->upgrades, answer.blueprintId, answer.remainingSeconds);
    }
}

void ShipInfoCtrl::do_MSG_RESP_SHIPBODYUPGRADECOMPLETE(const MSG_RESP_SHIPBODYUPGRADECOMPLETE& notice) {
    Blueprints* blueprints = blueprintsOf(notice.kind);
    if (!blueprints) return;
    std::vector<int>& learned = blueprints->learned;
    const int nextId = GetNextLevelId(notice.kind, notice.blueprintId);
    // The next level takes the place of the old one, and is added even if the old id was not in
    // the list.
    if (const auto old = std::find(learned.begin(), learned.end(), int{notice.blueprintId}); old != learned.end())
        learned.erase(old);
    learned.push_back(nextId);
    blueprints->upgrades.clear();

    const std::string& name = tables().FindAttributeBySecond(tableOf(notice.kind), nextId, "Name");
    Alert::getInstance()->show("[" + name + "]" + LocalizedString("UpgradeText7"));
}

void ShipInfoCtrl::do_MSG_RESP_SHIPBODYUPGRADEINFO(const MSG_RESP_SHIPBODYUPGRADEINFO& answer,
                                                   std::span<const MSG_RESP_SHIPBODYUPGRADEINFO_TEMP> parts) {
    hulls_.upgrades.clear();
    parts_.upgrades.clear();
    upgradeSpeedUpPercent_ = answer.speedUpPercent;
    // The single hull travels inside the answer, so the count and a non-negative id decide whether
    // it is there.
    if (answer.hullCount > 0 && answer.hull.blueprintId >= 0) {
        startUpgrade(hulls_.upgrades, answer.hull.blueprintId, answer.hull.remainingSeconds);
    }
    for (const auto& part : parts) startUpgrade(parts_.upgrades, part.blueprintId, part.remainingSeconds);
}
