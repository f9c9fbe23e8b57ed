#pragma once

#include "Common/Diagnostics.h"
#include "engine/core/Object.h"

/// The table of the ways to top up a resource.
class SIncreaseQuantityData {
public:
    static SIncreaseQuantityData* getSingleton() { return &engine::service<SIncreaseQuantityData>(); }

    void readXmlDadta() { notBuilt("SIncreaseQuantityData::readXmlDadta"); }
};
