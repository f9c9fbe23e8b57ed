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

struct [[gnu::packed]] MSG_RESP_CREATEBUILD : MsgHead {
    static constexpr uint16_t kId = 1201;
    int32_t kind;
    int32_t level;  ///< the one that it has until the work is done
    int32_t index;
    int32_t remainingSeconds;
    int32_t he3, metal, funds;  ///< spent
};
static_assert(sizeof(MSG_RESP_CREATEBUILD) == 32);

struct [[gnu::packed]] MSG_REQUEST_BUILDINFO : RequestHead {
    static constexpr uint16_t kId = 1202;
    int32_t mapBlock;
    int32_t galaxyId;
};
static_assert(sizeof(MSG_REQUEST_BUILDINFO) == 20);

struct [[gnu::packed]] MSG_RESP_BUILDCOMPLETE : MsgHead {
    static constexpr uint16_t kId = 1204;
    Unread<8> unread4;
    int32_t index;
};
static_assert(sizeof(MSG_RESP_BUILDCOMPLETE) == 16);

struct [[gnu::packed]] MSG_REQUEST_CANCELBUILD : RequestHead {
    static constexpr uint16_t kId = 1205;
    int32_t index;
};
static_assert(sizeof(MSG_REQUEST_CANCELBUILD) == 16);

struct [[gnu::packed]] MSG_RESP_CANCELBUILD : MsgHead {
    static constexpr uint16_t kId = 1206;
    static constexpr int8_t kCancelled = 1;
    int32_t index;
    int32_t he3, metal, funds;  ///< refunded
    int8_t result;
};
static_assert(sizeof(MSG_RESP_CANCELBUILD) == 21);

struct [[gnu::packed]] MSG_REQUEST_DELETEBUILD : RequestHead {
    static constexpr uint16_t kId = 1207;
    int32_t index;
};
static_assert(sizeof(MSG_REQUEST_DELETEBUILD) == 16);

struct [[gnu::packed]] MSG_RESP_DELETEBUILD : MsgHead {
    static constexpr uint16_t kId = 1208;
    int32_t index;
};
static_assert(sizeof(MSG_RESP_DELETEBUILD) == 8);

/// The kind of speed-up that finishes the work at once.
inline constexpr int kFinishAtOnce = 4;

struct [[gnu::packed]] MSG_REQUEST_SPEEDBUILDING : RequestHead {
    static constexpr uint16_t kId = 1222;
    int32_t index;
    int32_t speedUpKind;
    Payment payment;
};
static_assert(sizeof(MSG_REQUEST_SPEEDBUILDING) == 24);

struct [[gnu::packed]] MSG_RESP_SPEEDBUILDING : MsgHead {
    static constexpr uint16_t kId = 1223;
    int32_t index;
    Unread<4> unread8;
    int32_t secondsSaved;
    Payment payment;
    int32_t price;
};
static_assert(sizeof(MSG_RESP_SPEEDBUILDING) == 24);

/// Asks for the player's timed effects.
struct [[gnu::packed]] MSG_REQUEST_TIMEQUEUE : RequestHead {
    static constexpr uint16_t kId = 1224;
};
static_assert(sizeof(MSG_REQUEST_TIMEQUEUE) == 12);

/// Upgrades a building on a planet of the corps.
struct [[gnu::packed]] MSG_REQUEST_CONSORTIABUILDING : RequestHead {
    static constexpr uint16_t kId = 1226;
    int32_t mapBlock;
    int32_t galaxyId;
    int32_t index;
};
static_assert(sizeof(MSG_REQUEST_CONSORTIABUILDING) == 24);

struct [[gnu::packed]] MSG_RESP_CONSORTIABUILDING : MsgHead {
    static constexpr uint16_t kId = 1227;
    Unread<8> unread4;
    int32_t index;
    int32_t wealth;  ///< what the corps has left
};
static_assert(sizeof(MSG_RESP_CONSORTIABUILDING) == 20);

struct [[gnu::packed]] MSG_REQUEST_SPEEDFRIENDBUILDING : RequestHead {
    static constexpr uint16_t kId = 1230;
    int32_t first, second;  ///< only the server knows their meaning
};
static_assert(sizeof(MSG_REQUEST_SPEEDFRIENDBUILDING) == 20);

struct [[gnu::packed]] MSG_RESP_SPEEDFRIENDBUILDING : MsgHead {
    static constexpr uint16_t kId = 1231;
    int32_t result;  ///< 0 when the help was given
    int32_t index;
    int32_t isOwn;         ///< 1 for a building of the player
    int32_t secondsSaved;  ///< 0 when the work is finished
};
static_assert(sizeof(MSG_RESP_SPEEDFRIENDBUILDING) == 20);

/// Collects what a building has produced.
struct [[gnu::packed]] MSG_REQUEST_GETSTORAGERESOURCE : RequestHead {
    static constexpr uint16_t kId = 1232;
    int32_t index;
};
static_assert(sizeof(MSG_REQUEST_GETSTORAGERESOURCE) == 16);

struct [[gnu::packed]] MSG_RESP_GETSTORAGERESOURCE : MsgHead {
    static constexpr uint16_t kId = 1233;
    static constexpr size_t kMinSize = 16;
    uint32_t he3, metal, funds;
    int32_t index = -1;
};
static_assert(sizeof(MSG_RESP_GETSTORAGERESOURCE) == 20);

struct [[gnu::packed]] MSG_REQUEST_MOVEBUILD : RequestHead {
    static constexpr uint16_t kId = 1234;
    int32_t index;
    uint16_t x, y;
};
static_assert(sizeof(MSG_REQUEST_MOVEBUILD) == 20);

struct [[gnu::packed]] MSG_RESP_MOVEBUILD : MsgHead {
    static constexpr uint16_t kId = 1235;
    int32_t index;
    uint16_t x, y;
};
static_assert(sizeof(MSG_RESP_MOVEBUILD) == 12);

/// Asks what the warehouse holds.
struct [[gnu::packed]] MSG_REQUEST_STORAGERESOURCE : RequestHead {
    static constexpr uint16_t kId = 1236;
};
static_assert(sizeof(MSG_REQUEST_STORAGERESOURCE) == 12);

struct [[gnu::packed]] MSG_RESP_STORAGERESOURCE : MsgHead {
    static constexpr uint16_t kId = 1237;
    int32_t he3, he3Capacity;
    int32_t metal, metalCapacity;
    int32_t funds, fundsCapacity;
};
static_assert(sizeof(MSG_RESP_STORAGERESOURCE) == 28);

/// A destroyed building stands again.
struct [[gnu::packed]] MSG_RESP_BUILDINGDEATHCOMPLETE : MsgHead {
    static constexpr uint16_t kId = 1238;
    Unread<8> unread4;
    int32_t index;
};
static_assert(sizeof(MSG_RESP_BUILDINGDEATHCOMPLETE) == 16);

/// Nothing of it is read.
struct [[gnu::packed]] MSG_RESP_BUILDINFOFRIEND : MsgHead {
    static constexpr uint16_t kId = 1240;
};
static_assert(sizeof(MSG_RESP_BUILDINFOFRIEND) == 4);

/// The buildings of the space port that fleets are about to be sent to.
struct [[gnu::packed]] MSG_RESP_SPACEBUILDINFO : MsgHead {
    static constexpr uint16_t kId = 1241;
    using Entry = MSG_RESP_BUILDINFO_TEMP;
    Unread<8> unread4;
    int32_t count;
};
static_assert(sizeof(MSG_RESP_SPACEBUILDINFO) == 16);
