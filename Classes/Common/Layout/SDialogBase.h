#pragma once

#include "Common/Layout/LayoutHost.h"
#include "Common/Layout/SDialog.h"
#include "Common/Widgets/TouchPriority.h"

/// A dialog or box whose content is one layout file. It stands at the window's centre, which puts
/// the layout's origin on the window's lower-left corner. A subclass finds its controls in afterInit().
class SDialogBase : public SDialog, public LayoutHost {
public:
    /// `name` is a file below "xml/UI/Dialog/". Nothing is loaded before init().
    explicit SDialogBase(std::string_view name = {}, int priority = kDialogPriority, bool flag = false);

    /// False, without afterInit(), when the layout cannot be loaded.
    bool init() override;
    bool hasError() const { return !layoutRoot(); }

    int getPriority() const { return touchPriority(); }
    /// The subclass's own; the framework does not read it.
    bool getFlag() const { return flag_; }
    float getContentScale() const { return layoutRoot() ? layoutRoot()->scale() : 1; }

    bool setContent(unsigned) override { return true; }

    /// For a dialog's own close and back buttons. Both act on the HUD's current dialog, so a box needs its own.
    virtual void onDialogClose();
    virtual void onDialogReturn();

protected:
    virtual void preInit() {}
    virtual void afterInit() {}

private:
    bool flag_;
};
