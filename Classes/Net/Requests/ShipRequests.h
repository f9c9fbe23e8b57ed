/*
 * Declares the requests on ship designs, ship building and blueprints as builders and as
 * operations that queue what the builders return. Deleting a design is a function with code of its
 * own, because a Queued object can only build and queue. Recycling ships needs no such function,
 * since its builder adjusts the local ship count itself.
 */
#pragma once

#include "Net/Records/Ships.h"
#include "Net/Requests/Request.h"

/// SendMsg's builders for ship designs, ship building and blueprints.
struct ShipBuilders {
    // Hull and part ids are sent as 16-bit signed numbers, so they must not exceed 32767. The name
    // and the ids are read during the call, so neither has to outlive it.
    static RequestBuffer get_MSG_REQUEST_CREATESHIPMODEL(std::string_view name, int hullId,
                                                         std::span<const int> partIds);
    static RequestBuffer get_MSG_REQUEST_SHIPMODELINFO(int designId);
    // Leaves the local designs alone; ShipRequests has the version that files the design first.
    static RequestBuffer get_MSG_REQUEST_DELETESHIPMODEL(int designId);
    static RequestBuffer get_MSG_REQUEST_CREATESHIP(int designId, int ships, int option);
    static RequestBuffer get_MSG_REQUEST_CANCELSHIP(int queueIndex);
    static RequestBuffer get_MSG_REQUEST_CREATESHIPINFO();
    static RequestBuffer get_MSG_REQUEST_SPEEDSHIPBODYUPGRADE(int blueprintId, int speedUpKind, BlueprintKind kind,
                                                              Payment payment);
    static RequestBuffer get_MSG_REQUEST_SHIPBODYUPGRADE(int blueprintId, BlueprintKind kind, BlueprintAction action);
    static RequestBuffer get_MSG_REQUEST_DESTROYSHIP(std::span<const MSG_SHIPTEAM_NUM> ships);
    static RequestBuffer get_MSG_REQUEST_SPEEDSHIP(int queueIndex, Payment payment);
    static RequestBuffer get_MSG_REQUEST_SHIPBODYUPGRADEINFO();
    static RequestBuffer get_MSG_REQUEST_ADDSHIPMODELDEL(int value);
    static RequestBuffer get_MSG_REQUEST_UNIONFLAGSHIP(int value);
    static RequestBuffer get_MSG_REQUEST_UPGRADEFLAGSHIP(int value);
};

/// NetCtrl's operations that send them.
struct ShipRequests {
    static constexpr Queued<ShipBuilders::get_MSG_REQUEST_CREATESHIPMODEL> get_MSG_REQUEST_CREATESHIPMODEL{};
    static constexpr Queued<ShipBuilders::get_MSG_REQUEST_SHIPMODELINFO> get_MSG_REQUEST_SHIPMODELINFO{};
    static constexpr Queued<ShipBuilders::get_MSG_REQUEST_CREATESHIP> get_MSG_REQUEST_CREATESHIP{};
    static constexpr Queued<ShipBuilders::get_MSG_REQUEST_CANCELSHIP> get_MSG_REQUEST_CANCELSHIP{};
    static constexpr Queued<ShipBuilders::get_MSG_REQUEST_CREATESHIPINFO> get_MSG_REQUEST_CREATESHIPINFO{};
    static constexpr Queued<ShipBuilders::get_MSG_REQUEST_SPEEDSHIPBODYUPGRADE> get_MSG_REQUEST_SPEEDSHIPBODYUPGRADE{};
    static constexpr Queued<ShipBuilders::get_MSG_REQUEST_SHIPBODYUPGRADE> get_MSG_REQUEST_SHIPBODYUPGRADE{};
    // The builder's deduction from the local count happens before the request is queued, as the
    // builder's result is the argument of queueRequest().
    static constexpr Queued<ShipBuilders::get_MSG_REQUEST_DESTROYSHIP> get_MSG_REQUEST_DESTROYSHIP{};
    static constexpr Queued<ShipBuilders::get_MSG_REQUEST_SPEEDSHIP> get_MSG_REQUEST_SPEEDSHIP{};
    static constexpr Queued<ShipBuilders::get_MSG_REQUEST_SHIPBODYUPGRADEINFO> get_MSG_REQUEST_SHIPBODYUPGRADEINFO{};
    static constexpr Queued<ShipBuilders::get_MSG_REQUEST_ADDSHIPMODELDEL> get_MSG_REQUEST_ADDSHIPMODELDEL{};
    static constexpr Queued<ShipBuilders::get_MSG_REQUEST_UNIONFLAGSHIP> get_MSG_REQUEST_UNIONFLAGSHIP{};

    /// Also files the design among the deleted ones, since no answer comes.
    static void get_MSG_REQUEST_DELETESHIPMODEL(int designId);
};
