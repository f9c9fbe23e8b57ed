#include "Common/Widgets/TableViewCellBase.h"

#include "Common/Widgets/TouchPriority.h"
#include "engine/render/View.h"

using namespace engine;

namespace {

constexpr Point kContentPlace{-25, -35};
constexpr Size kBaseFrame{960, 640};
constexpr int kContentZOrder = 1;

/// How much larger than the base the window is, unless the view already scales everything.
float unscaledWindowFactor() {
    const Size frame = view().frameSize();
    return view().scale() == 1 ? std::min(frame.width / kBaseFrame.width, frame.height / kBaseFrame.height) : 1;
}

}  // namespace

TableViewCellBase::TableViewCellBase(std::string_view layoutName, std::string_view picture)
    : CustomTableViewCell(picture), LayoutHost(static_cast<Node&>(*this), layoutName) {}

bool TableViewCellBase::initLayout() {
    triedLoading_ = true;
    Node* content = loadLayout(kSpriteButtonPriority);
    if (!content) return false;
    content->setVisible(false);
    content->setPosition(kContentPlace * unscaledWindowFactor());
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
    if (!std::exchange(triedLoading_, true)) initLayout();
    if (layoutRoot() && std::exchange(dirty_, false)) {
        updateData();
        layoutRoot()->setVisible(true);
    }
}
