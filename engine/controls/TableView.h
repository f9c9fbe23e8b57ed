#pragma once

#include <map>

#include "engine/core/Callback.h"
#include "engine/scene/Layer.h"

namespace engine {

class TableView;

/// One place of a table view. The view positions it by its lower-left corner.
class TableViewCell : public Node {};

/// Supplies a table view's cells, which are all of one size.
class TableViewSource {
public:
    virtual Size cellSize() const = 0;
    virtual int cellCount() const = 0;
    /// A new cell, one of the source's own, or the view's spareCell() filled anew. Null leaves a gap.
    virtual TableViewCell* cellAt(TableView& view, int index) = 0;

protected:
    ~TableViewSource() = default;
};

/// A row of cells from the left, or a column from the top, that is dragged behind a window of the
/// view's content size. Only the cells in sight are attached.
class TableView : public Layer {
public:
    enum class Direction { Horizontal, Vertical };

    TableView(Size size, Direction direction);

    /// The source is watched, not held, and may be the view itself.
    template <class T>
    void setSource(T* source) {
        sourceOwner_ = source;
        source_ = source;
        reload();
    }
    /// Asks the source for everything again.
    void reload();

    /// Null unless that cell is in sight.
    TableViewCell* cell(int index) const;
    /// A cell that has scrolled out of sight, or null.
    TableViewCell* spareCell();

    /// How far the cells have moved from their first place: x falls below 0 in a row, y rises in a column.
    Point contentOffset() const { return content_->position(); }
    /// Cut so that the cells do not leave an end of the window bare.
    void setContentOffset(Point offset);
    /// Called after each change of the offset.
    void setOnScroll(Callback<TableView*> onScroll) { onScroll_ = std::move(onScroll); }

    bool onTouchBegan(Touch& touch) override;
    void onTouchMoved(Touch& touch) override;

protected:
    void drawTree() override;

private:
    TableViewSource* source() const { return sourceOwner_ ? source_ : nullptr; }
    /// Attaches the cells from `first` up to, but not including, `end`, and no others.
    void showCells(int first, int end);

    Direction direction_;
    Weak<Object> sourceOwner_;
    TableViewSource* source_ = nullptr;
    Ref<Node> content_ = make<Node>();
    std::map<int, Ref<TableViewCell>> shown_;
    std::vector<Ref<TableViewCell>> spare_;
    Callback<TableView*> onScroll_;
    Weak<Touch> finger_;
};

}  // namespace engine
