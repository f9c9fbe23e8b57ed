/*
 * Fills one reward cell from an item id and a count. setInfo stores the two and marks the data
 * dirty, initLayout binds the picture and the label from the layout, and updateData looks the id
 * up in the Props table to draw both.
 */
#include "UI/Battle/SEctypeMapRewardItem.h"

#include "Common/Diagnostics.h"
#include "Common/LocalizedString.h"
#include "Common/QylUtils.h"
#include "SourceCtrl/SourceCtrl.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

SEctypeMapRewardItem::SEctypeMapRewardItem() : SScale9ButtonItemBase("SEctypeMapRewardItem.xml") {
    setContentSize({72, 72});
}

SEctypeMapRewardItem::~SEctypeMapRewardItem() = default;

void SEctypeMapRewardItem::setInfo(int itemId, int count) {
    itemId_ = itemId;
    count_ = count;
    setDataDirty();
}

bool SEctypeMapRewardItem::initLayout() {
    const bool loaded = SScale9ButtonItemBase::initLayout();
    icon_ = control<engine::Sprite>("1/1");
    label_ = control<engine::Label>("1/2");
    setTapFunc({this, &SEctypeMapRewardItem::onMoreInfoClick});
    return loaded;
}

void SEctypeMapRewardItem::updateData() {
    constexpr float kIconWidth = 64;
    const PropertyMap& item = tables().FindPropertyMapBySecond(Table::Props, itemId_);
    icon_->setFrame(QylUtils::createIconSprite(item.text("ImageFileName") + ".png"));
    // Scaled by width alone, with the height following in proportion: a picture 128 wide gets 64 /
    // 128 = 0.5.
    icon_->setScale(kIconWidth / icon_->contentSize().width);
    const std::string& name = item.text("Name");
    // A count of 1 or less shows the bare name.
    label_->setText(count_ > 1 ? formatText(LocalizedString("EctypeText1"), name, count_) : name);
    notBuilt("SEctypeMapRewardItem's stars and blueprint suffix");
}

void SEctypeMapRewardItem::onMoreInfoClick() { notBuilt("SEctypeMapRewardItem::onMoreInfoClick"); }
