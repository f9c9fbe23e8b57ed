/*
 * Books the result of a lucky draw: the cost is taken first, then the prize is added, and both
 * records go to their setters at the end. Draws of other players are ignored here.
 */
#include "Ctrl/CLotteryCtrl.h"

#include "Ctrl/Arithmetic.h"
#include "Ctrl/PlayerInfoCtrl.h"
#include "Net/Records/Player.h"

void CLotteryCtrl::Init() { subscribe(this, &CLotteryCtrl::do_MSG_RESP_GAINLOTTERY); }

void CLotteryCtrl::do_MSG_RESP_GAINLOTTERY(const MSG_RESP_GAINLOTTERY& draw) {
    using Paid = MSG_RESP_GAINLOTTERY::Paid;
    using Prize = MSG_RESP_GAINLOTTERY::Prize;
    PlayerInfoCtrl& player = playerState();
    if (draw.playerId != player.getGuid()) return;

    MSG_ROLE_INFO& role = player.getPlayerRoleInfo();
    MSG_RESP_PLAYERRESOURCE& resources = player.getPlayerResourceInfo();
    if (draw.paid == Paid::Free) {
        // A free draw uses up one of the counted draws; a paid one costs drawPrice, in vouchers
        // unless mall points were used.
        role.drawsUsed = increased(role.drawsUsed, 1);
    } else {
        reduceStock(resources, draw.paid == Paid::MallPoints ? Resource::MallPoints : Resource::Vouchers,
                    role.drawPrice);
    }

    switch (draw.prize) {
        case Prize::Vouchers:
            addStock(resources, Resource::Vouchers, draw.vouchers);
            break;
        case Prize::Funds:
            addStock(resources, Resource::Funds, draw.funds);
            break;
        case Prize::He3:
            addStock(resources, Resource::He3, draw.he3);
            break;
        case Prize::Metal:
            addStock(resources, Resource::Metal, draw.metal);
            break;
        default:
            // Any prize that is not a stock is an item and goes to the bag.
            player.GetPropsInfoCtrl().AddPropsCount(draw.itemId, draw.itemCount, draw.bound);
    }
    // The references were edited in place, so these calls publish charge and prize together.
    player.setPlayerResourceInfo(resources);
    player.setPlayerRoleInfo(role);
}
