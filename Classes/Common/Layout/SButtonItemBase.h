#pragma once

#include "Common/Layout/LayoutHost.h"
#include "Common/Widgets/SButton.h"

/// A row of an SButtonList whose look is a layout. The layout is loaded when the row is first drawn
/// in view, and filled whenever it is drawn dirty.
class SButtonItemBase : public SButton, public LayoutHost {
public:
    explicit SButtonItemBase(std::string_view layoutName = "");

    /// Loads the layout. It runs on the first draw, so a creator must not call it. An override calls
    /// this first, stops if it fails, and then looks up its controls.
    bool init() override;

    virtual void setDataDirty(bool dirty) { dataDirty_ = dirty; }
    virtual void setOnEnterSetDirty(bool sets) { setDirtyOnEnter_ = sets; }
    /// Writes the row's data into its controls. It runs even when the layout could not be loaded.
    virtual void updateData() {}

    void onEnter() override;
    void visit() override;

private:
    bool isScrolledAway();

    bool setDirtyOnEnter_ = true;
    bool layoutLoaded_ = false;
    bool dataDirty_ = true;
};
