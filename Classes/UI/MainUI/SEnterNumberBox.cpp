#include "UI/MainUI/SEnterNumberBox.h"

#include <cstdlib>

#include "Common/Widgets/ArcSlider.h"
#include "Common/Widgets/CursorTextField.h"
#include "Common/Widgets/SIconItem.h"
#include "SourceCtrl/SourceCtrl.h"

SEnterNumberBox::SEnterNumberBox() : SharedBox("SEnterNumberBox.xml") {}

SEnterNumberBox::~SEnterNumberBox() = default;

void SEnterNumberBox::afterInit() {
    slider_ = control<ArcSlider>("7/5");
    field_ = control<CursorTextField>("7/2/1");
    icon_ = control<SIconItemMiddle>("7/8");
    highest_ = formatLabel("7/9/1");
    comment_ = control<engine::Label>("7/3");
    onTap("1/2/1", &PopupBox::cancel);
    onTap("7/7/1", &SEnterNumberBox::onBuyLayerButtonClick);
    slider_->setDragSliderCallback({this, &SEnterNumberBox::UpdateLayerInfo});
    field_->setTextChangeFunc({this, &SEnterNumberBox::onEnterInputChange});
}

void SEnterNumberBox::show(int lowest, int highest, int itemId, bool bound, TapCallback callback) {
    SEnterNumberBox& box = *getSingleton();
    box.open(std::move(callback));
    box.setInfo(lowest, highest, itemId, bound);
}

void SEnterNumberBox::setInfo(int lowest, int highest, int itemId, bool bound) {
    slider_->setMinValue(lowest);
    slider_->setMaxValue(highest);
    slider_->setValue(lowest);
    icon_->setInfo(itemId, ItemIcon::kItem, bound);
    field_->setPlaceHolder(std::to_string(lowest));
    comment_->setText(tables().FindAttributeBySecond(Table::Props, itemId, "Comment"));
    UpdateLayerInfo();
}

void SEnterNumberBox::UpdateLayerInfo() {
    field_->setString(std::to_string(slider_->getValue()));
    UpdateLabelFormat(highest_, slider_->getMaxValue());
}

void SEnterNumberBox::onEnterInputChange(engine::Node*, const TapData& typed) {
    const long long number = std::strtoll(typed.text.c_str(), nullptr, 10);
    if (number >= 0 && number <= slider_->getMaxValue()) return slider_->setValue(static_cast<int>(number));
    slider_->setValue(slider_->getMaxValue());
    UpdateLayerInfo();
}

void SEnterNumberBox::onBuyLayerButtonClick(engine::Node* button) {
    callback(button, {.number = slider_->getValue()});
    close();
}

void SEnterNumberBox::onClosed() { field_->closeIME(); }
