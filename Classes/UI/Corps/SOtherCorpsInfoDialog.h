#pragma once

#include "Common/Layout/SDialogBase.h"

/// What a corps tells outsiders.
class SOtherCorpsInfoDialog : public SDialogBase {
public:
    void setInfo(int corpsId);
};
