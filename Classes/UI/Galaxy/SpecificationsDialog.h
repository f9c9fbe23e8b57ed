#pragma once

#include "Common/Layout/SDialogBase.h"

/// The rules of a corps' resource planet: a box over the HUD that is no dialog of the HUD's, so it has
/// no place in the back stack. There is at most one.
class SpecificationsDialog : public SDialogBase {
public:
    SpecificationsDialog();
    ~SpecificationsDialog() override;

    /// Replaces any box made before. Null when the layout cannot be loaded; the caller adds it to the HUD.
    static SpecificationsDialog* create();
    /// The box made last, while it is on the HUD.
    static SpecificationsDialog* current();

    void onClose();

private:
    void afterInit() override;

    static inline engine::Weak<SpecificationsDialog> s_pDialog;
};
