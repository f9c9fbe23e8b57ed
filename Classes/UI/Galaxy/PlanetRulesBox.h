#pragma once

#include "Common/Layout/SDialogBase.h"

/// The rules of a corps' resource planet: a box over the HUD that is no dialog of the HUD's, so it has
/// no place in the back stack. There is at most one.
class PlanetRulesBox : public SDialogBase {
public:
    PlanetRulesBox();
    ~PlanetRulesBox() override;

    /// Replaces any box made before. Null when the layout cannot be loaded; the caller adds it to the HUD.
    static PlanetRulesBox* create();
    /// The box made last, while it is on the HUD.
    static PlanetRulesBox* current();

    void onClose();

private:
    void afterInit() override;

    static inline engine::Weak<PlanetRulesBox> s_pDialog;
};
