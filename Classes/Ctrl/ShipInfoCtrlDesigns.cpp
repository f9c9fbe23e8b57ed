/*
 * Keeps ship designs in separate maps for corps, market, deleted and own designs, and runs the
 * shipyard's queue from server messages. Designs from messages go through storeDesign, which
 * computes their values with the current technology bonuses. The queue is addressed by index, and
 * the handlers that change an existing order get it through orderAt first. Completed ships leave
 * the queue one by one and enter the stock through AddShipNum.
 */
#include "Ctrl/Arithmetic.h"
#include "Ctrl/PlayerInfoCtrl.h"
#include "SourceCtrl/SourceCtrl.h"

namespace {

constexpr int kShipCostTechnology = 104;
constexpr int kExtraSlipwayTechnology = 105;

}  // namespace

const ShipModelInfoEx* ShipInfoCtrl::GetShipModelInfo(int designId, bool recalculate) {
    // The order decides which design wins if an id is in more than one map; the player's own
    // designs come last.
    for (Designs* designs : {&corpsDesigns_, &marketDesigns_, &deletedDesigns_, &ownDesigns_}) {
        const auto found = designs->find(designId);
        if (found == designs->end()) continue;
        // Recalculation changes the stored design itself. The returned pointer refers to that same
        // entry, so it is good only while the entry stays in its map.
        if (recalculate) CalcShipModelValue(found->second);
        return &found->second;
    }
    return nullptr;
}

void ShipInfoCtrl::CalcShipModelValue(ShipModelInfoEx& design) {
    // The callback is asked for a part kind and fetches its technology bonus at that moment, so
    // the result is a snapshot that needs recalculating after research.
    computeDesignValues(design, [](int partKind) {
        const auto effect = playerState().GetTechInfoCtrl().GetShipPartEffect(partKind);
        return PartBonus{effect.hit, effect.carry, effect.he3Factor};
    });
}

void ShipInfoCtrl::storeDesign(Designs& designs, int designId, const ShipModelInfo& design) {
    // A design with the same id is replaced. The values are computed on the stored entry, not on
    // the temporary it was assigned from.
    ShipModelInfoEx& stored = designs[designId] = {makeDesign(design.name, design.hullId, design.parts()), designId};
    CalcShipModelValue(stored);
}

bool ShipInfoCtrl::DelShipModel(int designId) {
    // For an unknown id extract returns an empty node, so nothing is moved and the result is
    // false. Otherwise the design keeps its computed values and can still be found among the
    // deleted ones.
    const auto design = ownDesigns_.extract(designId);
    if (design) deletedDesigns_[designId] = design.mapped();
    return !design.empty();
}

void ShipInfoCtrl::AddCorpsShipModelInfo(int designId) { storeDesign(corpsDesigns_, designId, stockDesign(designId)); }

void ShipInfoCtrl::CheckShipModelInfoEx(int technology, int level, bool wholeLevel) {
    if (technology != kShipCostTechnology) return;
    const auto savedAt = [](int atLevel) {
        return tables()
            .FindPropertyMap(Table::BuildingTech, kShipCostTechnology, atLevel)
            .integer("DecreaseShipMetalConsume");
    };
    // With wholeLevel, or at level 1, the full percentage of the level is used; above that, only
    // the step from the level below. If level 2 saved 4 percent and level 3 saved 6, reaching
    // level 3 would pass on 2.
    CheckBulidValue(savedAt(level) - (wholeLevel || level <= 1 ? 0 : savedAt(level - 1)));
}

void ShipInfoCtrl::CheckBulidValue(int percent) {
    for (auto& [id, design] : ownDesigns_) {
        // The product is formed in 64 bits so that a large cost cannot overflow, and the division
        // drops the fraction: 3 percent off 250 is 97 * 250 / 100 = 242.
        for (int* cost : {&design.funds, &design.he3, &design.metal})
            *cost = saturated((100 - int64_t{percent}) * *cost / 100);
    }
}

void ShipInfoCtrl::do_MSG_RESP_CREATESHIPMODEL(const MSG_RESP_CREATESHIPMODEL& answer) {
    playerState().reduceCommonResource(Resource::Funds, answer.funds, Notify::Yes);
    storeDesign(ownDesigns_, answer.designId,
                makeDesign(answer.name, answer.hullId, firstOf(answer.partIds, answer.partCount)));
}

void ShipInfoCtrl::do_MSG_RESP_SHIPMODELINFO(const MSG_RESP_SHIPMODELINFO&,
                                             std::span<const MSG_RESP_SHIPMODELINFO_TEMP> designs) {
    for (const auto& entry : designs) storeDesign(ownDesigns_, entry.designId, entry.design);
}

void ShipInfoCtrl::do_MSG_RESP_SHIPMODELINFODEL(const MSG_RESP_SHIPMODELINFODEL&,
                                                std::span<const MSG_RESP_SHIPMODELINFO_TEMP> designs) {
    for (const auto& entry : designs) storeDesign(deletedDesigns_, entry.designId, entry.design);
}

void ShipInfoCtrl::do_MSG_RESP_TRADESHIPMODELINFO(const MSG_RESP_TRADESHIPMODELINFO& answer) {
    storeDesign(marketDesigns_, answer.designId, answer.design);
}

bool ShipInfoCtrl::CheckBuildShipQueueFull() const {
    const int level = playerState().GetBulidInfoCtrl().getBuildingLevelByID(BuildingKind::Shipyard);
    const PropertyMap& shipyard =
        tables().FindPropertyMap(Table::Building, static_cast<int>(BuildingKind::Shipyard), level);
    const bool hasExtraSlot = playerState().GetTechInfoCtrl().getLevelFromID(kExtraSlipwayTechnology) > 0;
    // The bool adds 0 or 1: a table value of 3 gives a limit of 4 once the technology has a level.
    return std::ssize(queue_) == shipyard.integer("ShipProductionQueue") + hasExtraSlot;
}

BuildShipInfoTempEx* ShipInfoCtrl::orderAt(int queueIndex) {
    // std::ssize keeps the comparison signed. The pointer leads into queue_ and must not be kept
    // across an insertion or removal.
    return queueIndex >= 0 && queueIndex < std::ssize(queue_) ? &queue_[queueIndex] : nullptr;
}

void ShipInfoCtrl::do_MSG_RESP_CREATESHIPINFO(const MSG_RESP_CREATESHIPINFO& answer,
                                              std::span<const MSG_RESP_CREATESHIPINFO_TEMP> orders) {
    maxShipsPerOrder_ = answer.maxShipsPerOrder;
    queue_.clear();
    // Each order is stamped on arrival, as its remaining seconds are counted by the server up to
    // that moment.
    for (const auto& order : orders) queue_.push_back({engine::clock::now(), order});
}

void ShipInfoCtrl::do_MSG_RESP_CREATESHIP(const MSG_RESP_CREATESHIP& answer) {
    // Only the last of the three changes asks for a notification, when all the balances are
    // already up to date.
    playerState().reduceCommonResource(Resource::He3, answer.he3, Notify::No);
    playerState().reduceCommonResource(Resource::Metal, answer.metal, Notify::No);
    playerState().reduceCommonResource(Resource::Funds, answer.funds, Notify::Yes);
    queue_.push_back({engine::clock::now(), {answer.designId, answer.seconds, answer.ships, 0}});
}

void ShipInfoCtrl::do_MSG_RESP_CANCELSHIP(const MSG_RESP_CANCELSHIP& answer) {
    // The index comes from the message, so orderAt has to confirm it before the iterator is
    // formed.
    if (answer.result == answer.kCancelled && orderAt(answer.queueIndex))
        queue_.erase(queue_.begin() + answer.queueIndex);
}

void ShipInfoCtrl::do_MSG_RESP_SPEEDSHIP(const MSG_RESP_SPEEDSHIP& answer) {
    BuildShipInfoTempEx* entry = orderAt(answer.queueIndex);
    if (answer.result != answer.kDone || !entry) return;
    // The stamp is renewed together with the remaining seconds; with the old stamp, the time
    // already passed would count twice.
    entry->storedAt = engine::clock::now();
    entry->order.speedUps = increased(entry->order.speedUps, 1);
    entry->order.remainingSeconds = answer.remainingSeconds;
    // The erase comes last because entry points at the order being removed.
    if (answer.remainingSeconds == 0) queue_.erase(queue_.begin() + answer.queueIndex);
}

void ShipInfoCtrl::do_MSG_RESP_SHIPCREATINGCOMPLETE(const MSG_RESP_SHIPCREATINGCOMPLETE& notice) {
    BuildShipInfoTempEx* entry = orderAt(notice.queueIndex);
    if (!entry) return;
    // A notice stands for one finished ship, so an order for 5 ships takes five notices before it
    // leaves the queue. The design id is read before the order can be erased.
    AddShipNum(entry->order.designId, 1);
    entry->order.ships = reduced(entry->order.ships, 1);
    if (entry->order.ships == 0) queue_.erase(queue_.begin() + notice.queueIndex);
}

void ShipInfoCtrl::do_MSG_RESP_DESTROYSHIP(const MSG_RESP_DESTROYSHIP& refund) {
    playerState().addCommonResource(Resource::He3, refund.he3, Notify::No);
    playerState().addCommonResource(Resource::Metal, refund.metal, Notify::No);
    playerState().addCommonResource(Resource::Funds, refund.funds, Notify::Yes);
}
