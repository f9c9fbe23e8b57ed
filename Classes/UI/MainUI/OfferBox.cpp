#include "UI/MainUI/OfferBox.h"

#include "Common/Widgets/RichTextLabel.h"
#include "Ctrl/PlayerInfoCtrl.h"

void OfferBox::afterInit() {
    text_ = control<engine::Label>("2/3");
    price_ = control<RichTextLabel>("2/4/1");
    onTap("1/2/1", &OfferBox::onCancelBtnClicked);
    onTap("2/4", &OfferBox::onBuyBtnClicked);
}

void OfferBox::setCost(int cost, std::string text) {
    constexpr std::string_view kNumber = "%d";
    cost_ = cost;
    if (const size_t at = text.find(kNumber); at != text.npos) text.replace(at, kNumber.size(), std::to_string(cost));
    text_->setText(text);
    price_->setText(formatText(
        "<img src='resource_mallpoint.png' align='1'><font size='20' color='#FFFFFF'>%d</font></img>", cost));
}

bool OfferBox::isAffordable() const { return playerState().stock(Resource::MallPoints) >= cost_; }
