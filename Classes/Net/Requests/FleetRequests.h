/*
 * Declares the fleet requests as a pair of structs: FleetBuilders makes the buffers, and
 * FleetRequests holds the operations that queue them under the same names. All but one of the
 * operations are Queued constants wrapping their builder. The exception, for formation templates,
 * is a function because it has a local list to update as well. Calling a builder directly queues
 * nothing and leaves that list alone.
 */
#pragma once

#include "Net/Records/Fleets.h"
#include "Net/Requests/Request.h"

/// SendMsg's builders for fleets.
struct FleetBuilders {
    // The target and the range are both uint8_t and stand side by side, so swapped arguments
    // compile without an error.
    static RequestBuffer get_MSG_REQUEST_CREATESHIPTEAM(std::string_view name, const TeamModel& formation,
                                                        int commanderId, uint8_t attackTarget, uint8_t attackRange);
    static RequestBuffer get_MSG_REQUEST_ARRANGESHIPTEAM(int afterCorpsPurchase);
    // Takes the arguments of get_MSG_REQUEST_CREATESHIPTEAM in the same order, with the fleet id
    // in front and the mode behind.
    static RequestBuffer get_MSG_REQUEST_EDITSHIPTEAM(int fleetId, std::string_view name, const TeamModel& formation,
                                                      int commanderId, uint8_t attackTarget, uint8_t attackRange,
                                                      FleetEditMode mode);
    static RequestBuffer get_MSG_REQUEST_MOVESHIPTEAM(int fleetId, int x, int y);
    static RequestBuffer get_MSG_REQUEST_DELETESHIPTEAM(int fleetId);
    static RequestBuffer get_MSG_REQUEST_DISBANDSHIPTEAM(int fleetId);
    // Has the same signature as get_MSG_REQUEST_UNLOADSHIPTEAM, so only the name tells the two
    // directions apart.
    static RequestBuffer get_MSG_REQUEST_LOADSHIPTEAM(int fleetId, uint32_t he3);
    static RequestBuffer get_MSG_REQUEST_UNLOADSHIPTEAM(int fleetId, uint32_t he3);
    // The order of the six numbers and of the two formations is the order in which the message
    // gets them.
    static RequestBuffer get_MSG_REQUEST_UNITESHIPTEAM(int a, int b, int c, int d, int e, int f, const TeamModel& first,
                                                       const TeamModel& second);
    // Takes a plain int and converts it to Facing inside, without a range check.
    static RequestBuffer get_MSG_REQUEST_DIRECTIONSHIPTEAM(int fleetId, int facing);
    static RequestBuffer get_MSG_REQUEST_FROMRESOURCESTARTOHOME(int a, int b, int c);
    static RequestBuffer get_MSG_REQUEST_LOADSHIPTEAMALL();
    static RequestBuffer get_MSG_REQUEST_JUMPGALAXYSHIP(int mapBlock, int galaxyId, int dispatchKind);
    // The span only refers to the caller's ids, so they must stay in place until the builder
    // returns.
    static RequestBuffer get_MSG_REQUEST_GOTORESOURCESTAR(int mapBlock, int galaxyId, std::span<const int> fleetIds);
    // The unnamed parameter is not used, yet callers must still pass it ahead of the fleet id.
    static RequestBuffer get_MSG_REQUEST_SHIPTEAMGOHOME(int /*mapBlock*/, int fleetId);
    static RequestBuffer get_MSG_REQUEST_SHIPTEAMINFO(int mapBlock, int galaxyId, int fleetId);
    // The formation is taken by value, so the caller's own copy is not touched.
    static RequestBuffer get_MSG_REQUEST_CREATETEAMMODEL(TeamModel formation, int index, TemplateChange change);
};

/// NetCtrl's operations that send them.
struct FleetRequests {
    // Each constant takes its builder as a template argument, so a changed builder signature
    // changes the wrapped type here without an edit to the line.
    static constexpr Queued<FleetBuilders::get_MSG_REQUEST_CREATESHIPTEAM> get_MSG_REQUEST_CREATESHIPTEAM{};
    static constexpr Queued<FleetBuilders::get_MSG_REQUEST_ARRANGESHIPTEAM> get_MSG_REQUEST_ARRANGESHIPTEAM{};
    static constexpr Queued<FleetBuilders::get_MSG_REQUEST_EDITSHIPTEAM> get_MSG_REQUEST_EDITSHIPTEAM{};
    static constexpr Queued<FleetBuilders::get_MSG_REQUEST_MOVESHIPTEAM> get_MSG_REQUEST_MOVESHIPTEAM{};
    static constexpr Queued<FleetBuilders::get_MSG_REQUEST_DELETESHIPTEAM> get_MSG_REQUEST_DELETESHIPTEAM{};
    static constexpr Queued<FleetBuilders::get_MSG_REQUEST_DISBANDSHIPTEAM> get_MSG_REQUEST_DISBANDSHIPTEAM{};
    static constexpr Queued<FleetBuilders::get_MSG_REQUEST_LOADSHIPTEAM> get_MSG_REQUEST_LOADSHIPTEAM{};
    static constexpr Queued<FleetBuilders::get_MSG_REQUEST_UNLOADSHIPTEAM> get_MSG_REQUEST_UNLOADSHIPTEAM{};
    static constexpr Queued<FleetBuilders::get_MSG_REQUEST_UNITESHIPTEAM> get_MSG_REQUEST_UNITESHIPTEAM{};
    static constexpr Queued<FleetBuilders::get_MSG_REQUEST_DIRECTIONSHIPTEAM> get_MSG_REQUEST_DIRECTIONSHIPTEAM{};
    static constexpr Queued<FleetBuilders::get_MSG_REQUEST_FROMRESOURCESTARTOHOME>
        get_MSG_REQUEST_FROMRESOURCESTARTOHOME{};
    static constexpr Queued<FleetBuilders::get_MSG_REQUEST_LOADSHIPTEAMALL> get_MSG_REQUEST_LOADSHIPTEAMALL{};
    static constexpr Queued<FleetBuilders::get_MSG_REQUEST_JUMPGALAXYSHIP> get_MSG_REQUEST_JUMPGALAXYSHIP{};
    static constexpr Queued<FleetBuilders::get_MSG_REQUEST_GOTORESOURCESTAR> get_MSG_REQUEST_GOTORESOURCESTAR{};
    // Wraps the builder with its unused first parameter, so the fleet id is the second argument
    // here too.
    static constexpr Queued<FleetBuilders::get_MSG_REQUEST_SHIPTEAMGOHOME> get_MSG_REQUEST_SHIPTEAMGOHOME{};
    static constexpr Queued<FleetBuilders::get_MSG_REQUEST_SHIPTEAMINFO> get_MSG_REQUEST_SHIPTEAMINFO{};

    /// Also makes the change in the list that the client keeps.
    static void get_MSG_REQUEST_CREATETEAMMODEL(TeamModel formation, int index, TemplateChange change);
};
