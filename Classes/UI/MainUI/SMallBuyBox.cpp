/*
 * Sells one mall item and, for a blueprint the player can use, offers to use it at once. The
 * shared box is filled before it opens, and both buttons check the choice, send a request and
 * raise a wait box. Plain buying closes the box first, while buying to use keeps it open until the
 * matching answer arrives.
 */
#include "UI/MainUI/SMallBuyBox.h"

#include "Net/Messages.h"
#include "Net/NetCtrl.h"
#include "UI/MainUI/SWaitBox.h"

namespace {

constexpr float kWaitSeconds = 10;

}  // namespace

void SMallBuyBox::show(int itemId, bool secondCell) {
    getSingleton()->setInfo(itemId, secondCell);
    getSingleton()->open();
}

void SMallBuyBox::afterInit() {
    ItemBuyBox::afterInit();
    buyAndUse_ = control("7/51");
    onTap("7/10/1", &SMallBuyBox::onBuyLayerButtonClick);
    onTap("7/51", &SMallBuyBox::onBuyAndUseClick);
}

void SMallBuyBox::onEnter() {
    ItemBuyBox::onEnter();
    observeRecords(this, &SMallBuyBox::OnItemBuy, &SMallBuyBox::OnItemUse);
}

void SMallBuyBox::setInfo(int itemId, bool secondCell) {
    // A use still awaited from an earlier showing must not close the box for the new item.
    awaitsUse_ = false;
    showOffer(itemId, ItemRules::offerOf(itemId, !secondCell));
    buyAndUse_->setVisible(ItemRules::isBlueprint(itemId) && ItemRules::CheckCanUse(itemId));
}

void SMallBuyBox::onBuyLayerButtonClick() {
    if (!checkChoice()) return;
    close();
    net().get_MSG_REQUEST_BUYGOODS(itemId(), currency(), count_.value());
    SWaitBox::show(MSG_RESP_BUYGOODS::kId, kWaitSeconds);
}

void SMallBuyBox::onBuyAndUseClick() {
    if (!checkChoice()) return;
    awaitsUse_ = true;
    SWaitBox::show(MSG_RESP_USEPROPS::kId, kWaitSeconds);
    ItemRules::buyAndUse(itemId(), count_.value(), currency());
}

void SMallBuyBox::OnItemBuy(const MSG_RESP_BUYGOODS& answer) {
    if (buyLayer_->isVisible()) ItemRules::toastPurchase(answer.itemId);
}

void SMallBuyBox::OnItemUse(const MSG_RESP_USEPROPS& answer) {
    // The id is tested first, so an answer for another item leaves the flag set; the exchange then
    // lets one tap accept one answer.
    if (answer.itemId != itemId() || !std::exchange(awaitsUse_, false)) return;
    ItemRules::toastUse(answer);
    close();
}
