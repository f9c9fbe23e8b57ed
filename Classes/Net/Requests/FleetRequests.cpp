/*
 * Builds the fleet requests, and queues the one that also changes a list kept by the client. The
 * FleetBuilders methods copy their arguments into a message by field name and pass it to stamp;
 * fleet names go through NameText::unterminated on the way. A request with a list of fleets is
 * first made as a variable, so that entries can be appended before it is stamped. The single
 * FleetRequests function applies a formation change locally and then queues the request built from
 * the same values.
 */
#include "Net/Requests/FleetRequests.h"

#include "Ctrl/PlayerInfoCtrl.h"

// Name and formation are only borrowed for the call. The name takes the same
// NameText::unterminated step as in get_MSG_REQUEST_EDITSHIPTEAM, so created and edited fleets
// have their names treated alike.
RequestBuffer FleetBuilders::get_MSG_REQUEST_CREATESHIPTEAM(std::string_view name, const TeamModel& formation,
                                                            int commanderId, uint8_t attackTarget,
                                                            uint8_t attackRange) {
    return stamp<MSG_REQUEST_CREATESHIPTEAM>({.name = NameText::unterminated(name),
                                              .formation = formation,
                                              .commanderId = commanderId,
                                              .attackTarget = attackTarget,
                                              .attackRange = attackRange});
}

RequestBuffer FleetBuilders::get_MSG_REQUEST_ARRANGESHIPTEAM(int afterCorpsPurchase) {
    return stamp<MSG_REQUEST_ARRANGESHIPTEAM>({.afterCorpsPurchase = afterCorpsPurchase});
}

// Every field is filled whatever the mode is, so a caller that wants to change one thing still has
// to pass the fleet's other values.
RequestBuffer FleetBuilders::get_MSG_REQUEST_EDITSHIPTEAM(int fleetId, std::string_view name,
                                                          const TeamModel& formation, int commanderId,
                                                          uint8_t attackTarget, uint8_t attackRange,
                                                          FleetEditMode mode) {
    return stamp<MSG_REQUEST_EDITSHIPTEAM>({.fleetId = fleetId,
                                            .name = NameText::unterminated(name),
                                            .formation = formation,
                                            .commanderId = commanderId,
                                            .attackTarget = attackTarget,
                                            .attackRange = attackRange,
                                            .mode = mode});
}

RequestBuffer FleetBuilders::get_MSG_REQUEST_MOVESHIPTEAM(int fleetId, int x, int y) {
    return stamp<MSG_REQUEST_MOVESHIPTEAM>({.fleetId = fleetId, .x = x, .y = y});
}

RequestBuffer FleetBuilders::get_MSG_REQUEST_DELETESHIPTEAM(int fleetId) {
    return stamp<MSG_REQUEST_DELETESHIPTEAM>({.fleetId = fleetId});
}

RequestBuffer FleetBuilders::get_MSG_REQUEST_DISBANDSHIPTEAM(int fleetId) {
    return stamp<MSG_REQUEST_DISBANDSHIPTEAM>({.fleetId = fleetId});
}

// The quantity is unsigned: a negative int passed here wraps round, so -1 would become 4294967295.
RequestBuffer FleetBuilders::get_MSG_REQUEST_LOADSHIPTEAM(int fleetId, uint32_t he3) {
    return stamp<MSG_REQUEST_LOADSHIPTEAM>({.fleetId = fleetId, .he3 = he3});
}

RequestBuffer FleetBuilders::get_MSG_REQUEST_UNLOADSHIPTEAM(int fleetId, uint32_t he3) {
    return stamp<MSG_REQUEST_UNLOADSHIPTEAM>({.fleetId = fleetId, .he3 = he3});
}

// The six numbers land in values in parameter order: 1, 2, 3, 4, 5, 6 fill values[0] to values[5].
RequestBuffer FleetBuilders::get_MSG_REQUEST_UNITESHIPTEAM(int a, int b, int c, int d, int e, int f,
                                                           const TeamModel& first, const TeamModel& second) {
    return stamp<MSG_REQUEST_UNITESHIPTEAM>({.values = {a, b, c, d, e, f}, .first = first, .second = second});
}

// The cast does not check that the number is one of Facing's enumerators, so the caller has to
// pass one that is.
RequestBuffer FleetBuilders::get_MSG_REQUEST_DIRECTIONSHIPTEAM(int fleetId, int facing) {
    return stamp<MSG_REQUEST_DIRECTIONSHIPTEAM>({.fleetId = fleetId, .facing = static_cast<Facing>(facing)});
}

RequestBuffer FleetBuilders::get_MSG_REQUEST_FROMRESOURCESTARTOHOME(int a, int b, int c) {
    return stamp<MSG_REQUEST_FROMRESOURCESTARTOHOME>({.values = {a, b, c}});
}

RequestBuffer FleetBuilders::get_MSG_REQUEST_LOADSHIPTEAMALL() { return stamp<MSG_REQUEST_LOADSHIPTEAMALL>(); }

RequestBuffer FleetBuilders::get_MSG_REQUEST_JUMPGALAXYSHIP(int mapBlock, int galaxyId, int dispatchKind) {
    return stamp<MSG_REQUEST_JUMPGALAXYSHIP>(
        {.mapBlock = mapBlock, .galaxyId = galaxyId, .dispatchKind = dispatchKind});
}

RequestBuffer FleetBuilders::get_MSG_REQUEST_GOTORESOURCESTAR(int mapBlock, int galaxyId,
                                                              std::span<const int> fleetIds) {
    // Left out of the initialiser, the entries start out in their default state; the loop then
    // adds the ids in the order of the list. An empty list still yields a stamped request.
    MSG_REQUEST_GOTORESOURCESTAR request{.mapBlock = mapBlock, .galaxyId = galaxyId};
    for (const int id : fleetIds) appendEntry(request, id);
    return stamp(request);
}

// The first argument is ignored, because the message is filled from the fleet id alone: a call
// with 3 and 42 sends only 42.
RequestBuffer FleetBuilders::get_MSG_REQUEST_SHIPTEAMGOHOME(int /*mapBlock*/, int fleetId) {
    return stamp<MSG_REQUEST_SHIPTEAMGOHOME>({.fleetId = fleetId});
}

RequestBuffer FleetBuilders::get_MSG_REQUEST_SHIPTEAMINFO(int mapBlock, int galaxyId, int fleetId) {
    return stamp<MSG_REQUEST_SHIPTEAMINFO>({.mapBlock = mapBlock, .galaxyId = galaxyId, .fleetId = fleetId});
}

// The message declares its fields in another order than the parameters, index and change before
// formation. The designators keep each value with its field.
RequestBuffer FleetBuilders::get_MSG_REQUEST_CREATETEAMMODEL(TeamModel formation, int index, TemplateChange change) {
    return stamp<MSG_REQUEST_CREATETEAMMODEL>({.index = index, .change = change, .formation = formation});
}

// The client's list is changed at once, before the request is queued and without waiting for an
// answer. Both calls get the same formation, index and change, so the local list and the server
// are told of the same edit.
void FleetRequests::get_MSG_REQUEST_CREATETEAMMODEL(TeamModel formation, int index, TemplateChange change) {
    playerState().GetShipInfoCtrl().DealTeamModelChange(formation, index, change);
    queueRequest(FleetBuilders::get_MSG_REQUEST_CREATETEAMMODEL(formation, index, change));
}
