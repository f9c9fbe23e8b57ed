/*
 * Lets the player pick a count for an item. QuantityChooser keeps the count and reports changes to
 * UpdateLayerInfo(). The buy button hands the count to the caller and then closes the box; the
 * close button just hides it.
 */
#include "UI/MainUI/SEnterNumberBox.h"

#include "Common/Widgets/SIconItem.h"
#include "SourceCtrl/SourceCtrl.h"

SEnterNumberBox::SEnterNumberBox() : SharedBox("SEnterNumberBox.xml") {}

SEnterNumberBox::~SEnterNumberBox() = default;

void SEnterNumberBox::afterInit() {
    count_.bind(*this, {.slider = "7/5", .field = "7/2/1", .minus = "7/2/2", .plus = "7/2/3"},
                QuantityChooser::Typing::Anything, {this, &SEnterNumberBox::UpdateLayerInfo});
    icon_ = control<SIconItemMiddle>("7/8");
    highest_ = formatLabel("7/9/1");
    comment_ = control<engine::Label>("7/3");
    onTap("1/2/1", &PopupBox::cancel);
    onTap("7/7/1", &SEnterNumberBox::onBuyLayerButtonClick);
}

void SEnterNumberBox::show(int lowest, int highest, int itemId, bool bound, TapCallback callback) {
    SEnterNumberBox& box = *getSingleton();
    box.open(std::move(callback));
    box.setInfo(lowest, highest, itemId, bound);
}

void SEnterNumberBox::setInfo(int lowest, int highest, int itemId, bool bound) {
    // This also fills the label for the highest count, as setRange() ends in the changed callback.
    count_.setRange(lowest, highest);
    icon_->setInfo(itemId, ItemIcon::kItem, bound);
    comment_->setText(tables().FindAttributeBySecond(Table::Props, itemId, "Comment"));
}

// Takes the chooser's maximum, which can be above the one asked for: 5 to 3 becomes 5 to 5.
void SEnterNumberBox::UpdateLayerInfo() { UpdateLabelFormat(highest_, count_.maximum()); }

void SEnterNumberBox::onBuyLayerButtonClick(engine::Node* button) {
    callback(button, {.number = count_.value()});
    close();
}

// Runs however the box gets hidden, so the keyboard goes with it.
void SEnterNumberBox::onClosed() { count_.closeKeyboard(); }
