/*
 * Sells a building queue: the box sends the order itself only if show() got no callback, and stays
 * open when mall points are short.
 */
#include "UI/MainUI/SBuyBuildQueueBox.h"

#include "Common/Widgets/Alert.h"
#include "Net/NetCtrl.h"

void SBuyBuildQueueBox::show(int cost, std::string_view text, TapCallback onBuy) {
    SBuyBuildQueueBox& box = *getSingleton();
    // Read before open() takes onBuy away.
    box.ordersItself_ = !onBuy;
    box.setCost(cost, std::string(text));
    box.open(std::move(onBuy));
}

void SBuyBuildQueueBox::onBuyBtnClicked() {
    if (!isAffordable()) return toast("AuctionText31");
    if (ordersItself_) net().get_MSG_REQUEST_BUYBUILDQUEUE();
    callback(this, {});
    close();
}
