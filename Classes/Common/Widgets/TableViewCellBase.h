#pragma once

#include "Common/Layout/LayoutHost.h"
#include "Common/Widgets/CustomTableViewCell.h"

/// A table view's cell whose face is a layout. It loads and refreshes like a ListCell, but after it
/// has drawn, so a change shows a frame later.
class TableViewCellBase : public CustomTableViewCell, public LayoutHost {
public:
    explicit TableViewCellBase(std::string_view layoutName = {}, std::string_view picture = {});

    void setXmlFileName(std::string_view name) { setLayoutName(name); }
    virtual bool initLayout();
    virtual void setDataDirty(bool dirty = true) { dirty_ = dirty; }
    virtual void setOnEnterSetDirty(bool marks) { dirtyOnEnter_ = marks; }
    virtual void updateData() {}

    void onEnter() override;
    void visit() override;

private:
    bool triedLoading_ = false, dirty_ = true, dirtyOnEnter_ = true;
};
