#include "Net/Requests/BuildingRequests.h"

#include "Net/Records/Buildings.h"

RequestBuffer BuildingBuilders::get_MSG_REQUEST_CREATEBUILD(BuildingKind kind, uint16_t x, uint16_t y, int index) {
    return stamp<MSG_REQUEST_CREATEBUILD>({.kind = static_cast<int>(kind), .index = index, .x = x, .y = y});
}
