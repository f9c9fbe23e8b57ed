/*
 * Declares the builders and the sending operations for the galaxy map, the radar and fleet jumps.
 * Operations that only build and queue are Queued constants. Area requests and the fleet jump are
 * functions: the first because their builder is overloaded, the second because it also charges the
 * player. The builder getGalaxyInfo has no operation of its own here.
 */
#pragma once

#include "Net/Requests/Request.h"

// Naming the underlying type makes the enum complete, so it can be passed by value without its
// list of values. The full definition must use int8_t too, or the two declarations conflict.
enum class MovementKind : int8_t;

/// SendMsg's builders for the galaxy map, the radar and fleet jumps.
struct GalaxyBuilders {
    /// For the visited galaxy, or else for the player's home.
    static RequestBuffer getGalaxyInfo();
    static RequestBuffer get_MSG_REQUEST_GALAXY(int mapBlock, int galaxyId);
    static RequestBuffer get_MSG_REQUEST_MOVEHOME(int mapBlock, int galaxyId);
    static RequestBuffer get_MSG_REQUEST_SPACEINFO(int mapBlock, int galaxyId);
    /// For the first 16 areas. Builds nothing when none of them is an area.
    static RequestBuffer get_MSG_REQUEST_MAPAREA(std::span<const int> areas);
    // Always builds a request, while the list overload may return an empty buffer.
    static RequestBuffer get_MSG_REQUEST_MAPAREA(int area);
    static RequestBuffer get_MSG_REQUEST_MAPBLOCK(int block);
    static RequestBuffer get_MSG_REQUEST_MAPBLOCKUSERINFO(int block);
    // The block is not a parameter, because it is taken from the galaxy being shown.
    static RequestBuffer get_MSG_REQUEST_MAPZONE_BY_RADAR(int zone);
    /// For the first 100 fleets.
    static RequestBuffer get_MSG_REQUEST_JUMPSHIPTEAM(int mapBlock, int galaxyId, bool attack, bool synchronised,
                                                      bool spedUp, std::span<const int> fleetIds);
    static RequestBuffer get_MSG_REQUEST_JUMPSHIPTEAMINFO();
    static RequestBuffer get_MSG_REQUEST_VIEWJUMPSHIPTEAM(int fleetId, MovementKind kind);
    static RequestBuffer get_MSG_REQUEST_CANCELJUMPSHIPTEAM(int fleetId);
    static RequestBuffer get_MSG_REQUEST_FLIGHTSHIPTEAM(int first, int second);
    static RequestBuffer get_MSG_REQUEST_FLIGHTSHIPTEAMOVER(int first);
};

/// NetCtrl's operations that send them.
struct GalaxyRequests {
    // A Queued constant needs a single function as its template argument, and the builder's name
    // stands for two. Hence these two functions, one for each overload.
    static void send_MSG_REQUEST_MAPAREA(std::span<const int> areas);
    static void send_MSG_REQUEST_MAPAREA(int area);
    /// Also charges the player for the jump, since no answer does.
    static void get_MSG_REQUEST_JUMPSHIPTEAM(int mapBlock, int galaxyId, bool attack, bool synchronised, bool spedUp,
                                             std::span<const int> fleetIds);

    // Takes the block and the galaxy id explicitly, whereas getGalaxyInfo looks them up first.
    static constexpr Queued<GalaxyBuilders::get_MSG_REQUEST_GALAXY> get_MSG_REQUEST_GALAXY{};
    static constexpr Queued<GalaxyBuilders::get_MSG_REQUEST_MOVEHOME> get_MSG_REQUEST_MOVEHOME{};
    static constexpr Queued<GalaxyBuilders::get_MSG_REQUEST_SPACEINFO> get_MSG_REQUEST_SPACEINFO{};
    static constexpr Queued<GalaxyBuilders::get_MSG_REQUEST_MAPBLOCK> get_MSG_REQUEST_MAPBLOCK{};
    static constexpr Queued<GalaxyBuilders::get_MSG_REQUEST_MAPBLOCKUSERINFO> get_MSG_REQUEST_MAPBLOCKUSERINFO{};
    static constexpr Queued<GalaxyBuilders::get_MSG_REQUEST_MAPZONE_BY_RADAR> get_MSG_REQUEST_MAPZONE_BY_RADAR{};
    static constexpr Queued<GalaxyBuilders::get_MSG_REQUEST_JUMPSHIPTEAMINFO> get_MSG_REQUEST_JUMPSHIPTEAMINFO{};
    static constexpr Queued<GalaxyBuilders::get_MSG_REQUEST_VIEWJUMPSHIPTEAM> get_MSG_REQUEST_VIEWJUMPSHIPTEAM{};
    static constexpr Queued<GalaxyBuilders::get_MSG_REQUEST_CANCELJUMPSHIPTEAM> get_MSG_REQUEST_CANCELJUMPSHIPTEAM{};
    // The caller passes only the two numbers; the builder adds the player's own id as the sender.
    static constexpr Queued<GalaxyBuilders::get_MSG_REQUEST_FLIGHTSHIPTEAM> get_MSG_REQUEST_FLIGHTSHIPTEAM{};
    static constexpr Queued<GalaxyBuilders::get_MSG_REQUEST_FLIGHTSHIPTEAMOVER> get_MSG_REQUEST_FLIGHTSHIPTEAMOVER{};
};
