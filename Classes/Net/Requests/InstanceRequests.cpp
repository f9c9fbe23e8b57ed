/*
 * Builds the requests for instances, ship repair and matches, and queues the one that enters an
 * instance. The two requests that carry fleets share setFleets, which cuts the list to the
 * message's room and records how many it kept. Entering a restricted instance first raises the
 * count of used attacks in the player's role record, and is dropped when that record has not
 * arrived.
 */
#include "Net/Requests/InstanceRequests.h"

#include "Ctrl/Arithmetic.h"
#include "Ctrl/PlayerInfoCtrl.h"

namespace {

// Works for any message with a fleetCount and a fleetIds array. The smaller of the two sizes
// limits the copy, so surplus ids are left out and an empty list gives a count of 0.
void setFleets(auto& request, std::span<const int> fleetIds) {
    request.fleetCount = static_cast<uint8_t>(std::min(fleetIds.size(), std::size(request.fleetIds)));
    std::copy_n(fleetIds.begin(), request.fleetCount, request.fleetIds);
}

}  // namespace

RequestBuffer InstanceBuilders::get_MSG_REQUEST_ECTYPE(int instanceId, int mode, std::span<const int> fleetIds,
                                                       const InstanceOptions& options) {
    // The casts are needed because braces reject a narrowing conversion from int. They keep only
    // the low bits: an id of 65537 would become 1, and a mode of 256 would become 0.
    MSG_REQUEST_ECTYPE request{.instanceId = static_cast<uint16_t>(instanceId),
                               .mode = static_cast<uint8_t>(mode),
                               .optionA = options.a,
                               .optionB = options.b,
                               .optionC = options.c,
                               .optionD = options.d,
                               .optionE = options.e};
    setFleets(request, fleetIds);
    return stamp(request);
}

RequestBuffer InstanceBuilders::get_MSG_REQUEST_BRUISESHIPINFO() { return stamp<MSG_REQUEST_BRUISESHIPINFO>(); }

RequestBuffer InstanceBuilders::get_MSG_REQUEST_SPEEDBRUISESHIP(int designId) {
    return stamp<MSG_REQUEST_SPEEDBRUISESHIP>({.designId = designId});
}

RequestBuffer InstanceBuilders::get_MSG_REQUEST_BRUISESHIPRELIVE(RepairAction action, int designId, int ships) {
    return stamp<MSG_REQUEST_BRUISESHIPRELIVE>({.action = action, .designId = designId, .ships = ships});
}

RequestBuffer InstanceBuilders::get_MSG_REQUEST_BRUISESHIPDELETE(int designId) {
    return stamp<MSG_REQUEST_BRUISESHIPDELETE>({.designId = designId});
}

RequestBuffer InstanceBuilders::get_MSG_REQUEST_ECTYPEINFO(int instanceId, InstanceAction action, int value) {
    return stamp<MSG_REQUEST_ECTYPEINFO>(
        {.instanceId = static_cast<uint16_t>(instanceId), .action = action, .value = value});
}

RequestBuffer InstanceBuilders::get_MSG_REQUEST_MATCHINFO() { return stamp<MSG_REQUEST_MATCHINFO>(); }

RequestBuffer InstanceBuilders::get_MSG_REQUEST_MATCHPAGE(int page) {
    return stamp<MSG_REQUEST_MATCHPAGE>({.page = page});
}

RequestBuffer InstanceBuilders::get_MSG_REQUEST_SET_MATCHSHIPTEAM(std::span<const int> fleetIds) {
    // The empty braces give every field a defined start value, so slots beyond fleetCount do not
    // hold leftover memory.
    MSG_REQUEST_SET_MATCHSHIPTEAM request{};
    setFleets(request, fleetIds);
    return stamp(request);
}

void InstanceRequests::get_MSG_REQUEST_ECTYPE(int instanceId, int mode, std::span<const int> fleetIds,
                                              const InstanceOptions& options) {
    // Tests the full int, before the builder narrows it. Other instances skip the role record and
    // are queued even if none has arrived.
    if (isRestrictedInstance(instanceId)) {
        MSG_ROLE_INFO& role = playerState().getPlayerRoleInfo();
        if (role.msgId != MSG_ROLE_INFO::kId) return;  // none has arrived yet
        // Counted when the request is made, not when it is answered. The early return above comes
        // first, so a dropped request is not counted.
        role.restrictedAttacksUsed = increased(role.restrictedAttacksUsed, 1);
        playerState().setPlayerRoleInfo(role);
    }
    queueRequest(InstanceBuilders::get_MSG_REQUEST_ECTYPE(instanceId, mode, fleetIds, options));
}
