#pragma once

#include "Net/Records/Common.h"
#include "SourceCtrl/BuildingKind.h"

/// Starts a new building or an upgrade.
struct [[gnu::packed]] MSG_REQUEST_CREATEBUILD : RequestHead {
    static constexpr uint16_t kId = 1200;
    static constexpr int kNewBuilding = -1;
    int32_t kind;
    int32_t index;
    uint16_t x, y;
};
static_assert(sizeof(MSG_REQUEST_CREATEBUILD) == 24);

struct [[gnu::packed]] MSG_RESP_BUILDINFO_TEMP {
    int32_t remainingSeconds;  ///< busy while above 0
    uint16_t x, y;
    uint16_t index;
    BuildingKind kind;
    int8_t level;  ///< from 0; -1 while it is first being built
};
static_assert(sizeof(MSG_RESP_BUILDINFO_TEMP) == 12);

/// The buildings of one planet.
struct [[gnu::packed]] MSG_RESP_BUILDINFO : MsgHead {
    static constexpr uint16_t kId = 1203;
    int32_t mapBlock;
    int32_t galaxyId;
    Unread<2> unread12;
    uint8_t planetState;
    Unread<1> unread15;
    int32_t count;
    MSG_RESP_BUILDINFO_TEMP entries[200];
};
static_assert(sizeof(MSG_RESP_BUILDINFO) == 2420);
