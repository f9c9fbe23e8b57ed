/*
 * Turns a quest's reply into a centred row of icons with amounts. show() fills the one shared
 * toast before it starts the animation. iniQuestAwardItems() picks the awards that were paid, and
 * addQuestAwardItem() places each by its index.
 */
#include "UI/MainUI/QuestAwardBox.h"

#include "Common/QylUtils.h"
#include "Net/Records/Quests.h"
#include "SourceCtrl/SourceCtrl.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

using namespace engine;

namespace {

constexpr int kItemsPerRow = 10;
constexpr float kItemWidth = 130, kRowHeight = 40, kIconSide = 32, kGap = 10, kFontSize = 22;

}  // namespace

void QuestAwardBox::show(const MSG_RESP_TASKGAIN& gain) {
    QuestAwardBox& box = *getSingleton();
    box.iniQuestAwardItems(gain);
    box.doShowAnimate();
}

void QuestAwardBox::iniQuestAwardItems(const MSG_RESP_TASKGAIN& gain) {
    items_->removeAllChildren();
    int added = 0;
    if (gain.metal > 0) addQuestAwardItem(added++, gain.metal, "resource_metal.png");
    if (gain.he3 > 0) addQuestAwardItem(added++, gain.he3, "resource_he3.png");
    if (gain.vouchers > 0) addQuestAwardItem(added++, gain.vouchers, "resource_vouchers.png");
    if (gain.funds != 0) addQuestAwardItem(added++, gain.funds, "resource_gold.png");
    if (gain.itemId > 0) {
        addQuestAwardItem(added++, gain.itemCount,
                          tables().FindAttributeBySecond(Table::Props, gain.itemId, "ImageFileName") + ".png");
    }
    // Centres a single row, which holds because at most five awards are added and a row takes ten.
    // Three awards in a panel 800 wide start at (800 - 390 + 32) / 2 = 221.
    items_->setPositionX((panel_->contentSize().width - added * kItemWidth + kIconSide) / 2);
}

void QuestAwardBox::addQuestAwardItem(int index, int count, std::string_view icon) {
    const int row = index / kItemsPerRow, column = index % kItemsPerRow;
    const Point place{column * kItemWidth, -row * kRowHeight};
    const auto add = [this](Node* node, Point position) {
        node->setAnchor({0, 0.5f});
        node->setPosition(position);
        items_->addChild(node);
    };
    Sprite* picture = QylUtils::createSprite(icon);
    // Each axis has its own scale, so a 64 by 128 picture also ends up 32 by 32.
    picture->setScaleX(kIconSide / picture->contentSize().width);
    picture->setScaleY(kIconSide / picture->contentSize().height);
    add(picture, place);
    add(create<Label>(QylUtils::GetCountString(count), "MagistralC.ttf", kFontSize),
        place + Point{kIconSide + kGap, 0});
}
