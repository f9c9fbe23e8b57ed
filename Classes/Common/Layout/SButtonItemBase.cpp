/*
 * Puts off a row's layout until the row is drawn in view: visit() then loads it hidden, fills it
 * and shows it before the button itself draws.
 */
#include "Common/Layout/SButtonItemBase.h"

#include "Common/Widgets/SButtonList.h"

SButtonItemBase::SButtonItemBase(std::string_view layoutName) : LayoutHost(static_cast<Node&>(*this), layoutName) {}

bool SButtonItemBase::init() {
    Node* content = loadLayout(getPriority() - 1);
    if (!content) return false;
    content->setVisible(false);
    addChild(content);
    return true;
}

void SButtonItemBase::onEnter() {
    SButton::onEnter();
    if (setDirtyOnEnter_) setDataDirty(true);
}

void SButtonItemBase::visit() {
    // Returning before the flags are exchanged leaves an unseen row unloaded and dirty, so it
    // catches up once it scrolls in.
    if (isScrolledAway()) return;
    if (!std::exchange(layoutLoaded_, true)) init();
    if (std::exchange(dataDirty_, false)) {
        updateData();
        if (layoutRoot()) layoutRoot()->setVisible(true);
    }
    SButton::visit();
}

bool SButtonItemBase::isScrolledAway() {
    auto* list = parent() ? dynamic_cast<SButtonList*>(parent()->parent()) : nullptr;
    return list && !list->CheckItemShow(this);
}
