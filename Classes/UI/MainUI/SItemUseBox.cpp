/*
 * Lets the player use pieces of a held item. show() stores the handler, fills in the item and
 * opens the box, then moves the task guide on. The use button closes the box and sends the
 * request; the server's answer reaches OnItemUse() later, so onUsed_ has to outlast the showing.
 */
#include "UI/MainUI/SItemUseBox.h"

#include "Common/Widgets/SScale9Button.h"
#include "Net/Messages.h"
#include "Net/NetCtrl.h"
#include "UI/MainUI/ItemRules.h"
#include "UI/Task/STaskGuideUI.h"
#include "engine/text/Label.h"

namespace {

constexpr int kUseButtonSlot = 83;
constexpr int kUseAllGuide = 197;

}  // namespace

void SItemUseBox::show(int itemId, bool bound, UseHandler onUsed) {
    SItemUseBox* box = getSingleton();
    box->onUsed_ = std::move(onUsed);
    box->setInfo(itemId, bound);
    box->open();
    STaskGuideUI::getInstance()->showNext();
}

void SItemUseBox::afterInit() {
    ItemCountBox::afterInit();
    heldLabel_ = formatLabel("2/9/1");
    onTap("2/10/1", &SItemUseBox::_onUseClick);
    STaskGuideUI::getInstance()->setGuideScale9Button(kUseButtonSlot, control<SScale9Button>("2/10/1"));
}

void SItemUseBox::onEnter() {
    ItemCountBox::onEnter();
    observeRecords(this, &SItemUseBox::OnItemUse);
}

void SItemUseBox::setInfo(int itemId, bool bound) {
    bound_ = bound;
    showItem(itemId, bound);
    if (const Props stack = ItemRules::held(itemId); stack.total() > 0) {
        // With 30 pieces of this binding held, the range is 1 to 30, or just 1 if CanUseMore()
        // says no.
        count_.setRange(1, ItemRules::CanUseMore(itemId) ? stack.count(bound) : 1);
        if (STaskGuideUI::getInstance()->getTaskID() == kUseAllGuide) count_.setValue(stack.count(bound));
    }
    // Setting the count to itself refreshes what depends on it, even when nothing is held and the
    // range was left alone.
    count_.setValue(count_.value());
}

void SItemUseBox::UpdateBuyLayerInfo() { UpdateLabelFormat(heldLabel_, ItemRules::held(itemId()).count(bound_)); }

void SItemUseBox::_onUseClick() {
    close();
    net().get_MSG_REQUEST_USEPROPS(itemId(), bound_, count_.value());
}

void SItemUseBox::OnItemUse(const MSG_RESP_USEPROPS& answer) {
    if (ItemRules::toastUse(answer)) onUsed_(answer);
}
