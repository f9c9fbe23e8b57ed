/*
 * Fills controls that ship boxes share: three cost labels and a picture. ShipCostLabels must be
 * bound to its group before show, which writes through the labels found there.
 */
#include "UI/MainUI/ShipBoxControls.h"

#include "Common/Layout/LayoutHost.h"
#include "Common/QylUtils.h"
#include "SourceCtrl/PropertyMap.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

void ShipCostLabels::bind(const LayoutHost& host, const std::string& group) {
    metal = host.control<engine::Label>(group + "/1");
    he3 = host.control<engine::Label>(group + "/2");
    funds = host.control<engine::Label>(group + "/3");
}

void ShipCostLabels::show(int64_t metalCost, int64_t he3Cost, int64_t fundsCost) {
    metal->setText(QylUtils::GetCountString(metalCost));
    he3->setText(QylUtils::GetCountString(he3Cost));
    funds->setText(QylUtils::GetCountString(fundsCost));
}

void showShipPicture(engine::Sprite& sprite, const PropertyMap& row) {
    const std::string& name = row.text("ImageFileName");
    // A row without a name only hides the sprite, which keeps its old frame; a later row with a
    // name shows it again.
    sprite.setVisible(!name.empty());
    if (!name.empty()) sprite.setFrame(QylUtils::createIconSprite(name + ".png"));
}
