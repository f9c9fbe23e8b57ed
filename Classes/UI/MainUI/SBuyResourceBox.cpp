/*
 * Sells the resources an action lacks. show() works out the shortfalls and their price before the
 * box opens, and the buy button orders those same amounts. When mall points are short, a message
 * box takes over and its answer ends the offer.
 */
#include "UI/MainUI/SBuyResourceBox.h"

#include "Common/LocalizedString.h"
#include "Ctrl/PlayerInfoCtrl.h"
#include "Net/NetCtrl.h"
#include "UI/MainUI/Prices.h"
#include "UI/MainUI/SCommonMsgBox.h"

namespace {

// The floor of 0 keeps a surplus of one resource from making another's shortfall cheaper.
uint32_t missing(Resource resource, uint32_t needed) {
    return static_cast<uint32_t>(std::max<int64_t>(0, needed - playerState().stock(resource)));
}

}  // namespace

void SBuyResourceBox::show(uint32_t metal, uint32_t he3, uint32_t funds, std::string_view text, TapCallback onBuy,
                           TapCallback onCancel) {
    SBuyResourceBox& box = *getSingleton();
    box.onCancel_ = std::move(onCancel);
    box.setCostResource(metal, he3, funds, text);
    box.open(std::move(onBuy));
}

void SBuyResourceBox::setCostResource(uint32_t metal, uint32_t he3, uint32_t funds, std::string_view text) {
    missingMetal_ = missing(Resource::Metal, metal);
    missingHe3_ = missing(Resource::He3, he3);
    missingFunds_ = missing(Resource::Funds, funds);
    // Summed in 64 bits, as three 32-bit amounts can outgrow 32. A total of 20,000 missing units
    // comes to 1.66 points, rounded up to 2.
    setCost(resourcePrice(uint64_t{missingMetal_} + missingHe3_ + missingFunds_), std::string(text));
}

void SBuyResourceBox::onBuyBtnClicked() {
    if (!isAffordable()) {
        return SCommonMsgBox::showMsgBox(MessageBox::Style::OneButton, LocalizedString("CommonMsgBox_Title"),
                                         LocalizedString("AuctionText31"), {this, &SBuyResourceBox::onGotoMallUI});
    }
    net().get_MSG_REQUEST_BUY_RESOURCE(missingMetal_, missingHe3_, missingFunds_);
    callback(this, {});
    close();
}

void SBuyResourceBox::onCancelBtnClicked() {
    onCancel_(this, {});
    close();
}

void SBuyResourceBox::onGotoMallUI(MessageBox::Button answer) {
    // The offer may have been closed while the message was up, and then its cancel callback must
    // not run.
    if (isOpen()) answer == MessageBox::Button::Cancel ? onCancelBtnClicked() : close();
}
