/*
 * One cost drives the offer: setCost() stores it, writes it into the text and shows it on the
 * price button, and isAffordable() compares it with the current stock of mall points.
 */
#include "UI/MainUI/OfferBox.h"

#include "Common/Widgets/RichTextLabel.h"
#include "Ctrl/PlayerInfoCtrl.h"
#include "UI/MainUI/Prices.h"

void OfferBox::afterInit() {
    text_ = control<engine::Label>("2/3");
    price_ = control<RichTextLabel>("2/4/1");
    onTap("1/2/1", &OfferBox::onCancelBtnClicked);
    onTap("2/4", &OfferBox::onBuyBtnClicked);
}

void OfferBox::setCost(int cost, std::string text) {
    cost_ = cost;
    text_->setText(withCost(std::move(text), cost));
    price_->setText(priceMarkup(cost));
}

bool OfferBox::isAffordable() const { return playerState().stock(Resource::MallPoints) >= cost_; }
