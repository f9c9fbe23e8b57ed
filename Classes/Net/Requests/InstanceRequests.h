/*
 * Declares how requests on ship repair, instances and the league are built and sent, in two layers
 * that share method names. A builder turns its arguments into one finished RequestBuffer, and the
 * operation of the same name passes that buffer to queueRequest(). The Queued operations take
 * exactly the parameters of their builders, while get_MSG_REQUEST_ECTYPE is a plain function
 * because it does more than build and queue.
 */
#pragma once

#include "Net/Records/Instances.h"
#include "Net/Requests/Request.h"

/// Passed on to the server as they are.
struct InstanceOptions {
    int32_t a = 0, b = 0;
    uint8_t c = 0, d = 0;
    uint16_t e = 0;
};

/// SendMsg's builders for ship repair, instances and the league.
struct InstanceBuilders {
    // All four arguments are required here, since the defaults belong to the InstanceRequests
    // function of this name.
    static RequestBuffer get_MSG_REQUEST_ECTYPE(int instanceId, int mode, std::span<const int> fleetIds,
                                                const InstanceOptions& options);
    static RequestBuffer get_MSG_REQUEST_BRUISESHIPINFO();
    static RequestBuffer get_MSG_REQUEST_SPEEDBRUISESHIP(int designId);
    static RequestBuffer get_MSG_REQUEST_BRUISESHIPRELIVE(RepairAction action, int designId, int ships);
    static RequestBuffer get_MSG_REQUEST_BRUISESHIPDELETE(int designId);
    static RequestBuffer get_MSG_REQUEST_ECTYPEINFO(int instanceId, InstanceAction action, int value);
    static RequestBuffer get_MSG_REQUEST_MATCHINFO();
    static RequestBuffer get_MSG_REQUEST_MATCHPAGE(int page);
    // The ids are only viewed, so the caller's array must stay alive until this returns; the
    // result is a string of its own.
    static RequestBuffer get_MSG_REQUEST_SET_MATCHSHIPTEAM(std::span<const int> fleetIds);
};

/// NetCtrl's operations that send them.
struct InstanceRequests {
    /// Counts an attack on a restricted instance first.
    static void get_MSG_REQUEST_ECTYPE(int instanceId, int mode = 0, std::span<const int> fleetIds = {},
                                       const InstanceOptions& options = {});
    static constexpr Queued<InstanceBuilders::get_MSG_REQUEST_BRUISESHIPINFO> get_MSG_REQUEST_BRUISESHIPINFO{};
    static constexpr Queued<InstanceBuilders::get_MSG_REQUEST_SPEEDBRUISESHIP> get_MSG_REQUEST_SPEEDBRUISESHIP{};
    static constexpr Queued<InstanceBuilders::get_MSG_REQUEST_BRUISESHIPRELIVE> get_MSG_REQUEST_BRUISESHIPRELIVE{};
    static constexpr Queued<InstanceBuilders::get_MSG_REQUEST_BRUISESHIPDELETE> get_MSG_REQUEST_BRUISESHIPDELETE{};
    static constexpr Queued<InstanceBuilders::get_MSG_REQUEST_ECTYPEINFO> get_MSG_REQUEST_ECTYPEINFO{};
    static constexpr Queued<InstanceBuilders::get_MSG_REQUEST_MATCHINFO> get_MSG_REQUEST_MATCHINFO{};
    static constexpr Queued<InstanceBuilders::get_MSG_REQUEST_MATCHPAGE> get_MSG_REQUEST_MATCHPAGE{};
    static constexpr Queued<InstanceBuilders::get_MSG_REQUEST_SET_MATCHSHIPTEAM> get_MSG_REQUEST_SET_MATCHSHIPTEAM{};
};
