/*
 * Scrolls a content node behind a clipped window and keeps cells attached only for the indices in
 * sight. Dragging and reloading both lead to setContentOffset(), which clamps the offset, derives
 * the visible range and calls showCells(). That moves cells outside the range from shown_ to
 * spare_ and asks the source for those missing, and the source may take a spare one back through
 * spareCell().
 */
#include "engine/controls/TableView.h"

#include <algorithm>

#include "engine/render/ScissorScope.h"

namespace engine {

TableView::TableView(Size size, Direction direction) : direction_(direction) {
    setContentSize(size);
    setTouchMode(TouchMode::Targeted);
    setTouchEnabled(true);
    addChild(content_);
}

void TableView::reload() {
    // The empty range detaches every cell, so the next line fetches them all anew even at an
    // unchanged offset. It also clears a view whose source has gone.
    showCells(0, 0);
    setContentOffset(contentOffset());
}

TableViewCell* TableView::cell(int index) const {
    const auto found = shown_.find(index);
    return found == shown_.end() ? nullptr : found->second.get();
}

TableViewCell* TableView::spareCell() {
    if (spare_.empty()) return nullptr;
    TableViewCell* cell = pooled(spare_.back());
    spare_.pop_back();
    return cell;
}

void TableView::setContentOffset(Point offset) {
    if (!source() || source()->cellSize().isEmpty()) return;
    const bool isRow = direction_ == Direction::Horizontal;
    const float step = isRow ? source()->cellSize().width : source()->cellSize().height;
    const float window = isRow ? contentSize().width : contentSize().height;
    const int count = source()->cellCount();
    const float furthest = static_cast<float>(count) * step - window;
    // The lower bound is applied last, because `furthest` is negative when the cells do not fill
    // the window: 3 cells of 50 in a window of 200 give -50, and the offset stays 0.
    const float scrolled = std::max(0.0f, std::min(isRow ? -offset.x : offset.y, furthest));

    const Point before = contentOffset();
    content_->setPosition(isRow ? Point(-scrolled, 0) : Point(0, scrolled));
    // Clamps before the cast, since converting a number that does not fit an int is undefined.
    const auto index = [count](double cells) { return static_cast<int>(std::fmax(0, std::fmin(cells, count))); };
    // With cells of 50 in a window of 120 scrolled by 60, this is 1 up to 4, so cells 1, 2 and 3
    // are attached.
    showCells(index(scrolled / step), index(std::ceil((scrolled + window) / step)));
    // Runs after the cells are in place, and not when clamping left the offset as it was.
    if (contentOffset() != before) onScroll_(this);
}

void TableView::showCells(int first, int end) {
    std::erase_if(shown_, [&](const auto& entry) {
        if (entry.first >= first && entry.first < end) return false;
        entry.second->removeFromParent();
        spare_.push_back(entry.second);
        return true;
    });
    for (int index = first; index < end; ++index) {
        if (shown_.contains(index)) continue;
        const Ref<TableViewCell> cell = source()->cellAt(*this, index);
        if (!cell) continue;
        const Size size = source()->cellSize();
        const auto place = static_cast<float>(index);
        cell->setAnchor({});
        // A column counts down from the window's top: at a height of 200 with cells of 50, cell 0
        // lies at y = 150 and cell 1 at 100.
        cell->setPosition(direction_ == Direction::Horizontal
                              ? Point(place * size.width, 0)
                              : Point(0, contentSize().height - (place + 1) * size.height));
        content_->addChild(cell);
        shown_[index] = cell;
        // The source may return a cell of its own that still lies among the spares; left there,
        // spareCell() could hand out an attached cell.
        std::erase(spare_, cell);
    }
    // A source that never takes a spare cell must not make them pile up.
    if (end > first && std::ssize(spare_) > end - first) spare_.resize(end - first);
}

bool TableView::onTouchBegan(Touch& touch) {
    if (!isVisible() || !areAncestorsVisible() || !Rect({}, contentSize()).contains(toLocal(touch))) return false;
    // The latest touch to begin takes over the drag, as onTouchMoved() follows no other.
    finger_ = &touch;
    return true;
}

void TableView::onTouchMoved(Touch& touch) {
    if (finger_ == &touch) setContentOffset(contentOffset() + toLocal(touch) - toLocal(touch.previousLocation()));
}

void TableView::drawTree() {
    const ScissorScope clip(worldBox());
    Layer::drawTree();
}

}  // namespace engine
