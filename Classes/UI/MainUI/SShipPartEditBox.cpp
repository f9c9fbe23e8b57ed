/*
 * Lets the player choose how many pieces of a part a design carries, and shows the volume and cost
 * that result. setInfo() splits the used volume into the share of the other parts, which stays
 * fixed, and that of this part, which follows the chooser. UpdateLayerInfo() works the figures out
 * from these fields and the part's table row. Confirming passes the count to the callback and
 * closes the box.
 */
#include "UI/MainUI/SShipPartEditBox.h"

#include "Common/Widgets/RepeatProgressBar.h"
#include "Ctrl/Arithmetic.h"
#include "Ctrl/PlayerInfoCtrl.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/MainUI/QuantityChooser.h"
#include "UI/MainUI/ShipBoxRules.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

SShipPartEditBox::SShipPartEditBox() : SharedBox("SShipPartEditBox.xml") {}

SShipPartEditBox::~SShipPartEditBox() = default;

void SShipPartEditBox::afterInit() {
    name_ = control<engine::Label>("7/12");
    picture_ = control<engine::Sprite>("7/4");
    comment_ = control<engine::Label>("7/3");
    costs_.bind(*this, "7/6");
    volumeBar_ = control<RepeatProgressBar>("7/7/3");
    volume_ = formatLabel("7/7/4");
    highest_ = formatLabel("7/8/1");
    count_ = engine::make<QuantityChooser>();
    count_->bind(*this, {"7/5", "7/2/1", "7/2/2", "7/2/3"}, QuantityChooser::Typing::Uncorrected,
                 {this, &SShipPartEditBox::UpdateLayerInfo});
    onTap("7/7/2", &SShipPartEditBox::onConfirm);
    onTap("1/2/1", &PopupBox::close);
}

void SShipPartEditBox::show(int partId, int count, int usedVolume, int hullVolume, TapCallback callback) {
    SShipPartEditBox& box = *getSingleton();
    box.open(std::move(callback));
    box.setInfo(partId, count, usedVolume, hullVolume);
}

void SShipPartEditBox::setShipEditRange(int minimum, int maximum) {
    const int chosen = count_->value();
    count_->setRange(minimum, maximum);
    count_->setValue(chosen);
}

void SShipPartEditBox::setInfo(int partId, int count, int usedVolume, int hullVolume) {
    const PropertyMap& part = tables().FindPropertyMapBySecond(Table::ShipPart, partId);
    name_->setText(part.text("Name"));
    comment_->setText(part.text("Comment"));
    showShipPicture(*picture_, part);

    // The research effect goes by the part's kind, which is read from its first row.
    const int kind = tables().FindFirstPropertyMapBySecond(Table::ShipPart, partId).integer("Kind");
    const float reduction = playerState().GetTechInfoCtrl().GetShipPartEffect(kind).cubageReduction;
    // All the fields must be set before the range below, since changing that can run
    // UpdateLayerInfo(), which reads them.
    partId_ = partId;
    unitVolume_ = reducedVolume(part.integer("Cubage"), reduction);
    // With 100 used, of which 4 pieces take 10 each, the other parts hold 60.
    othersVolume_ = saturated(usedVolume - int64_t{count} * unitVolume_);
    hullVolume_ = hullVolume;
    volumeBar_->setMaxValue(hullVolume);
    // A hull of 150 with 60 taken by the others leaves 90 for this part. The minimum of 0 lets the
    // player remove it altogether.
    setShipEditRange(0, mostPieces(int64_t{hullVolume} - othersVolume_, unitVolume_, part.integer("Limit"), count));
    // setShipEditRange() keeps the choice of the previous showing, so the design's own count has
    // to replace it.
    count_->setValue(count);
}

void SShipPartEditBox::UpdateLayerInfo() {
    const PropertyMap& part = tables().FindPropertyMapBySecond(Table::ShipPart, partId_);
    // 64 bits wide, so that the products below do not overflow an int; saturated() brings the
    // volumes back into range for the label and the bar.
    const int64_t count = count_->value();
    costs_.show(count * part.integer("Metal"), count * part.integer("He3"), count * part.integer("Money"));
    UpdateLabelFormat(volume_, othersVolume_, saturated(count * unitVolume_), hullVolume_);
    // The bar takes the sum: 60 for the others and 5 pieces of 10 fill 110 of 150.
    volumeBar_->setValue(saturated(othersVolume_ + count * unitVolume_));
    volumeBar_->UpdateBar();
    UpdateLabelFormat(highest_, count_->maximum());
}

void SShipPartEditBox::onConfirm(engine::Node* button) {
    callback(button, {.number = count_->value()});
    close();
}

void SShipPartEditBox::onClosed() { count_->closeKeyboard(); }
