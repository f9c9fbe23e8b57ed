/*
 * Routes each message to the handler stored under its id, and answers the shared questions about
 * stocks, buildings and bag space. The handler map is the one list of ids, used for subscribing,
 * dispatching and unsubscribing alike.
 */
#include "Ctrl/CModuleBase.h"

#include "Ctrl/PlayerInfoCtrl.h"

void CModuleBase::DealMsg(const SMessage& message) {
    if (const auto found = handlers_.find(message.GetMsgIDInt()); found != handlers_.end()) found->second(message);
}

void CModuleBase::InitMsgFun(const MessageHandler& receiver) {
    for (const int id : messageIds()) observeMessage(id, receiver);
}

void CModuleBase::ClearMsg() {
    // Must run before the map is cleared, because messageIds() reads the ids from it.
    for (const int id : messageIds()) ignoreMessage(this, id);
    handlers_.clear();
}

// Returns a copy in ascending order, so the caller can loop over it while the map changes.
std::vector<int> CModuleBase::messageIds() const {
    std::vector<int> ids;
    for (const auto& [id, handler] : handlers_) ids.push_back(id);
    return ids;
}

bool CModuleBase::CheckResource(PriceKind kind, int amount) {
    const PlayerInfo& player = playerState().getPlayerInfo();
    // Compares in 64 bits, so a stock beyond the range of int is not cut. An unknown kind ends in
    // false below.
    const auto covers = [=](int64_t stock) { return stock >= amount; };
    switch (kind) {
        case PriceKind::Funds:
            return covers(player.resources.funds);
        case PriceKind::He3:
            return covers(player.resources.he3);
        case PriceKind::Metal:
            return covers(player.resources.metal);
        case PriceKind::Vouchers:
            return covers(player.resources.vouchers);
        case PriceKind::MallPoints:
            return covers(player.resources.mallPoints);
        case PriceKind::Badges:
            return covers(player.role.badges);
        case PriceKind::Honor:
            return covers(player.role.honor);
    }
    return false;
}

bool CModuleBase::CheckBulidingDepend(BuildingKind kind, int level) {
    return playerState().GetBulidInfoCtrl().getBuildingLevelByID(kind) >= level;
}

bool CModuleBase::CheckBagPropsPack() { return playerState().GetPropsInfoCtrl().getBagRemainingSpace() == 0; }

bool CModuleBase::CheckCropsBagPropsPack() {
    // Full also when more is stored than the capacity allows, such as 50 items for 40 places.
    return playerState().GetPropsInfoCtrl().GetStorePropsNum() >= playerState().getPlayerRoleInfo().warehouseCapacity;
}
