/*
 * Asks for a count of an item and either sends the use or hands the number to a merge callback.
 * Which of the two applies rests on merge_, which setInfo() replaces at each showing and which
 * decides the button text, the shown maximum and the effect of the tap. The tap closes the box
 * before anything is sent, so the answer to a use comes later, through OnItemUse().
 */
#include "UI/MainUI/SMallQuickUseBox.h"

#include "Common/AudioPlayer.h"
#include "Common/LocalizedString.h"
#include "Common/Widgets/Alert.h"
#include "Common/Widgets/SScale9Button.h"
#include "Net/Messages.h"
#include "Net/NetCtrl.h"
#include "UI/MainUI/ItemRules.h"
#include "engine/text/Label.h"

// Merging opens it without a sound.
SMallQuickUseBox::SMallQuickUseBox() : SharedBox("SMallQuickUseBox.xml", "2", Sound::None) {}

void SMallQuickUseBox::show(int itemId, int wanted, UseHandler onUsed) {
    if (wanted < 1 || itemId < 0) return;
    SMallQuickUseBox* box = getSingleton();
    box->onUsed_ = std::move(onUsed);
    box->setInfo(itemId, wanted, std::nullopt);
    box->open();
    AudioPlayer::getInstance()->play(Sound::Popup);
}

void SMallQuickUseBox::showMergeGem(int itemId, int wanted, int minimum, int maximum, MergeHandler onMerge) {
    if (wanted < 1 || itemId < 0) return;
    SMallQuickUseBox* box = getSingleton();
    box->setInfo(itemId, wanted, Merge{maximum, std::move(onMerge)});
    // setInfo() has just set a range that follows the bag; the merge's own limits must replace it
    // afterwards.
    box->count_.setRange(minimum, maximum);
    box->count_.setValue(maximum);
    box->open();
}

void SMallQuickUseBox::afterInit() {
    ItemCountBox::afterInit();
    heldLabel_ = formatLabel("2/9/1");
    use_ = control<SScale9Button>("2/10/1");
    use_->setTapFunc({this, &SMallQuickUseBox::_onUseClick});
}

void SMallQuickUseBox::onEnter() {
    ItemCountBox::onEnter();
    observeRecords(this, &SMallQuickUseBox::OnItemUse);
}

void SMallQuickUseBox::setInfo(int itemId, int wanted, std::optional<Merge> merge) {
    merge_ = std::move(merge);
    use_->setLabel(LocalizedString(merge_ ? "Merge_All_Gem" : "Merge_All_Gem_Use"));
    showItem(itemId, false);
    if (const int held = ItemRules::held(itemId).total(); held > 0) {
        // With 3 held and 10 wanted the range is 1 to 3. An item that fails CanUseMore() is fixed
        // at 1.
        count_.setRange(1, ItemRules::CanUseMore(itemId) ? std::min(held, wanted) : 1);
    }
    count_.setValue(count_.value());
}

void SMallQuickUseBox::UpdateBuyLayerInfo() {
    UpdateLabelFormat(heldLabel_, merge_ ? merge_->maximum : ItemRules::held(itemId()).total());
}

void SMallQuickUseBox::_onUseClick() {
    close();
    // A merge ends here, so no use is requested for it.
    if (merge_) return merge_->handler(count_.value());
    net().useItems(itemId(), count_.value());
}

void SMallQuickUseBox::OnItemUse(const MSG_RESP_USEPROPS& answer) {
    // A refusal has its own toast and does not reach onUsed_.
    if (answer.result == ItemRules::kUseRefused) return toast("StarText23");
    if (ItemRules::toastUse(answer)) onUsed_(answer);
}
