#pragma once

#include "Common/Widgets/CustomTableViewCell.h"

/// A carousel of overlapping pictures along a curve. The one nearest the middle is in front and selected.
class SGallaryViewer : public engine::TableView, public engine::TableViewSource {
public:
    explicit SGallaryViewer(engine::Size size = {});

    /// A null cell holds its place with a blank picture.
    void addCell(CustomTableViewCell* cell);
    /// The added cells count from 1, because an invisible one pads each end.
    int getGallarySelection() const { return selection_; }
    static engine::Size getCellRealSize() { return {210, 304}; }

    engine::Size cellSize() const override { return {130, 304}; }
    int cellCount() const override { return static_cast<int>(cells_.size()); }
    engine::TableViewCell* cellAt(TableView& view, int index) override;

private:
    void arrange(TableView* = nullptr);

    std::vector<engine::Ref<CustomTableViewCell>> cells_;
    int selection_ = 1;
};
