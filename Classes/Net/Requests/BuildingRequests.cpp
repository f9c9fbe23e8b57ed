/*
 * Builds the requests for buildings, research and stored resources, each by filling a record and
 * stamping it. Almost all of them use nothing but their arguments; the request for the player's
 * own buildings also reads the home position from the role record. Nothing here changes local
 * state or queues a buffer.
 */
#include "Net/Requests/BuildingRequests.h"

#include "Ctrl/PlayerInfoCtrl.h"
#include "Net/Records/Buildings.h"
#include "Net/Records/Research.h"

// The record keeps the kind as an int, and an enum class does not convert by itself, hence the
// cast.
RequestBuffer BuildingBuilders::get_MSG_REQUEST_CREATEBUILD(BuildingKind kind, uint16_t x, uint16_t y, int index) {
    return stamp<MSG_REQUEST_CREATEBUILD>({.kind = static_cast<int>(kind), .index = index, .x = x, .y = y});
}

RequestBuffer BuildingBuilders::get_MSG_REQUEST_BUILDINFO(int mapBlock, int galaxyId) {
    return stamp<MSG_REQUEST_BUILDINFO>({.mapBlock = mapBlock, .galaxyId = galaxyId});
}

// Reads the home at the time of the call, so the role record must have been filled by then. With
// homeMapBlock 2 and homeGalaxyId 510 it gives the same request as get_MSG_REQUEST_BUILDINFO(2,
// 510).
RequestBuffer BuildingBuilders::getRequestBuildInfo() {
    const MSG_ROLE_INFO& role = playerState().getPlayerRoleInfo();
    return get_MSG_REQUEST_BUILDINFO(role.homeMapBlock, role.homeGalaxyId);
}

RequestBuffer BuildingBuilders::get_MSG_REQUEST_CANCELBUILD(int index) {
    return stamp<MSG_REQUEST_CANCELBUILD>({.index = index});
}

RequestBuffer BuildingBuilders::get_MSG_REQUEST_DELETEBUILD(int index) {
    return stamp<MSG_REQUEST_DELETEBUILD>({.index = index});
}

RequestBuffer BuildingBuilders::get_MSG_REQUEST_CREATETECH(int techId, int option) {
    return stamp<MSG_REQUEST_CREATETECH>({.techId = techId, .option = option});
}

RequestBuffer BuildingBuilders::get_MSG_REQUEST_TECHUPGRADEINFO() { return stamp<MSG_REQUEST_TECHUPGRADEINFO>(); }

// Only another name for the builder above; a change there reaches both.
RequestBuffer BuildingBuilders::getRequestTechInfo() { return get_MSG_REQUEST_TECHUPGRADEINFO(); }

RequestBuffer BuildingBuilders::get_MSG_REQUEST_CANCELTECH(int techId) {
    return stamp<MSG_REQUEST_CANCELTECH>({.techId = techId});
}

// The payment is just passed on in the record. No resource is taken from the local state here,
// unlike when a commander is recruited.
RequestBuffer BuildingBuilders::get_MSG_REQUEST_SPEEDBUILDING(int index, int speedUpKind, Payment payment) {
    return stamp<MSG_REQUEST_SPEEDBUILDING>({.index = index, .speedUpKind = speedUpKind, .payment = payment});
}

RequestBuffer BuildingBuilders::get_MSG_REQUEST_TIMEQUEUE() { return stamp<MSG_REQUEST_TIMEQUEUE>(); }

// Carries the map block and galaxy besides the index, where the other builders that take an index
// send no place along with it.
RequestBuffer BuildingBuilders::get_MSG_REQUEST_CONSORTIABUILDING(int mapBlock, int galaxyId, int index) {
    return stamp<MSG_REQUEST_CONSORTIABUILDING>({.mapBlock = mapBlock, .galaxyId = galaxyId, .index = index});
}

RequestBuffer BuildingBuilders::get_MSG_REQUEST_SPEEDTECH(int techId, int speedUpKind, Payment payment) {
    return stamp<MSG_REQUEST_SPEEDTECH>({.techId = techId, .speedUpKind = speedUpKind, .payment = payment});
}

RequestBuffer BuildingBuilders::get_MSG_REQUEST_SPEEDFRIENDBUILDING(int first, int second) {
    return stamp<MSG_REQUEST_SPEEDFRIENDBUILDING>({.first = first, .second = second});
}

RequestBuffer BuildingBuilders::get_MSG_REQUEST_GETSTORAGERESOURCE(int index) {
    return stamp<MSG_REQUEST_GETSTORAGERESOURCE>({.index = index});
}

// The index names the building, and x and y go with it in a single request, so a move needs no
// delete and create.
RequestBuffer BuildingBuilders::get_MSG_REQUEST_MOVEBUILD(int index, uint16_t x, uint16_t y) {
    return stamp<MSG_REQUEST_MOVEBUILD>({.index = index, .x = x, .y = y});
}

RequestBuffer BuildingBuilders::get_MSG_REQUEST_STORAGERESOURCE() { return stamp<MSG_REQUEST_STORAGERESOURCE>(); }
