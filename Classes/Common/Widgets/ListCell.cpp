/*
 * Lets a list hold many cells cheaply by putting off their work until visit() finds them in view.
 * The first such visit loads the layout, and a dirty mark then makes updateData() run before
 * drawing. Positions come from the grid index and the sizes given by setListInfo(), so both must
 * be set before updatePos().
 */
#include "Common/Widgets/ListCell.h"

#include "Common/Widgets/SScale9ButtonList.h"

using namespace engine;

namespace {

constexpr float kGapOfOversizedCells = 8;
constexpr int kTogglesPerLine = 2;

}  // namespace

template <class Button>
bool ListCell<Button>::initLayout() {
    // Set before loading, so a layout that fails is not tried again in every frame.
    triedLoading_ = true;
    this->removeChild(layoutRoot());
    Node* content = loadLayout(this->getPriority() - 1);
    if (!content) return false;
    content->setVisible(false);
    // The cell's own coordinates start at its centre: for 200 by 80 the layout goes to (-100,
    // -40).
    content->setPosition(-this->contentSize().center());
    this->addChild(content, contentZOrder_);
    dirty_ = true;
    return true;
}

template <class Button>
void ListCell<Button>::onEnter() {
    Button::onEnter();
    if (dirtyOnEnter_) setDataDirty(true);
}

template <class Button>
bool ListCell<Button>::isInView() {
    Node* grandparent = this->parent() ? this->parent()->parent() : nullptr;
    // Every cell of a long list asks in every frame, so the cast's result is kept.
    if (list_ != grandparent) list_ = dynamic_cast<SScale9ButtonList*>(grandparent);
    return !list_ || list_->CheckItemShow(this);
}

template <class Button>
void ListCell<Button>::visit() {
    if (!isInView()) return;
    if (!triedLoading_) {
        initLayout();
        triedLoading_ = true;
    }
    // The mark is cleared before updateData(), so an update that sets it again gets another turn
    // at the next visit. Without a layout it stays set.
    if (layoutRoot() && std::exchange(dirty_, false)) {
        updateData();
        layoutRoot()->setVisible(isFilled());
    }
    Button::visit();
}

template <class Button>
int ListCell<Button>::cellsAcross() const {
    return cellBreadth() >= 1 ? static_cast<int>(listBreadth() / cellBreadth()) : 0;
}

template <class Button>
float ListCell<Button>::gapAmong(int cells) const {
    const auto count = static_cast<float>(cells);
    // There is a gap at both ends too: three cells of 150 in 500 leave 50 / 4 = 12.5.
    return (listBreadth() - count * cellBreadth()) / (count + 1);
}

template <class Button>
void ListCell<Button>::placeInGrid(int perLine, float gap, float sideGap) {
    const auto along = [gap](int steps, float side, float first) {
        // Gives the cell's centre. With a side of 150 and gaps of 12.5, step 1 lies at 12.5 +
        // 162.5 + 75 = 250.
        return first + (side + gap) * static_cast<float>(steps) + side / 2;
    };
    const auto [width, height] = this->contentSize();
    const int line = gridIndex_ / perLine, place = gridIndex_ % perLine;
    this->setPosition(fillsRows_ ? Point(along(place, width, sideGap), -along(line, height, gap))
                                 : Point(along(line, width, gap), -along(place, height, sideGap)));
}

template class ListCell<SScale9Button>;
template class ListCell<SScale9ToggleButton>;

void SScale9ButtonItemBase::updatePos() {
    // At least one per line, or placeInGrid() would divide by zero. A cell of 320 in a list of 300
    // gives a gap of -10 and so takes the fixed spacing.
    const int perLine = std::max(1, cellsAcross());
    const float gap = gapAmong(perLine);
    gap < 0 ? placeInGrid(perLine, kGapOfOversizedCells, 0) : placeInGrid(perLine, gap, gap);
}

void SScale9ButtonItemBase::RunRequestCallBack() {
    if (makesRequests_) request_(this, {.number = requestData_});
}

bool SScale9ToggleButtonItemBase::initLayout() {
    if (!ListCell::initLayout()) return false;
    if (makesRequests_) request_(this, {});
    return true;
}

void SScale9ToggleButtonItemBase::updatePos() {
    const float gap = gapAmong(cellsAcross());
    placeInGrid(kTogglesPerLine, gap, gap);
}
