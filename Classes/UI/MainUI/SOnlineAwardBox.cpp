/*
 * Shows one reward as a picture with a line of text. The overload for an item id takes icon and
 * name from the props table, and all overloads meet in setInfo(), which refills the shared box and
 * starts its animation.
 */
#include "UI/MainUI/SOnlineAwardBox.h"

#include "Common/QylUtils.h"
#include "SourceCtrl/SourceCtrl.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

SOnlineAwardBox::SOnlineAwardBox() : SharedBox("SOnlineAwardBox.xml") {}

SOnlineAwardBox::~SOnlineAwardBox() = default;

void SOnlineAwardBox::afterInit() {
    icon_ = control<engine::Sprite>("1/1");
    label_ = control<engine::Label>("1/2");
}

void SOnlineAwardBox::show(int itemId, int count) {
    if (itemId < 0) return;
    const PropertyMap& item = tables().FindPropertyMapBySecond(Table::Props, itemId);
    show(item.text("ImageFileName") + ".png", item.text("Name"), count);
}

void SOnlineAwardBox::show(std::string_view icon, int count) {
    getSingleton()->setInfo(icon, formatText("x%d", count));
}

void SOnlineAwardBox::show(std::string_view icon, std::string_view text, int count) {
    getSingleton()->setInfo(icon, formatText("%s x%d", text, count));
}

void SOnlineAwardBox::setInfo(std::string_view icon, std::string_view text) {
    constexpr float kIconSide = 72;
    icon_->setFrame(QylUtils::createIconSprite(icon));
    const engine::Size size = icon_->contentSize();
    // 72 is itself part of the maximum, so icons are only ever shrunk: one of 144 by 100 is
    // halved, one of 40 by 40 keeps its size.
    icon_->setScale(kIconSide / std::max({kIconSide, size.width, size.height}));
    label_->setText(text);
    doShowAnimate();
}
