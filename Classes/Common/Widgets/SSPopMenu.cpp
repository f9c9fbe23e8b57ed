#include "Common/Widgets/SSPopMenu.h"

#include <algorithm>

#include "Common/Palette.h"
#include "Common/QylUtils.h"
#include "Common/Widgets/SScale9ButtonList.h"
#include "Common/Widgets/TouchPriority.h"
#include "engine/actions/Actions.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/text/Label.h"

using namespace engine;

namespace {

constexpr int kTitleHeight = 32, kPanelMargin = 13, kListSides = 66, kListHead = 26, kItemGap = 8;
constexpr float kTitleFontSize = 22, kTitleY = -30, kItemHeight = 46;
constexpr Point kListPlace{34, -58};
constexpr Rect kPanelInsets{36, 72, 1, 1}, kItemInsets{74, 0, 1, 46};
constexpr float kFoldedScale = 0.1f, kUnfoldTime = 0.05f;

}  // namespace

SSPopMenu::SSPopMenu(int width, int height)
    : container_(make<Node>()),
      title_(
          make<Label>("", "MagistralC.ttf", kTitleFontSize, Size(width, kTitleHeight), HAlign::Center, VAlign::Center)),
      list_(SScale9ButtonList::create(std::max(0, width - kListSides), std::max(0, height - kListHead))) {
    setContentSize({width, height + kTitleHeight});
    setTouchMode(TouchMode::Targeted);
    setTouchPriority(kMenuPriority);
    setTouchEnabled(true);
    setVisible(false);
    container_->setPositionY(contentSize().height);
    addChild(container_);

    const auto panel = make<NineSliceSprite>(QylUtils::createIconSprite("pop_menu_bkg.png"), kPanelInsets);
    panel->setAnchor({0, 1});
    panel->setContentSize({std::max(0, width - 2 * kPanelMargin), contentSize().height});
    panel->setPositionX(kPanelMargin);
    container_->addChild(panel);

    title_->setAnchor({0, 0.5});
    title_->setPositionY(kTitleY);
    title_->setColor(palette::kHeading);
    container_->addChild(title_);

    list_->setScrollEnabled(false);
    list_->setPosition(kListPlace);
    list_->setIgnoreFirstLineMargin(true);
    list_->setMargin(kItemGap);
    container_->addChild(list_);
}

void SSPopMenu::setTitle(std::string_view title) { title_->setText(title); }

void SSPopMenu::setTitleColor(Color color) { title_->setColor(color); }

void SSPopMenu::setMenuScrollable(bool scrollable) { list_->setScrollEnabled(scrollable); }

SScale9Button* SSPopMenu::addMenuItem(int tag, std::optional<std::string_view> text, TapCallback callback) {
    SScale9Button* item = getItemByTag(tag);
    if (!item) {
        item = SScale9Button::createWithFrameAndDownFrame("pop_menu_item_01.png", "pop_menu_item_02.png", kItemInsets);
        item->setContentSize({list_->getWidth(), kItemHeight});
        item->setTag(tag);
        item->setLabel("");
        item->setLabelColor(palette::kEntry);
        list_->addButton(item, true, {this, &SSPopMenu::onMenuItemClicked});
    }
    if (text) item->setLabel(*text);
    setMenuItemCallback(tag, std::move(callback));
    return item;
}

void SSPopMenu::changeText(int tag, std::string_view text) {
    if (SScale9Button* item = getItemByTag(tag)) item->setLabel(text);
}

void SSPopMenu::removeItem(int tag) {
    itemCallbacks_.erase(tag);
    list_->removeButtonByTag(tag);
    list_->UpdateAllButtonShowItemPos();
}

SScale9Button* SSPopMenu::getItemByTag(int tag) const { return list_->GetButtonByTag<SScale9Button>(tag); }

int SSPopMenu::count() const { return list_->count(); }

void SSPopMenu::setMenuItemEnabled(int tag, bool enabled) {
    if (SScale9Button* item = getItemByTag(tag)) item->Enabled(enabled);
}

bool SSPopMenu::isMenuItemEnabled(int tag) const {
    const SScale9Button* item = getItemByTag(tag);
    return item && item->isVisible();
}

void SSPopMenu::setMenuItemCallback(int tag, TapCallback callback) {
    SScale9Button* item = getItemByTag(tag);
    if (!item) return;
    if (callback) {
        item->setTapFunc({this, &SSPopMenu::onMenuItemClicked});
        itemCallbacks_[tag] = std::move(callback);
    } else if (itemCallbacks_.erase(tag)) {
        item->setTapFunc({});
    }
}

void SSPopMenu::onMenuItemClicked(Node* item, const TapData& data) {
    setVisible(false);
    if (menuCallback_) return menuCallback_(item, data);
    const auto own = itemCallbacks_.find(item->tag());
    if (own != itemCallbacks_.end()) own->second(item, {.number = item->tag()});
}

void SSPopMenu::show() {
    container_->stopAllActions();
    container_->setScaleY(kFoldedScale);
    container_->runAction(actions::scaleTo(kUnfoldTime, 1));
    setVisible(true);
}

void SSPopMenu::show(Point place) {
    setPosition(place);
    show();
}

bool SSPopMenu::onTouchBegan(Touch& touch) {
    if (!isVisible()) return false;
    if (!Rect({}, contentSize()).contains(toLocal(touch))) {
        setVisible(false);
        return false;
    }
    list_->onTouchBegan(touch);
    return true;
}

void SSPopMenu::onTouchMoved(Touch& touch) { list_->onTouchMoved(touch); }

void SSPopMenu::onTouchEnded(Touch& touch) { list_->onTouchEnded(touch); }

void SSPopMenu::onTouchCancelled(Touch& touch) { list_->onTouchCancelled(touch); }
