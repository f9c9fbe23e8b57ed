/*
 * Offers an item in the currencies that it can be bought with. Choosing a currency runs
 * onBuyTypeChange(), which sets the range of the count and the label of the largest one. The
 * chooser's callback leads to UpdateCostLab(), which rewrites the totals.
 */
#include "UI/MainUI/ItemBuyBox.h"

#include "Common/Widgets/SButtonList.h"
#include "engine/core/Strings.h"
#include "engine/text/Label.h"

using namespace engine;

namespace {

constexpr Color kTooDear{255, 95, 90};

}  // namespace

ItemBuyBox::ItemBuyBox(std::string_view layout) : ItemCountBox(layout, "7") {}

void ItemBuyBox::afterInit() {
    ItemCountBox::afterInit();
    buyLayer_ = control("7");
    largestLabel_ = formatLabel("7/12/1");
    kindList_ = control<SRadioButtonList>("7/4");
    kindList_->setCallback({this, &ItemBuyBox::onBuyTypeChange});
    // The tag is both the node's ID in the list and the value of the currency, so the layout and
    // MallCurrency must number them alike.
    for (int tag = 0; BuyKind & kind : kinds_) {
        kind.currency = static_cast<MallCurrency>(tag);
        kind.button = control(concat(tag++), kindList_->getContent());
        kind.price = control<Label>("1", kind.button);
    }
    // Kept before any repainting, so that an affordable price can get its laid-out colour back.
    priceColor_ = kinds_.front().price->color();
    onTap("1/2/1", &ItemBuyBox::onBuyLayerClose);
}

void ItemBuyBox::showOffer(int itemId, ItemRules::Offer offer, int limit) {
    // The limit and the item are stored before the selection, because onBuyTypeChange() reads
    // both.
    limit_ = limit;
    showItem(itemId, false);
    for (const BuyKind& kind : kinds_) {
        kind.button->setVisible(kind.currency == offer.currency ||
                                (kind.currency == MallCurrency::Vouchers && offer.takesVouchers));
    }
    kindList_->setSelectedID(static_cast<int>(offer.currency), true);
    buyLayer_->setVisible(true);
}

void ItemBuyBox::onBuyTypeChange() {
    currency_ = static_cast<MallCurrency>(kindList_->getSelectedID());
    // If money and stack allow 40 and the limit is 10, the range is 1 to 10.
    count_.setRange(1, std::min(ItemRules::GetCanBuyNum(itemId(), currency_), limit_));
    UpdateLabelFormat(largestLabel_, count_.maximum());
}

void ItemBuyBox::UpdateCostLab(int count) {
    for (const BuyKind& kind : kinds_) {
        // The product is formed in 64 bits, so a high price times a large count does not overflow.
        kind.price->setText(concat(int64_t{ItemRules::unitPrice(itemId(), kind.currency)} * count));
        kind.price->setColor(ItemRules::canPay(itemId(), count, kind.currency) ? priceColor_ : kTooDear);
    }
}

void ItemBuyBox::onBuyLayerClose() {
    close();
    buyLayer_->setVisible(false);
}
