/*
 * Asks the player to confirm a cost in mall points, for an item or for an action alone. Both
 * show() overloads build a Request, which present() puts on the shared box. Without an item,
 * confirming goes straight to the callback. With one, checkBuy() must pass first; then either the
 * caller pays, or a purchase is sent and the callback waits in purchases_ until OnItemBuy() takes
 * it out.
 */
#include "UI/MainUI/SQuickPayDialog.h"

#include "Common/LocalizedString.h"
#include "Common/Widgets/Alert.h"
#include "Common/Widgets/SIconItem.h"
#include "Common/Widgets/SScale9Button.h"
#include "Ctrl/PlayerInfoCtrl.h"
#include "Net/NetCtrl.h"
#include "UI/MainUI/ItemRules.h"
#include "UI/MainUI/Prices.h"
#include "UI/MainUI/SCommonMsgBox.h"
#include "UI/Task/STaskGuideUI.h"
#include "engine/text/Label.h"

namespace {

constexpr int kBuyButtonSlot = 85;
constexpr int kGuidesThatAwaitTheCost[] = {1001, 1002, 2001};
constexpr int kMallPointsPicture = 3;

/// The key of what keeps the item out of the bag, or null.
const char* obstacleKey(int itemId, int count, bool entersBag) {
    const int64_t cappedLeft = int64_t{kCappedItemLimit} - playerState().getPlayerResourceInfo().cappedItemsBought;
    // Skipped when the caller pays, since this box then buys nothing itself.
    if (entersBag && CModuleBase::CheckBagPropsPack()) return "BagTXT19";
    if (isCappedItem(itemId) && cappedLeft < count) return "ItemText14";
    return ItemRules::fitsStack(itemId, 1) ? nullptr : "BagTXT20";
}

}  // namespace

SQuickPayDialog::SQuickPayDialog() : SharedBox("SQuickPayDialog.xml") {}

void SQuickPayDialog::show(int itemId, int count, std::string_view text, bool callerPays, TapCallback confirm,
                           TapCallback cancel) {
    count = std::max(count, 1);
    // Widened before multiplying: 3,000,000 pieces at 1,000 each would exceed the range of an int.
    // A count below 1 has already become 1, so it is priced as one piece.
    const int64_t cost = int64_t{ItemRules::unitPrice(itemId, MallCurrency::MallPoints)} * count;
    getSingleton()->present({itemId, count, cost, callerPays, std::move(confirm), std::move(cancel)}, text);
}

void SQuickPayDialog::show(int cost, std::string_view text, TapCallback confirm, TapCallback cancel) {
    getSingleton()->present({.cost = cost, .confirm = std::move(confirm), .cancel = std::move(cancel)}, text);
    STaskGuideUI* guide = STaskGuideUI::getInstance();
    if (std::ranges::count(kGuidesThatAwaitTheCost, guide->getTaskID()) > 0) guide->showNext();
}

void SQuickPayDialog::afterInit() {
    text_ = control<engine::Label>("2/3");
    cost_ = control<engine::Label>("2/4/1");
    icon_ = control<SIconItemMiddle>("2/2");
    onTap("1/2/1", &SQuickPayDialog::onCancelBtnClicked);
    onTap("2/4", &SQuickPayDialog::onBuyBtnClicked);
    STaskGuideUI::getInstance()->setGuideScale9Button(kBuyButtonSlot, control<SScale9Button>("2/4"));
}

void SQuickPayDialog::onEnter() {
    PopupBox::onEnter();
    observeRecords(this, &SQuickPayDialog::OnItemBuy);
}

void SQuickPayDialog::onExit() {
    ignoreAllMessages(this);
    // The observer that would run these callbacks has just been removed, so they are dropped with
    // it.
    purchases_.clear();
    PopupBox::onExit();
}

void SQuickPayDialog::present(Request request, std::string_view text) {
    request_ = std::move(request);
    text_->setText(withCost(std::string(text), request_.cost));
    cost_->setText(priceMarkup(request_.cost));
    icon_->setInfo(request_.itemId.value_or(kMallPointsPicture),
                   request_.itemId ? ItemIcon::kItem : ItemIcon::kResource, false);
    // Opening takes the box off the stage for a moment.
    auto purchases = std::move(purchases_);
    // This runs onExit(), which clears purchases_. Held in a local and put back, the callbacks of
    // purchases under way survive the new showing.
    open();
    purchases_ = std::move(purchases);
}

bool SQuickPayDialog::checkBuy(int itemId) {
    // Obstacles are tested before the price, so the message about missing points comes up only for
    // an item that nothing else blocks.
    if (const char* key = obstacleKey(itemId, request_.count, !request_.callerPays)) {
        toast(key);
        return false;
    }
    if (playerState().stock(Resource::MallPoints) >= request_.cost) return true;
    SCommonMsgBox::showMsgBox(MessageBox::Style::OneButton, LocalizedString("CommonMsgBox_Title"),
                              LocalizedString("AuctionText31"), {this, &SQuickPayDialog::onGotoMallUI});
    return false;
}

void SQuickPayDialog::onBuyBtnClicked() {
    const std::optional<int> itemId = request_.itemId;
    if (itemId && !checkBuy(*itemId)) return;
    if (itemId && !request_.callerPays) {
        // Kept apart from request_, which the next showing overwrites, perhaps before the answer
        // is in.
        purchases_[*itemId] = request_.confirm;
        net().get_MSG_REQUEST_BUYGOODS(*itemId, MallCurrency::MallPoints, request_.count);
    } else {
        // The number is the item id when the caller pays, and empty when only a cost was asked.
        request_.confirm(this, {.number = itemId});
    }
    close();
}

void SQuickPayDialog::onCancelBtnClicked() {
    request_.cancel(this, {});
    close();
}

void SQuickPayDialog::onGotoMallUI(MessageBox::Button button) {
    if (button == MessageBox::Button::Cancel) request_.cancel(this, {});
    close();
}

void SQuickPayDialog::OnItemBuy(const MSG_RESP_BUYGOODS& answer) {
    const int itemId = answer.itemId;
    // Taking the entry out as it is found means a repeated answer calls nobody. Answers to
    // purchases made elsewhere find no entry and pass without a toast.
    const auto purchase = purchases_.extract(itemId);
    if (!purchase) return;
    ItemRules::toastPurchase(itemId);
    purchase.mapped()(this, {.number = itemId});
}
