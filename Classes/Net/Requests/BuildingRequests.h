#pragma once

#include "Net/Requests/Request.h"
#include "SourceCtrl/BuildingKind.h"

/// SendMsg's builders for buildings, research and stored resources.
struct BuildingBuilders {
    static RequestBuffer get_MSG_REQUEST_CREATEBUILD(BuildingKind kind, uint16_t x, uint16_t y, int index);
};

/// NetCtrl's operations that send them.
struct BuildingRequests {
    static constexpr Queued<BuildingBuilders::get_MSG_REQUEST_CREATEBUILD> send_MSG_REQUEST_CREATEBUILD{};
};
