/*
 * Builds the requests on the player, items, quests and the lottery, and splits the use of items
 * into bound and unbound requests. The builders match arguments to record fields by name, since
 * the parameter order sometimes differs from the order in the record. They all end in stamp(), so
 * they belong on the main thread. useItems() is the one function here that sends, and it does so
 * through the queued operation.
 */
#include "Net/Requests/PlayerRequests.h"

#include "Ctrl/PlayerInfoCtrl.h"

RequestBuffer PlayerBuilders::get_msg_REQUEST_CREATEROLE(int value, std::string_view name) {
    return stamp<MSG_REQUEST_CREATEROLE>({.name = name, .value = value});
}

RequestBuffer PlayerBuilders::get_MSG_REQUEST_UPDATEPLAYERNAME(std::string_view name) {
    return stamp<MSG_REQUEST_UPDATEPLAYERNAME>({.name = name});
}

RequestBuffer PlayerBuilders::get_MSG_REQUEST_PROPSMOVE(MoveDirection direction, int itemId, bool bound, int count) {
    return stamp<MSG_REQUEST_PROPSMOVE>({.direction = direction, .itemId = itemId, .count = count, .bound = bound});
}

RequestBuffer PlayerBuilders::get_MSG_REQUEST_USEPROPS(int itemId, bool bound, int count) {
    return stamp<MSG_REQUEST_USEPROPS>({.itemId = itemId, .bound = bound, .count = count});
}

RequestBuffer PlayerBuilders::get_MSG_REQUEST_ADDPACK() { return stamp<MSG_REQUEST_ADDPACK>(); }

RequestBuffer PlayerBuilders::get_MSG_REQUEST_DELETEPROPS(int itemId, int count, bool bound) {
    return stamp<MSG_REQUEST_DELETEPROPS>({.itemId = itemId, .count = count, .bound = bound});
}

// The record holds the currency as a plain int, so the enum goes out as its numeric value.
RequestBuffer PlayerBuilders::get_MSG_REQUEST_BUYGOODS(int itemId, MallCurrency currency, int count) {
    return stamp<MSG_REQUEST_BUYGOODS>({.itemId = itemId, .currency = static_cast<int>(currency), .count = count});
}

RequestBuffer PlayerBuilders::get_MSG_REQUEST_TASKINFO() { return stamp<MSG_REQUEST_TASKINFO>(); }

RequestBuffer PlayerBuilders::get_MSG_REQUEST_TASKGAIN(int questId, QuestClass questClass) {
    return stamp<MSG_REQUEST_TASKGAIN>({.questId = questId, .questClass = static_cast<int>(questClass)});
}

RequestBuffer PlayerBuilders::get_MSG_REQUEST_GAINDAILYAWARD(int chestId) {
    return stamp<MSG_REQUEST_GAINDAILYAWARD>({.chestId = chestId});
}

RequestBuffer PlayerBuilders::get_MSG_REQUEST_GAMESERVERLIST() { return stamp<MSG_REQUEST_GAMESERVERLIST>(); }

RequestBuffer PlayerBuilders::get_MSG_REQUEST_GAINLOTTERY(int drawType) {
    return stamp<MSG_REQUEST_GAINLOTTERY>({.drawType = drawType});
}

RequestBuffer PlayerBuilders::get_MSG_REQUEST_DELETESERVER() {
    // Read at build time, so the request names the account that is current at that moment.
    return stamp<MSG_REQUEST_DELETESERVER>({.accountId = playerState().getVunId()});
}

RequestBuffer PlayerBuilders::get_MSG_REQUEST_EXCHANGERES(int mode, int amountPaid) {
    return stamp<MSG_REQUEST_EXCHANGERES>({.mode = mode, .amountPaid = amountPaid});
}

RequestBuffer PlayerBuilders::get_MSG_REQUEST_ONLINEAWARD() { return stamp<MSG_REQUEST_ONLINEAWARD>(); }

RequestBuffer PlayerBuilders::get_MSG_REQUEST_GETONLINEAWARD() { return stamp<MSG_REQUEST_GETONLINEAWARD>(); }

// An id above 65535 is cut to 16 bits on the way in: 65537 would ask for quest 1.
RequestBuffer PlayerBuilders::get_MSG_RQUEST_ACCEPTTASK(uint16_t questId) {
    return stamp<MSG_RQUEST_ACCEPTTASK>({.questId = questId});
}

void PlayerRequests::useItems(int itemId, int count) {
    const Props* stack = playerState().GetPropsInfoCtrl().GetBagPropsById(itemId);
    // With count 5 and 3 bound copies this is 3, so the lines below ask for 3 bound and then 2
    // unbound. Without a stack it is 0 and the whole count goes out as unbound. A count of 0 or
    // less sends nothing.
    const int bound = std::min(count, stack ? stack->count(true) : 0);
    // One request covers one bound state, so a mixed use takes two messages, each with its own
    // sequence number.
    if (bound > 0) get_MSG_REQUEST_USEPROPS(itemId, true, bound);
    if (count > bound) get_MSG_REQUEST_USEPROPS(itemId, false, count - bound);
}
