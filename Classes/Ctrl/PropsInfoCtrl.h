#pragma once

#include "Ctrl/CModuleBase.h"

/// The items in the bag and in the warehouse.
class PropsInfoCtrl : public CModuleBase {
public:
    void AddPropsCount(int itemId, int count, int bound);
};
