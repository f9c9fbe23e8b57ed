/*
 * Pairs the builders for buildings and research with the operations that queue their results.
 * Every operation here is a Queued object around one builder, so none of them touches local state
 * on the way; a caller that wants the player's data changed has to do that itself. The two
 * getRequest builders have no operation of their own and serve callers that need just the buffer.
 */
#pragma once

#include "Net/Records/Common.h"
#include "Net/Requests/Request.h"
#include "SourceCtrl/BuildingKind.h"

/// SendMsg's builders for buildings, research and stored resources.
struct BuildingBuilders {
    // The coordinates are 16 bits wide, and a wider argument is cut silently on the way in: 70000
    // arrives as 4464, and -1 as 65535. Check the range before the call.
    static RequestBuffer get_MSG_REQUEST_CREATEBUILD(BuildingKind kind, uint16_t x, uint16_t y, int index);
    static RequestBuffer get_MSG_REQUEST_BUILDINFO(int mapBlock, int galaxyId);
    static RequestBuffer getRequestBuildInfo();
    static RequestBuffer get_MSG_REQUEST_CANCELBUILD(int index);
    static RequestBuffer get_MSG_REQUEST_DELETEBUILD(int index);
    static RequestBuffer get_MSG_REQUEST_CREATETECH(int techId, int option);
    static RequestBuffer get_MSG_REQUEST_TECHUPGRADEINFO();
    static RequestBuffer getRequestTechInfo();
    static RequestBuffer get_MSG_REQUEST_CANCELTECH(int techId);
    // The first two arguments are both int, so swapping them still compiles. The same goes for
    // SPEEDTECH, which takes a technology's id where this takes a building's index.
    static RequestBuffer get_MSG_REQUEST_SPEEDBUILDING(int index, int speedUpKind, Payment payment);
    static RequestBuffer get_MSG_REQUEST_TIMEQUEUE();
    static RequestBuffer get_MSG_REQUEST_CONSORTIABUILDING(int mapBlock, int galaxyId, int index);
    static RequestBuffer get_MSG_REQUEST_SPEEDTECH(int techId, int speedUpKind, Payment payment);
    static RequestBuffer get_MSG_REQUEST_SPEEDFRIENDBUILDING(int first, int second);
    static RequestBuffer get_MSG_REQUEST_GETSTORAGERESOURCE(int index);
    static RequestBuffer get_MSG_REQUEST_MOVEBUILD(int index, uint16_t x, uint16_t y);
    static RequestBuffer get_MSG_REQUEST_STORAGERESOURCE();
};

/// NetCtrl's operations that send them.
struct BuildingRequests {
    // The prefix is no guide to what an operation does: those named send_ and those named get_ are
    // the same kind of object, and both are built on a get_ builder. Look for the part after the
    // prefix.
    static constexpr Queued<BuildingBuilders::get_MSG_REQUEST_CREATEBUILD> send_MSG_REQUEST_CREATEBUILD{};
    static constexpr Queued<BuildingBuilders::get_MSG_REQUEST_BUILDINFO> send_MSG_REQUEST_BUILDINFO{};
    static constexpr Queued<BuildingBuilders::get_MSG_REQUEST_CANCELBUILD> send_MSG_REQUEST_CANCELBUILD{};
    static constexpr Queued<BuildingBuilders::get_MSG_REQUEST_DELETEBUILD> send_MSG_REQUEST_DELETEBUILD{};
    static constexpr Queued<BuildingBuilders::get_MSG_REQUEST_CREATETECH> send_MSG_REQUEST_CREATETECH{};
    static constexpr Queued<BuildingBuilders::get_MSG_REQUEST_TECHUPGRADEINFO> send_MSG_REQUEST_TECHUPGRADEINFO{};
    static constexpr Queued<BuildingBuilders::get_MSG_REQUEST_CANCELTECH> send_MSG_REQUEST_CANCELTECH{};
    static constexpr Queued<BuildingBuilders::get_MSG_REQUEST_SPEEDBUILDING> send_MSG_REQUEST_SPEEDBUILDING{};
    static constexpr Queued<BuildingBuilders::get_MSG_REQUEST_TIMEQUEUE> get_MSG_REQUEST_TIMEQUEUE{};
    // Takes the builder's arguments in the builder's order: map block, galaxy, index.
    static constexpr Queued<BuildingBuilders::get_MSG_REQUEST_CONSORTIABUILDING> get_MSG_REQUEST_CONSORTIABUILDING{};
    static constexpr Queued<BuildingBuilders::get_MSG_REQUEST_SPEEDTECH> get_MSG_REQUEST_SPEEDTECH{};
    static constexpr Queued<BuildingBuilders::get_MSG_REQUEST_SPEEDFRIENDBUILDING>
        send_MSG_REQUEST_SPEEDFRIENDBUILDING{};
    static constexpr Queued<BuildingBuilders::get_MSG_REQUEST_GETSTORAGERESOURCE> get_MSG_REQUEST_GETSTORAGERESOURCE{};
    static constexpr Queued<BuildingBuilders::get_MSG_REQUEST_MOVEBUILD> send_MSG_REQUEST_MOVEBUILD{};
    static constexpr Queued<BuildingBuilders::get_MSG_REQUEST_STORAGERESOURCE> get_MSG_REQUEST_STORAGERESOURCE{};
};
