/*
 * Builds the requests for the galaxy map, the radar and fleet jumps, and queues those that need
 * more than a plain hand-over. Some builders take part of their data from client state, namely the
 * galaxy now shown or the player's own id, so their result depends on when they are called. Lists
 * of areas or fleets are cut to the room in the message before they are used. The jump operation
 * cuts its list, queues the request, and then takes the price off the player's stored resources.
 */
#include "Net/Requests/GalaxyRequests.h"

#include "Ctrl/Arithmetic.h"
#include "Ctrl/GalaxyMapCtrl.h"
#include "Ctrl/PlayerInfoCtrl.h"

namespace {

// The list must already fit, since the copy does not check the size of the array. Filling with
// kNoArea first marks the unused slots: a list of 5 and 9 gives 5, 9 and then kNoArea to the end.
RequestBuffer stampAreas(std::span<const int> areas) {
    MSG_REQUEST_MAPAREA request{};
    std::ranges::fill(request.areas, kNoArea);
    std::ranges::copy(areas, request.areas);
    return stamp(request);
}

// Taking the smaller number matters because first() must not be asked for more than the span
// holds. With room for 16, a list of 20 yields 16 and a list of 3 yields 3. The result still
// points into the caller's memory.
std::span<const int> atMost(size_t room, std::span<const int> list) { return list.first(std::min(list.size(), room)); }

}  // namespace

// Reads the address once, so the block and the id belong to the same galaxy.
RequestBuffer GalaxyBuilders::getGalaxyInfo() {
    const GalaxyAddress shown = galaxyMap().shownGalaxy();
    return get_MSG_REQUEST_GALAXY(shown.mapBlock, shown.galaxyId);
}

RequestBuffer GalaxyBuilders::get_MSG_REQUEST_GALAXY(int mapBlock, int galaxyId) {
    return stamp<MSG_REQUEST_GALAXY>({.mapBlock = mapBlock, .galaxyId = galaxyId});
}

RequestBuffer GalaxyBuilders::get_MSG_REQUEST_MOVEHOME(int mapBlock, int galaxyId) {
    return stamp<MSG_REQUEST_MOVEHOME>({.mapBlock = mapBlock, .galaxyId = galaxyId});
}

RequestBuffer GalaxyBuilders::get_MSG_REQUEST_SPACEINFO(int mapBlock, int galaxyId) {
    return stamp<MSG_REQUEST_SPACEINFO>({.mapBlock = mapBlock, .galaxyId = galaxyId});
}

RequestBuffer GalaxyBuilders::get_MSG_REQUEST_MAPAREA(std::span<const int> areas) {
    areas = atMost(MSG_REQUEST_MAPAREA::kRoom, areas);
    // An empty list counts as all kNoArea and also returns the empty buffer. The check follows the
    // cut, so a real area in 17th place does not save a list whose first 16 are kNoArea.
    if (std::ranges::all_of(areas, [](int area) { return area == kNoArea; })) return {};
    return stampAreas(areas);
}

// Wraps the parameter in a span of one, which lives long enough for the call. Unlike the list
// overload, it stamps a request even for kNoArea.
RequestBuffer GalaxyBuilders::get_MSG_REQUEST_MAPAREA(int area) { return stampAreas({&area, 1}); }

RequestBuffer GalaxyBuilders::get_MSG_REQUEST_MAPBLOCK(int block) {
    return stamp<MSG_REQUEST_MAPBLOCK>({.block = block});
}

RequestBuffer GalaxyBuilders::get_MSG_REQUEST_MAPBLOCKUSERINFO(int block) {
    return stamp<MSG_REQUEST_MAPBLOCKUSERINFO>({.block = block});
}

// Only the zone comes from the caller; the block is that of the galaxy shown at the time of the
// call.
RequestBuffer GalaxyBuilders::get_MSG_REQUEST_MAPZONE_BY_RADAR(int zone) {
    return stamp<MSG_REQUEST_MAPZONE_BY_RADAR>({.mapBlock = galaxyMap().shownGalaxy().mapBlock, .zone = zone});
}

RequestBuffer GalaxyBuilders::get_MSG_REQUEST_JUMPSHIPTEAM(int mapBlock, int galaxyId, bool attack, bool synchronised,
                                                           bool spedUp, std::span<const int> fleetIds) {
    MSG_REQUEST_JUMPSHIPTEAM request{
        .mapBlock = mapBlock, .galaxyId = galaxyId, .attack = attack, .synchronised = synchronised, .spedUp = spedUp};
    for (const int fleetId : fleetIds) appendEntry(request, fleetId);
    return stamp(request);
}

RequestBuffer GalaxyBuilders::get_MSG_REQUEST_JUMPSHIPTEAMINFO() { return stamp<MSG_REQUEST_JUMPSHIPTEAMINFO>(); }

RequestBuffer GalaxyBuilders::get_MSG_REQUEST_VIEWJUMPSHIPTEAM(int fleetId, MovementKind kind) {
    return stamp<MSG_REQUEST_VIEWJUMPSHIPTEAM>({.fleetId = fleetId, .kind = kind});
}

RequestBuffer GalaxyBuilders::get_MSG_REQUEST_CANCELJUMPSHIPTEAM(int fleetId) {
    return stamp<MSG_REQUEST_CANCELJUMPSHIPTEAM>({.fleetId = fleetId});
}

// The sender's id is set here and the message goes straight to toWire instead of through stamp.
RequestBuffer GalaxyBuilders::get_MSG_REQUEST_FLIGHTSHIPTEAM(int first, int second) {
    return toWire(MSG_REQUEST_FLIGHTSHIPTEAM{.senderId = ownPlayerId(), .first = first, .second = second});
}

RequestBuffer GalaxyBuilders::get_MSG_REQUEST_FLIGHTSHIPTEAMOVER(int first) {
    return toWire(MSG_REQUEST_FLIGHTSHIPTEAMOVER{.senderId = ownPlayerId(), .first = first});
}

void GalaxyRequests::send_MSG_REQUEST_MAPAREA(std::span<const int> areas) {
    queueRequest(GalaxyBuilders::get_MSG_REQUEST_MAPAREA(areas));
}

void GalaxyRequests::send_MSG_REQUEST_MAPAREA(int area) { queueRequest(GalaxyBuilders::get_MSG_REQUEST_MAPAREA(area)); }

void GalaxyRequests::get_MSG_REQUEST_JUMPSHIPTEAM(int mapBlock, int galaxyId, bool attack, bool synchronised,
                                                  bool spedUp, std::span<const int> fleetIds) {
    // The cut must come before the price is worked out, so that fleets left out of the message are
    // not paid for: 130 ids are sent and charged as 100. The limit is read from the type of
    // entries, which works only while that is a built-in array.
    fleetIds = atMost(std::extent_v<decltype(MSG_REQUEST_JUMPSHIPTEAM::entries)>, fleetIds);
    queueRequest(
        GalaxyBuilders::get_MSG_REQUEST_JUMPSHIPTEAM(mapBlock, galaxyId, attack, synchronised, spedUp, fleetIds));

    // The charge follows the queueing and does not wait for an answer. Action points are taken for
    // every jump, mall points only for one that is sped up. As resources is a reference, the
    // stored record changes in place before it is handed to the setter.
    const int fleets = static_cast<int>(fleetIds.size());
    MSG_RESP_PLAYERRESOURCE& resources = playerState().getPlayerResourceInfo();
    resources.actionPoints = reduced(resources.actionPoints, jumpActionPoints(fleets));
    if (spedUp) reduceStock(resources, Resource::MallPoints, jumpMallPoints(fleets));
    playerState().setPlayerResourceInfo(resources);
}
