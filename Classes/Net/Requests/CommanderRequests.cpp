/*
 * Builds the requests for commanders, their cards and their gems, and charges for a recruit. Most
 * builders copy their arguments into a record's fields and stamp it; the upgrade request instead
 * collects a list of ids before it is stamped. Recruiting is the one operation written out here,
 * because the price has to leave the player's local balance before the request is queued.
 */
#include "Net/Requests/CommanderRequests.h"

#include "Ctrl/PlayerInfoCtrl.h"

RequestBuffer CommanderBuilders::get_MSG_REQUEST_CREATECOMMANDER(RecruitKind kind) {
    return stamp<MSG_REQUEST_CREATECOMMANDER>({.kind = kind});
}

// The name is put into the field with NameText::unterminated, chosen explicitly in place of a
// plain conversion from the string_view. A NameText takes up 32 bytes in a record, so a longer
// name cannot travel whole.
RequestBuffer CommanderBuilders::get_MSG_REQUEST_UPDATENAMECOMMANDER(int commanderId, std::string_view name) {
    return stamp<MSG_REQUEST_UPDATENAMECOMMANDER>({.commanderId = commanderId, .name = NameText::unterminated(name)});
}

RequestBuffer CommanderBuilders::get_MSG_REQUEST_DELETECOMMANDER(int commanderId) {
    return stamp<MSG_REQUEST_DELETECOMMANDER>({.commanderId = commanderId});
}

RequestBuffer CommanderBuilders::get_MSG_REQUEST_COMMANDERINFO(int commanderId, int option) {
    return stamp<MSG_REQUEST_COMMANDERINFO>({.commanderId = commanderId, .option = option});
}

RequestBuffer CommanderBuilders::get_MSG_REQUEST_RELIVECOMMANDER(int commanderId) {
    return stamp<MSG_REQUEST_RELIVECOMMANDER>({.commanderId = commanderId});
}

RequestBuffer CommanderBuilders::get_MSG_REQUEST_RESUMECOMMANDER(int commanderId) {
    return stamp<MSG_REQUEST_RESUMECOMMANDER>({.commanderId = commanderId});
}

RequestBuffer CommanderBuilders::get_MSG_REQUEST_CLEARCOMMANDERPERCENT(int commanderId) {
    return stamp<MSG_REQUEST_CLEARCOMMANDERPERCENT>({.commanderId = commanderId});
}

// The whole formation is copied into the record, so the caller may change its own afterwards
// without touching the request.
RequestBuffer CommanderBuilders::get_MSG_REQUEST_COMMANDEREDITSHIPTEAM(int fleetId, const TeamModel& formation,
                                                                       uint8_t attackTarget, uint8_t attackRange,
                                                                       uint8_t option) {
    return stamp<MSG_REQUEST_COMMANDEREDITSHIPTEAM>({.fleetId = fleetId,
                                                     .formation = formation,
                                                     .attackTarget = attackTarget,
                                                     .attackRange = attackRange,
                                                     .option = option});
}

RequestBuffer CommanderBuilders::get_MSG_REQUEST_GETSECONDCOMMANDERCARD(int cardId) {
    return stamp<MSG_REQUEST_GETSECONDCOMMANDERCARD>({.cardId = cardId});
}

// All five arguments are int, and the compiler cannot tell a main card from a second or third. The
// field names here are what ties each position to its meaning, so keep them in step with the
// parameter list.
RequestBuffer CommanderBuilders::get_MSG_REQUEST_UNIONCOMMANDERCARD(int mainCardId, int secondCardId, int thirdCardId,
                                                                    int chipId, int chipBound) {
    return stamp<MSG_REQUEST_UNIONCOMMANDERCARD>({.mainCardId = mainCardId,
                                                  .secondCardId = secondCardId,
                                                  .thirdCardId = thirdCardId,
                                                  .chipId = chipId,
                                                  .chipBound = chipBound});
}

RequestBuffer CommanderBuilders::get_MSG_REQUEST_COMMANDERCHANGECARD(int commanderId) {
    return stamp<MSG_REQUEST_COMMANDERCHANGECARD>({.commanderId = commanderId});
}

// One request serves every GemAction; the action is sent as a field, and the other four fields are
// filled the same way whichever it is.
RequestBuffer CommanderBuilders::get_MSG_REQUEST_COMMANDERINSERTSTONE(GemAction action, int commanderId, int slot,
                                                                      int gemId, int bound) {
    return stamp<MSG_REQUEST_COMMANDERINSERTSTONE>(
        {.action = action, .commanderId = commanderId, .slot = slot, .gemId = gemId, .bound = bound});
}

RequestBuffer CommanderBuilders::get_MSG_REQUEST_COMMANDERUNIONSTONE(int gemId, int bound, int merges) {
    return stamp<MSG_REQUEST_COMMANDERUNIONSTONE>({.gemId = gemId, .bound = bound, .merges = merges});
}

RequestBuffer CommanderBuilders::get_MSG_REQUEST_COMMANDERSTONEINFO(int commanderId, int ownerId) {
    return stamp<MSG_REQUEST_COMMANDERSTONEINFO>({.commanderId = commanderId, .ownerId = ownerId});
}

// The scroll and the chip each come as an id followed by its own bound value, after the two cards.
RequestBuffer CommanderBuilders::get_MSG_REQUEST_UNIONDOUBLESKILLCARD(int firstCardId, int secondCardId, int scrollId,
                                                                      int scrollBound, int chipId, int chipBound) {
    return stamp<MSG_REQUEST_UNIONDOUBLESKILLCARD>({.firstCardId = firstCardId,
                                                    .secondCardId = secondCardId,
                                                    .scrollId = scrollId,
                                                    .scrollBound = scrollBound,
                                                    .chipId = chipId,
                                                    .chipBound = chipBound});
}

RequestBuffer CommanderBuilders::get_MSG_REQUEST_UNBINDCOMMANDERCARD(int cardId) {
    return stamp<MSG_REQUEST_UNBINDCOMMANDERCARD>({.cardId = cardId});
}

// The values have no names in the record, only places: the first argument is the first value and
// the fourth is the last. A changed order still compiles but sends a different request.
RequestBuffer CommanderBuilders::get_MSG_REQUEST_COMMANDERINSERTCMOS(int a, int b, int c, int d) {
    return stamp<MSG_REQUEST_COMMANDERINSERTCMOS>({.values = {a, b, c, d}});
}

// Works by position as well, with six values.
RequestBuffer CommanderBuilders::get_MSG_REQUEST_COMMANDERPROPERTYSTONE(int a, int b, int c, int d, int e, int f) {
    return stamp<MSG_REQUEST_COMMANDERPROPERTYSTONE>({.values = {a, b, c, d, e, f}});
}

// The ids are appended in the order given, without a look for duplicates here. For the ids 7 and
// 9, appendEntry runs twice, first with 7; for an empty span the loop does nothing and the request
// goes out with the commander's id alone.
RequestBuffer CommanderBuilders::get_MSG_REQUEST_COMMANDERUPGRADE(int commanderId, std::span<const int> consumedIds) {
    MSG_REQUEST_COMMANDERUPGRADE request{.commanderId = commanderId};
    for (const int id : consumedIds) appendEntry(request, id);
    // Must stay after the loop, as the returned buffer holds the record as it stands at this
    // point.
    return stamp(request);
}

RequestBuffer CommanderBuilders::get_MSG_REQUEST_EXCHANGE_COMMANDERCARD(int position) {
    return stamp<MSG_REQUEST_EXCHANGE_COMMANDERCARD>({.position = position});
}

RequestBuffer CommanderBuilders::get_MSG_REQUEST_EXTRACT_COMMANDERCARD() {
    return stamp<MSG_REQUEST_EXTRACT_COMMANDERCARD>();
}

// Each call charges once and queues once, so a repeated call pays again. The request is given the
// kind but not the price; that comes from recruitPrice and is used for the local balance.
void CommanderRequests::get_MSG_REQUEST_CREATECOMMANDER(RecruitKind kind) {
    // Charged before the request is built, so that whatever the notification sets off comes before
    // the stamp of this request.
    playerState().reduceCommonResource(Resource::MallPoints, recruitPrice(kind), Notify::Yes);
    queueRequest(CommanderBuilders::get_MSG_REQUEST_CREATECOMMANDER(kind));
}
