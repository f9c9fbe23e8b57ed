/*
 * Fills a window from the table row of one ship part. Plain figures run through kColumns in a
 * loop, while those that need a format, a conversion or a picture are set one by one. show() opens
 * the shared box before filling it.
 */
#include "UI/MainUI/SShipModuleInfoBox.h"

#include "Ctrl/Arithmetic.h"
#include "SourceCtrl/SourceCtrl.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

namespace {

// columns_ is built in this order and read by the same index, so a new plain column needs only a
// row here. The fallback is the text for a part that lacks the column.
constexpr struct {
    std::string_view path, name, fallback;
} kColumns[] = {
    {"2/2/1", "Name", ""},    {"2/2/3", "Backfill", "0"}, {"2/2/4", "Supply", "0"},
    {"2/2/7", "Cubage", "0"}, {"2/2/8", "Turn", "0"},     {"2/2/10/1", "Metal", ""},
    {"2/2/10/2", "He3", ""},  {"2/2/10/3", "Money", ""},  {"2/2/11", "Comment", ""},
};

}  // namespace

SShipModuleInfoBox::SShipModuleInfoBox() : SharedBox("SShipModuleInfoBox.xml") {}

SShipModuleInfoBox::~SShipModuleInfoBox() = default;

void SShipModuleInfoBox::afterInit() {
    for (const auto& column : kColumns) columns_.emplace_back(control<engine::Label>(column.path));
    attack_ = formatLabel("2/2/2");
    damageType_ = control<engine::Label>("2/2/5");
    range_ = formatLabel("2/2/6");
    headOff_ = formatLabel("2/2/9");
    picture_ = control<engine::Sprite>("2/2/12");
    onTap("1/2/1", &PopupBox::close);
}

void SShipModuleInfoBox::show(int partId) {
    SShipModuleInfoBox& box = *getSingleton();
    box.open();
    box.setInfo(partId);
}

void SShipModuleInfoBox::setInfo(int partId) {
    const PropertyMap& part = tables().FindPropertyMapBySecond(Table::ShipPart, partId);
    const auto text = [&](std::string_view name, std::string_view fallback = "0") {
        return std::string(BaseXMLReader::GetProps(part, name, fallback));
    };
    for (size_t i = 0; i < columns_.size(); ++i) columns_[i]->setText(text(kColumns[i].name, kColumns[i].fallback));
    UpdateLabelFormat(attack_, text("MinAssault"), text("MaxAssault"));
    UpdateLabelFormat(range_, text("MinRange"), text("MaxRange"));
    // The column holds a fraction: 0.25 is shown as 25.
    UpdateLabelFormat(headOff_, saturated(part.real("Headoff") * 100));
    // Blanked for a part without a damage type, so that the previous part's does not remain.
    damageType_->setText(part.has("HurtType") ? SourceCtrl::getModuleDamageTypeStr(part.integer("HurtType")) : "");
    showShipPicture(*picture_, part);
}
