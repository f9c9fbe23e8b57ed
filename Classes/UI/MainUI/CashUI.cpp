/*
 * Shows the player's stocks in a bar and opens the top-up window for the one tapped. shown_ holds
 * the amounts last handed to the buttons: updateData sets them all on entering the stage, and
 * handleMessage then counts from the old amount to the new one where they differ. The order of
 * Place must match that of currentStocks and of the numbered controls in the layout.
 */
#include "UI/MainUI/CashUI.h"

#include "Common/QylUtils.h"
#include "Common/Widgets/ActionNode.h"
#include "Ctrl/PlayerInfoCtrl.h"
#include "UI/Item/SIncreaseQuantityUI.h"
#include "UI/MainUI/CashButton.h"
#include "UI/MainUI/MainUICtrl.h"
#include "UI/Task/SHelpDialog.h"

namespace {

enum Place : size_t { kMetal, kHe3, kGold, kMallPoints };
constexpr int kHelpSlot = 5;
constexpr float kCountTime = 2;

}  // namespace

CashUI* CashUI::create(int priority) {
    auto* bar = engine::create<CashUI>(priority);
    return bar->initLayout() ? bar : nullptr;
}

void CashUI::buttonCallback(Node* sender) {
    // Senders with another tag are ignored.
    if (sender->tag() == kMallTag) MainUICtrl::shareMainUICtrl()->showDialog(DLG_SMallUI);
}

bool CashUI::initLayout() {
    if (!SFileNode::initLayout()) return false;
    setContentSize(layoutRoot()->contentSize());
    for (size_t place = 0; place < kResourceCount; ++place) {
        // Controls are numbered from 1, so kGold, which is place 2, is control 3.
        buttons_[place] = control<CashButton>(std::to_string(place + 1));
        buttons_[place]->setTapFunc({this, &CashUI::onResourceClick});
    }
    // Mall points have no top-up page, so they get no plus sign.
    buttons_[kMallPoints]->setTouchEnabled(false);
    SHelpDialog::setButton(kHelpSlot, buttons_[kGold]);

    scan_ = ActionFact::createAction(ActionFact::kIconScan);
    layoutRoot()->addChild(scan_);
    return true;
}

void CashUI::onEnter() {
    SFileNode::onEnter();
    // Changes made off the stage are not observed. updateData below makes up for them.
    observeMessage(MSG_LOCAL_RESOURCE_CHANGED, this, &CashUI::handleMessage);
    scan_->startAction();
    updateData();
}

void CashUI::onExit() {
    ignoreAllMessages(this);
    SFileNode::onExit();
}

CashUI::stResource CashUI::currentStocks() {
    const PlayerInfoCtrl& player = playerState();
    return {player.stock(Resource::Metal), player.stock(Resource::He3), player.stock(Resource::Funds),
            player.stock(Resource::MallPoints)};
}

void CashUI::updateData() {
    shown_ = currentStocks();
    // All are set, since leaving the stage may have cut a count short.
    for (size_t place = 0; place < kResourceCount; ++place) {
        const int64_t stock = shown_[place];
        buttons_[place]->stopAction();
        // Mall points are written out in full, the other stocks in the form GetCountString gives
        // them.
        buttons_[place]->setLabel(place == kMallPoints ? std::to_string(stock) : QylUtils::GetCountString(stock));
    }
}

void CashUI::handleMessage() {
    // Stores the new stocks and hands back the old ones. If metal goes from 100 to 150 and then to
    // 170, the second count runs from 150 to 170, even if the first had not yet got there.
    const stResource before = std::exchange(shown_, currentStocks());
    for (size_t place = 0; place < kResourceCount; ++place) {
        if (shown_[place] == before[place]) continue;
        // Ends a pulse left from an earlier change, so that the new one starts from the normal
        // scale.
        buttons_[place]->stopAction();
        buttons_[place]->beginAction();
        buttons_[place]->setLabel(kCountTime, before[place], shown_[place], place != kMallPoints);
    }
}

void CashUI::onResourceClick(Node* sender) {
    // A button's ID is its page of the top-up window.
    SIncreaseQuantityUI::show(sender->tag());
}
