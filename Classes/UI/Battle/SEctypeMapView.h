#pragma once

#include "UI/Battle/PortMapView.h"

/// The map of an instance's stage, in the stage's dialog: the stage's enemy fleets and buildings, and the
/// player's chosen fleets on the stage's own places.
class SEctypeMapView : public PortMapView {
public:
    /// Reads one stage of the stage file. The stage mode's kind reads nothing.
    void setViewType(int kind, int stageId);
};
