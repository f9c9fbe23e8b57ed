/*
 * Loads a cell's layout the first time the cell is visited, keeps it hidden until updateData() has
 * filled it in, and after that refreshes it only when it is marked dirty. Entering the stage marks
 * it again unless that is turned off.
 */
#include "Common/Widgets/TableViewCellBase.h"

#include "Common/QylUtils.h"
#include "Common/Widgets/TouchPriority.h"
#include "engine/render/View.h"

using namespace engine;

namespace {

constexpr Point kContentPlace{-25, -35};
constexpr int kContentZOrder = 1;

}  // namespace

TableViewCellBase::TableViewCellBase(std::string_view layoutName, std::string_view picture)
    : CustomTableViewCell(picture), LayoutHost(static_cast<Node&>(*this), layoutName) {}

bool TableViewCellBase::initLayout() {
    triedLoading_ = true;
    Node* content = loadLayout(kSpriteButtonPriority);
    if (!content) return false;
    content->setVisible(false);
    content->setPosition(kContentPlace * QylUtils::getFrameScale());
    addChild(content, kContentZOrder);
    dirty_ = true;
    return true;
}

void TableViewCellBase::onEnter() {
    CustomTableViewCell::onEnter();
    if (dirtyOnEnter_) setDataDirty(true);
}

void TableViewCellBase::visit() {
    CustomTableViewCell::visit();
    // The flag is set before loading, so a layout that fails to load is not tried again on each
    // visit.
    if (!std::exchange(triedLoading_, true)) initLayout();
    // The mark is cleared before updateData() runs, so a setDataDirty() made in there holds for
    // the next visit.
    if (layoutRoot() && std::exchange(dirty_, false)) {
        updateData();
        layoutRoot()->setVisible(true);
    }
}
