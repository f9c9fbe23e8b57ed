/*
 * Sells an item that is short and, where it can be used, uses it in the same step. show() settles
 * the wanted count first and hands over to the quick use box when the bag covers it. Otherwise
 * setInfo() shows one of the two buttons, which stays disabled from its tap until the next
 * showing.
 */
#include "UI/MainUI/SMallQuickBuyBox.h"

#include "Common/Widgets/SScale9Button.h"
#include "Ctrl/Arithmetic.h"
#include "Net/Messages.h"
#include "Net/NetCtrl.h"
#include "UI/MainUI/SMallQuickUseBox.h"

namespace {

constexpr int kWantedWhenUnsaid = 999;

}  // namespace

void SMallQuickBuyBox::show(int itemId, int wanted, bool missingOnly) {
    if (CheckCanUse(itemId)) {
        const int inBag = held(itemId).total();
        if (wanted == kAllHeld) wanted = inBag;
        // An empty bag turns kAllHeld into 0 and then into 999, so the purchase opens; with 5
        // held, kAllHeld gives 5 against 5 and the use box opens.
        if (wanted == 0) wanted = kWantedWhenUnsaid;
        if (inBag >= wanted) return SMallQuickUseBox::show(itemId, wanted);
    }
    getSingleton()->setInfo(itemId, wanted, missingOnly);
    getSingleton()->open();
}

void SMallQuickBuyBox::afterInit() {
    ItemBuyBox::afterInit();
    buy_ = control<SScale9Button>("7/10/1");
    buy_->setTapFunc({this, &SMallQuickBuyBox::onBuyLayerButtonClick});
    buyAndUse_ = control<SScale9Button>("7/10/2");
    buyAndUse_->setTapFunc({this, &SMallQuickBuyBox::onBuyAndUseClick});
}

void SMallQuickBuyBox::onEnter() {
    ItemBuyBox::onEnter();
    observeRecords(this, &SMallQuickBuyBox::OnItemBuy, &SMallQuickBuyBox::OnItemUse);
}

void SMallQuickBuyBox::setInfo(int itemId, int wanted, bool missingOnly) {
    missingOnly_ = missingOnly;
    usable_ = CheckCanUse(itemId);
    // Mall points are the currency wherever the item has a price in them. With 10 wanted and 4
    // held, `missingOnly` caps the purchase at 6.
    showOffer(itemId, offerOf(itemId, unitPrice(itemId, MallCurrency::MallPoints) == 0),
              missingOnly ? reduced(wanted, held(itemId).total()) : kStackLimit);
    buy_->Enabled(true);
    buy_->setVisible(!usable_);
    buyAndUse_->Enabled(true);
    buyAndUse_->setVisible(usable_);
}

void SMallQuickBuyBox::onBuyLayerButtonClick() {
    if (!checkChoice()) return;
    buy_->Enabled(false);
    net().get_MSG_REQUEST_BUYGOODS(itemId(), currency(), count_.value());
}

void SMallQuickBuyBox::onBuyAndUseClick() {
    if (!checkChoice()) return;
    buyAndUse_->Enabled(false);
    buyAndUse(itemId(), count_.value(), currency(), missingOnly_ ? held(itemId()) : Props{});
}

void SMallQuickBuyBox::OnItemBuy(const MSG_RESP_BUYGOODS& answer) {
    toastPurchase(answer.itemId);
    // For a usable item the answer to the use closes the box instead.
    if (!usable_) close();
}

void SMallQuickBuyBox::OnItemUse(const MSG_RESP_USEPROPS& answer) {
    toastUse(answer);
    close();
}
