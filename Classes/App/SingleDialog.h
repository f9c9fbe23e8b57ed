#pragma once

#include "Common/Layout/SDialogBase.h"
#include "Common/Widgets/ZOrder.h"

/// A dialog of which at most one is open. The caller of create() gives it a parent.
template <class Dialog>
class SingleDialog : public SDialogBase {
public:
    /// Closes the open one first. Null when the layout cannot be loaded.
    static Dialog* create() {
        destroyUI();
        Dialog* dialog = engine::createAndInit<Dialog>();
        s_pDialog = dialog;
        return dialog;
    }

    static Dialog* openOn(engine::Node& parent) {
        Dialog* dialog = create();
        if (dialog) parent.addChild(dialog, kAccountDialogZOrder);
        return dialog;
    }

    static void destroyUI() {
        if (const engine::Ref<SDialogBase> dialog = std::exchange(s_pDialog, nullptr).get()) dialog->removeFromParent();
    }

    /// The open one, or null.
    static Dialog* getInstance() { return static_cast<Dialog*>(s_pDialog.get()); }

    void showDiaog() { setVisible(true); }

protected:
    using SDialogBase::SDialogBase;

private:
    static inline engine::Weak<SDialogBase> s_pDialog;
};
