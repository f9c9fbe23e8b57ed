/*
 * Applies the server's answers to the player's state. The handlers are registered together, and
 * each takes one kind of record. Those for an action of the player leave the state alone when the
 * answer reports a failure; otherwise they change the record or the bag. Screens learn of most
 * changes from the notification that follows, often sent by the setter that stores the record.
 */
#include "Common/Widgets/Alert.h"
#include "Ctrl/GalaxyMapCtrl.h"
#include "Ctrl/PlayerInfoCtrl.h"
#include "Net/NetCtrl.h"
#include "Net/Records/Buildings.h"
#include "SourceCtrl/SourceCtrl.h"

void PlayerInfoCtrl::addHandlers() {
    using Self = PlayerInfoCtrl;
    // No ids are given, as each handler's parameter type says which record it takes.
    addRecords(this, &Self::onRoleInfo, &Self::onMapSize, &Self::setPlayerBuildInfo, &Self::onBuildingStarted,
               &Self::setPlayerResourceInfo, &Self::setPlayerTaskInfo, &Self::onRenamed, &Self::onNameFlag,
               &Self::onLotteryStatus, &Self::onHomeMoved, &Self::onTimeQueues, &Self::onRating, &Self::onPortraitSet,
               &Self::onSignInInfo, &Self::onSignIn, &Self::onResourcesBought, &Self::onRecvAccountBindResult);
}

void PlayerInfoCtrl::onRoleInfo(const MSG_ROLE_INFO& role) {
    setPlayerRoleInfo(role);
    // Asked for after the role is stored, so the answers find it in place.
    net().sendMsgWithMsgId(MSG_REQUEST_GALAXY::kId);
    net().get_MSG_REQUEST_TIMEQUEUE();
}

void PlayerInfoCtrl::onMapSize(const MSG_RESP_MAPBLOCK& map) {
    // The map controller may be made only by this call, and still gets the count.
    GalaxyMapCtrl::shareGalaxyMapCtrl().setBlockCount(map.blockCount);
}

void PlayerInfoCtrl::onBuildingStarted(const MSG_RESP_CREATEBUILD& answer) {
    buildings_.do_MSG_RESP_CREATEBUILD(answer);
    SendClientMessage(MSG_LOCAL_BUILDQUEUE_CHANGED);
}

void PlayerInfoCtrl::onRenamed(const MSG_RESP_UPDATEPLAYERNAME& answer) {
    if (answer.result != 0) return;
    player_.role.name = answer.name;
    setPlayerRoleInfo(player_.role);
}

void PlayerInfoCtrl::onHomeMoved(const MSG_RESP_MOVEHOME& move) {
    if (move.result != 0) return;
    // `bound` has a third value here, for a move paid in mall points. The price then comes from
    // the item's row in the table, and no item is used up; otherwise one copy of the given kind
    // leaves the bag.
    if (move.bound == MSG_RESP_MOVEHOME::kPaid) {
        const int price = tables().FindPropertyMapBySecond(Table::Props, move.itemId).integer("Cash");
        reduceCommonResource(Resource::MallPoints, price, Notify::Yes);
    } else {
        items_.DelPropsCount(move.itemId, 1, move.bound);
    }
    moveHome(move.mapBlock, move.galaxyId);
}

void PlayerInfoCtrl::onTimeQueues(const MSG_RESP_TIMEQUEUE&, std::span<const MSG_RESP_TIMEQUEUE_TEMP> queues) {
    // The arrival time is stored together with the queues, because their remaining seconds mean
    // nothing without it.
    timeQueues_ = {{queues.begin(), queues.end()}, engine::clock::now()};
    SendClientMessage(MSG_LOCAL_BUILDQUEUE_CHANGED);
}

void PlayerInfoCtrl::onPortraitSet(const MSG_RESP_SET_HEADPORTRAIT& answer) {
    if (answer.result != 0) return;
    player_.role.portraitId = static_cast<uint8_t>(answer.portraitId);
    setPlayerRoleInfo(player_.role);
}

void PlayerInfoCtrl::onSignInInfo(const MSG_RESP_SIGNIN_INFO& info) {
    player_.signInState = info.dueAwardId;
    SendClientMessage(MSG_LOCAL_SIGNIN_INFO);
}

void PlayerInfoCtrl::onSignIn(const MSG_RESP_SIGNIN& award) {
    if (award.result == MSG_RESP_SIGNIN::kRefused) return;
    // Just one award is granted, in this order: an answer with 5 vouchers and an item adds the
    // vouchers alone.
    if (award.vouchers > 0) {
        addCommonResource(Resource::Vouchers, award.vouchers, Notify::No);
    } else if (award.mallPoints > 0) {
        addCommonResource(Resource::MallPoints, award.mallPoints, Notify::No);
    } else if (award.itemId >= 0) {
        items_.AddPropsCount(award.itemId, award.itemCount, award.bound);
    }
    // Posted only if an award was due, so a further answer does not announce it again.
    if (player_.signInState >= 0) {
        player_.signInState = -1;
        SendClientMessage(MSG_LOCAL_SIGNIN_INFO);
    }
    // Held back until the due award is cleared, so that listeners to the stocks no longer see it
    // as open.
    if (award.vouchers > 0 || award.mallPoints > 0) SendClientMessage(MSG_LOCAL_RESOURCE_CHANGED);
}

void PlayerInfoCtrl::onResourcesBought(const MSG_RESP_BUY_RESOURCE& purchase) {
    if (purchase.result != 0) return toast("QuickPayText17");
    reduceCommonResource(Resource::MallPoints, purchase.price, Notify::Yes);
}

void PlayerInfoCtrl::onRecvAccountBindResult(const CLIENT_ACCOUNT_BIND_RESULT& binding) {
    // Any other result leaves the flag as it was.
    if (binding.result == CLIENT_ACCOUNT_BIND_RESULT::kBound) player_.isAccountBound = true;
}
