#pragma once

#include "Common/Layout/LayoutHost.h"
#include "Common/Widgets/SScale9ToggleButton.h"

class SScale9ButtonList;

/// A nine-slice button whose face is a layout. In a list it loads, refreshes and draws only while it
/// is in view. A cell overrides initLayout(), calling the base first, to look up its controls, and
/// updateData() to fill them; whoever changes its data marks it dirty.
template <class Button>
class ListCell : public Button, public LayoutHost {
public:
    /// `layoutName` is a file below "xml/UI/Dialog/".
    explicit ListCell(std::string_view layoutName = {}) : LayoutHost(static_cast<engine::Node&>(*this), layoutName) {}

    void setXmlFileName(std::string_view name) { setLayoutName(name); }
    void setContentZOrder(int zOrder) { contentZOrder_ = zOrder; }
    /// Tried once. The layout's origin is the cell's lower-left corner.
    virtual bool initLayout();
    bool getIsInit() const { return triedLoading_; }
    engine::Node* GetContent() const { return layoutRoot(); }

    virtual void setDataDirty(bool dirty = true) { dirty_ = dirty; }
    virtual void setOnEnterSetDirty(bool marks) { dirtyOnEnter_ = marks; }
    virtual void updateData() {}
    /// Whether updateData() has found something to show. Until it has, the content stays hidden.
    virtual bool isFilled() const { return true; }

    /// The cell's place in its grid. The number that the list gives its buttons is another.
    virtual void setIndex(int index) { gridIndex_ = index; }
    /// With `rows`, cells fill rows across a vertical list; without, columns down a horizontal one.
    void setListInfo(engine::Size listSize, bool rows) {
        listSize_ = listSize;
        fillsRows_ = rows;
    }
    /// Moves the cell to its place in the grid.
    virtual void updatePos() = 0;

    void onEnter() override;
    void visit() override;

protected:
    int gridIndex() const { return gridIndex_; }
    /// The list's and the cell's size across the axis that scrolls.
    float listBreadth() const { return fillsRows_ ? listSize_.width : listSize_.height; }
    float cellBreadth() const { return fillsRows_ ? this->contentSize().width : this->contentSize().height; }
    /// How many cells fit side by side, and the even gap that so many leave.
    int cellsAcross() const;
    float gapAmong(int cells) const;
    void placeInGrid(int perLine, float gap, float sideGap);

private:
    bool isInView();

    engine::Size listSize_;
    int gridIndex_ = 0, contentZOrder_ = 1;
    bool fillsRows_ = true, triedLoading_ = false, dirty_ = true, dirtyOnEnter_ = true;
    engine::Weak<SScale9ButtonList> list_;
};

extern template class ListCell<SScale9Button>;
extern template class ListCell<SScale9ToggleButton>;

/// The base of most cells. Its grid has as many cells side by side as fit.
class SScale9ButtonItemBase : public ListCell<SScale9Button> {
public:
    using ListCell::ListCell;

    int getIndex() const { return gridIndex(); }
    void updatePos() override;

    /// The request is made only by a cell that has turned requests on.
    void setRequestCallBack(TapCallback callback, std::optional<int> userData = {}) {
        request_ = std::move(callback);
        requestData_ = userData;
    }
    void RunRequestCallBack();

protected:
    bool makesRequests_ = false;

private:
    TapCallback request_;
    std::optional<int> requestData_;
};

/// The base of cells that show whether they are selected. Its grid has two cells side by side.
class SScale9ToggleButtonItemBase : public ListCell<SScale9ToggleButton> {
public:
    using ListCell::ListCell;

    bool initLayout() override;
    void updatePos() override;

    /// Called once the layout has loaded, but only by a cell that has turned requests on.
    void setRequestCallback(TapCallback callback) { request_ = std::move(callback); }

protected:
    bool makesRequests_ = false;

private:
    TapCallback request_;
};
