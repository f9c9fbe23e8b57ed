/*
 * Finds the controls of a one-item box once, in afterInit(), and refills them from the tables on
 * each showItem(). The counting variant adds a quantity chooser in the same group of nodes.
 */
#include "UI/MainUI/ItemBox.h"

#include "Common/Widgets/RichTextLabel.h"
#include "Common/Widgets/SIconItem.h"
#include "Net/Messages.h"
#include "SourceCtrl/SourceCtrl.h"

ItemBox::ItemBox(std::string_view layout, std::string_view group, Sound sound)
    : PopupBox(layout, {.sound = sound}), group_(group) {}

void ItemBox::afterInit() {
    name_ = control<engine::Label>(inGroup("11"));
    description_ = control<RichTextLabel>(inGroup("3"));
    icon_ = control<SIconItemMiddle>(inGroup("2"));
    onTap("1/2/1", &PopupBox::close);
}

// With group "7", the path "5/1" becomes "7/5/1".
std::string ItemBox::inGroup(std::string_view path) const { return group_ + '/' + std::string(path); }

void ItemBox::showItem(int itemId, bool marked) {
    itemId_ = itemId;
    name_->setText(tables().FindAttributeBySecond(Table::Props, itemId, "Name"));
    description_->setText(tables().getItemInfo(itemId));
    icon_->setInfo(itemId, ItemIcon::kItem, marked);
}

void ItemCountBox::afterInit() {
    ItemBox::afterInit();
    // The callback is virtual, so a change of the count reaches the derived box's own
    // UpdateBuyLayerInfo().
    count_.bind(*this,
                {.slider = inGroup("8"), .field = inGroup("5/1"), .minus = inGroup("5/2"), .plus = inGroup("5/3")},
                typing(), {this, &ItemCountBox::UpdateBuyLayerInfo});
}

void ItemCountBox::onExit() {
    ignoreAllMessages(this);
    ItemBox::onExit();
}
