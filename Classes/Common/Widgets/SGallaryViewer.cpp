/*
 * Lays its cells along a curve according to their distance from the middle, and tells a cell when
 * it comes to the front or leaves it. Scrolling and addCell() both lead to arrange(), which sets
 * heights, drawing order and selection_ anew.
 */
#include "Common/Widgets/SGallaryViewer.h"

using namespace engine;

namespace {

constexpr int kFrontZOrder = 10;
constexpr int kPointsPerZOrder = 65;
constexpr int kCurveFlatness = 2048;
constexpr int kPaddingCells = 2;

}  // namespace

SGallaryViewer::SGallaryViewer(Size size) : TableView(size, Direction::Horizontal) {
    for (int i = 0; i < kPaddingCells; ++i) cells_.push_back(make<CustomTableViewCell>("NullFrame.png"));
    setSource(this);
    setOnScroll({this, &SGallaryViewer::arrange});
}

void SGallaryViewer::addCell(CustomTableViewCell* cell) {
    // Goes in before the last pad, so the cells run pad, added ones, pad.
    cells_.insert(cells_.end() - 1, cell ? cell : create<CustomTableViewCell>("empty.png"));
    reload();
    arrange();
}

TableViewCell* SGallaryViewer::cellAt(TableView&, int index) { return cells_[static_cast<size_t>(index)]; }

void SGallaryViewer::arrange(TableView*) {
    if (cellCount() <= kPaddingCells) return;
    const int center = static_cast<int>(contentSize().width - getCellRealSize().width) / 2;
    size_t front = 0;
    for (size_t i = 0; i < cells_.size(); ++i) {
        const auto x = static_cast<int64_t>(contentOffset().x + cellSize().width * static_cast<float>(i));
        const int64_t distance = std::abs(x - center);
        // At a distance of 130 the order is 10 - 2 = 8, and the drop below is 16900 / 2048, cut to
        // 8.
        cells_[i]->setZOrder(kFrontZOrder - static_cast<int>(distance / kPointsPerZOrder));
        // The curve drops in whole points.
        const int64_t drop = distance * distance / kCurveFlatness;
        cells_[i]->setPositionY(static_cast<float>(drop));
        if (cells_[i]->zOrder() > cells_[front]->zOrder()) front = i;
    }
    const auto old = static_cast<size_t>(selection_);
    // Cell 0 is a pad, so the selection stays as it was.
    if (front == 0 || front == old) return;
    selection_ = static_cast<int>(front);
    cells_[old]->onExitFront();
    cells_[front]->onPopToFront();
}
