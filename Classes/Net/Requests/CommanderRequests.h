/*
 * Declares what can be asked of the server about commanders, once as builders that return a buffer
 * and once as operations that queue it. The operations bear the same names as their builders, so
 * the struct in front of the name decides whether anything is queued. Recruiting is the exception
 * to the plain pairing: its operation is a function that also takes the price from the player's
 * balance, which the builder alone does not.
 */
#pragma once

#include "Net/Records/Commanders.h"
#include "Net/Requests/Request.h"

/// SendMsg's builders for commanders.
struct CommanderBuilders {
    static RequestBuffer get_MSG_REQUEST_CREATECOMMANDER(RecruitKind kind);
    // The text is copied into the record, so the view need not outlive the call.
    static RequestBuffer get_MSG_REQUEST_UPDATENAMECOMMANDER(int commanderId, std::string_view name);
    static RequestBuffer get_MSG_REQUEST_DELETECOMMANDER(int commanderId);
    static RequestBuffer get_MSG_REQUEST_COMMANDERINFO(int commanderId, int option);
    static RequestBuffer get_MSG_REQUEST_RELIVECOMMANDER(int commanderId);
    static RequestBuffer get_MSG_REQUEST_RESUMECOMMANDER(int commanderId);
    static RequestBuffer get_MSG_REQUEST_CLEARCOMMANDERPERCENT(int commanderId);
    // The last three arguments are 8 bits wide: -1 arrives as 255, and 256 as 0.
    static RequestBuffer get_MSG_REQUEST_COMMANDEREDITSHIPTEAM(int fleetId, const TeamModel& formation,
                                                               uint8_t attackTarget, uint8_t attackRange,
                                                               uint8_t option);
    // Takes a card's id, not a commander's. Both are plain int, so the compiler does not notice a
    // mix-up.
    static RequestBuffer get_MSG_REQUEST_GETSECONDCOMMANDERCARD(int cardId);
    static RequestBuffer get_MSG_REQUEST_UNIONCOMMANDERCARD(int mainCardId, int secondCardId, int thirdCardId,
                                                            int chipId, int chipBound);
    // Despite the card in its name, this one goes by the commander's id.
    static RequestBuffer get_MSG_REQUEST_COMMANDERCHANGECARD(int commanderId);
    static RequestBuffer get_MSG_REQUEST_COMMANDERINSERTSTONE(GemAction action, int commanderId, int slot, int gemId,
                                                              int bound);
    // The number of merges is sent in the one request, so the caller need not send one for each
    // merge.
    static RequestBuffer get_MSG_REQUEST_COMMANDERUNIONSTONE(int gemId, int bound, int merges);
    // Needs the owner's id beside the commander's.
    static RequestBuffer get_MSG_REQUEST_COMMANDERSTONEINFO(int commanderId, int ownerId);
    static RequestBuffer get_MSG_REQUEST_UNIONDOUBLESKILLCARD(int firstCardId, int secondCardId, int scrollId,
                                                              int scrollBound, int chipId, int chipBound);
    // Goes by the card's id again.
    static RequestBuffer get_MSG_REQUEST_UNBINDCOMMANDERCARD(int cardId);
    static RequestBuffer get_MSG_REQUEST_COMMANDERINSERTCMOS(int a, int b, int c, int d);
    static RequestBuffer get_MSG_REQUEST_COMMANDERPROPERTYSTONE(int a, int b, int c, int d, int e, int f);
    // A vector or an array of int converts to the span. The ids are read only during the call, so
    // a temporary container will do.
    static RequestBuffer get_MSG_REQUEST_COMMANDERUPGRADE(int commanderId, std::span<const int> consumedIds);
    // Takes a position, not the id of a card or a commander.
    static RequestBuffer get_MSG_REQUEST_EXCHANGE_COMMANDERCARD(int position);
    static RequestBuffer get_MSG_REQUEST_EXTRACT_COMMANDERCARD();
};

/// NetCtrl's operations that send them.
struct CommanderRequests {
    /// Charges the recruit's price first.
    static void get_MSG_REQUEST_CREATECOMMANDER(RecruitKind kind);
    // From here on each operation is a constant object without a body of its own. An operation
    // that needs a local change as well, such as a charge, has to become a function like the one
    // above, with the change made before the request is built.
    static constexpr Queued<CommanderBuilders::get_MSG_REQUEST_UPDATENAMECOMMANDER>
        get_MSG_REQUEST_UPDATENAMECOMMANDER{};
    static constexpr Queued<CommanderBuilders::get_MSG_REQUEST_DELETECOMMANDER> get_MSG_REQUEST_DELETECOMMANDER{};
    static constexpr Queued<CommanderBuilders::get_MSG_REQUEST_COMMANDERINFO> get_MSG_REQUEST_COMMANDERINFO{};
    static constexpr Queued<CommanderBuilders::get_MSG_REQUEST_RELIVECOMMANDER> get_MSG_REQUEST_RELIVECOMMANDER{};
    static constexpr Queued<CommanderBuilders::get_MSG_REQUEST_RESUMECOMMANDER> get_MSG_REQUEST_RESUMECOMMANDER{};
    static constexpr Queued<CommanderBuilders::get_MSG_REQUEST_CLEARCOMMANDERPERCENT>
        get_MSG_REQUEST_CLEARCOMMANDERPERCENT{};
    // The formation comes first after the fleet's id, as in the builder; an operation adds no
    // arguments of its own.
    static constexpr Queued<CommanderBuilders::get_MSG_REQUEST_COMMANDEREDITSHIPTEAM>
        get_MSG_REQUEST_COMMANDEREDITSHIPTEAM{};
    static constexpr Queued<CommanderBuilders::get_MSG_REQUEST_GETSECONDCOMMANDERCARD>
        get_MSG_REQUEST_GETSECONDCOMMANDERCARD{};
    static constexpr Queued<CommanderBuilders::get_MSG_REQUEST_UNIONCOMMANDERCARD> get_MSG_REQUEST_UNIONCOMMANDERCARD{};
    static constexpr Queued<CommanderBuilders::get_MSG_REQUEST_COMMANDERCHANGECARD>
        get_MSG_REQUEST_COMMANDERCHANGECARD{};
    static constexpr Queued<CommanderBuilders::get_MSG_REQUEST_COMMANDERINSERTSTONE>
        get_MSG_REQUEST_COMMANDERINSERTSTONE{};
    static constexpr Queued<CommanderBuilders::get_MSG_REQUEST_COMMANDERUNIONSTONE>
        get_MSG_REQUEST_COMMANDERUNIONSTONE{};
    // A new request needs both a builder above and a line like this one; without the line it can
    // be built but has no operation here.
    static constexpr Queued<CommanderBuilders::get_MSG_REQUEST_COMMANDERSTONEINFO> get_MSG_REQUEST_COMMANDERSTONEINFO{};
    static constexpr Queued<CommanderBuilders::get_MSG_REQUEST_UNIONDOUBLESKILLCARD>
        get_MSG_REQUEST_UNIONDOUBLESKILLCARD{};
    static constexpr Queued<CommanderBuilders::get_MSG_REQUEST_UNBINDCOMMANDERCARD>
        get_MSG_REQUEST_UNBINDCOMMANDERCARD{};
    static constexpr Queued<CommanderBuilders::get_MSG_REQUEST_COMMANDERINSERTCMOS>
        get_MSG_REQUEST_COMMANDERINSERTCMOS{};
    static constexpr Queued<CommanderBuilders::get_MSG_REQUEST_COMMANDERPROPERTYSTONE>
        get_MSG_REQUEST_COMMANDERPROPERTYSTONE{};
    // The span's list is turned into record entries by the builder, so the caller's container is
    // not needed once the request has been built.
    static constexpr Queued<CommanderBuilders::get_MSG_REQUEST_COMMANDERUPGRADE> get_MSG_REQUEST_COMMANDERUPGRADE{};
    static constexpr Queued<CommanderBuilders::get_MSG_REQUEST_EXCHANGE_COMMANDERCARD>
        get_MSG_REQUEST_EXCHANGE_COMMANDERCARD{};
    // The builder takes no arguments, so there is nothing in the call to say which card is meant.
    static constexpr Queued<CommanderBuilders::get_MSG_REQUEST_EXTRACT_COMMANDERCARD>
        get_MSG_REQUEST_EXTRACT_COMMANDERCARD{};
};
