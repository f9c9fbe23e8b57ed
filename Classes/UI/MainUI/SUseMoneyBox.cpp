/*
 * Fills one shared box with a question and its price in two currencies, and hands the player's
 * choice to a callback. afterInit finds the controls and ties their taps to choose. showUseBox
 * then replaces the handler and texts of the last use, sets both buttons by what the player holds,
 * and opens the box. No stock is reduced here.
 */
#include "UI/MainUI/SUseMoneyBox.h"

#include "Common/LocalizedString.h"
#include "Common/Palette.h"
#include "Common/QylUtils.h"
#include "Common/Widgets/LabelButton.h"
#include "Common/Widgets/ZOrder.h"
#include "Ctrl/PlayerInfoCtrl.h"
#include "UI/MainUI/Prices.h"
#include "UI/Task/STaskGuideUI.h"
#include "engine/text/Label.h"

using engine::Label;

namespace {

constexpr int kVouchersButtonSlot = 36;

}  // namespace

std::optional<Payment> SUseMoneyBox::paymentOf(Choice choice) {
    if (choice == Choice::Closed) return {};
    return choice == Choice::MallPoints ? Payment::MallPoints : Payment::Vouchers;
}

SUseMoneyBox::SUseMoneyBox()
    : SharedBox("SUseMoneyBox.xml", {.priority = kMessageBoxPriority, .zOrder = kPaymentBoxZOrder}) {}

void SUseMoneyBox::afterInit() {
    title_ = control<Label>("2/4");
    text_ = control<Label>("2/5");
    mallPoints_ = findCurrency("2/50/1", "2/6/2/1", Choice::MallPoints);
    vouchers_ = findCurrency("2/40/1", "2/6/1/1", Choice::Vouchers);
    // Closing counts as a choice, so the handler hears of it too.
    onTap("1/2/1", [this] { choose(Choice::Closed); });
    STaskGuideUI::getInstance()->setGuideButton(kVouchersButtonSlot, vouchers_.button);
}

SUseMoneyBox::Currency SUseMoneyBox::findCurrency(const std::string& buttonPath, std::string_view balancePath,
                                                  Choice choice) {
    onTap(buttonPath, [this, choice] { choose(choice); });
    return {control<LabelButton>(buttonPath), control(buttonPath + "/1"), control<Label>(buttonPath + "/2"),
            control<Label>(balancePath)};
}

// A stock equal to the cost is enough: at a cost of 50, holding 50 leaves the button enabled,
// while 49 disables it and greys its icon and caption.
void SUseMoneyBox::Currency::show(int64_t held, int cost) const {
    const bool enough = held >= cost;
    button->Enabled(enough);
    button->setLabel(std::to_string(cost));
    QylUtils::setSpriteGrayMode(icon, !enough);
    caption->setColor(enough ? palette::kLabel : palette::kGreyedLabel);
    balance->setText(std::to_string(held));
}

void SUseMoneyBox::showUseBox(std::string_view title, std::string_view text, Handler handler, int cost) {
    SUseMoneyBox& box = *getSingleton();
    box.handler_ = std::move(handler);
    box.title_->setText(title);
    box.text_->setText(text);
    box.mallPoints_.show(playerState().stock(Resource::MallPoints), cost);
    box.vouchers_.show(playerState().stock(Resource::Vouchers), cost);
    box.open();
}

// With less than one second left it returns without opening the box or calling the handler.
// Otherwise the price follows from the seconds.
void SUseMoneyBox::showUseBox(std::string_view title, int seconds, Handler handler, std::string_view name) {
    if (seconds < 1) return;
    showUseBox(title, formatText(LocalizedString("UseMoneyDialogBox_SpeedUpContext"), name), std::move(handler),
               speedUpPrice(seconds));
}

// The handler runs first, while the box is still open.
void SUseMoneyBox::choose(Choice choice) {
    handler_(choice);
    close();
}
