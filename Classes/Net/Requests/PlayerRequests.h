/*
 * Declares the builders and the queued operations for the player, items, quests, the lottery and
 * servers. The Queued operations add nothing to their builders beyond queueing the result, whereas
 * useItems() looks at the bag and calls get_MSG_REQUEST_USEPROPS up to twice. Text arguments are
 * views, so the caller's string has to last until the call returns, but no longer, as the result
 * owns its bytes.
 */
#pragma once

#include "Net/Records/Items.h"
#include "Net/Records/Quests.h"
#include "Net/Requests/Request.h"

/// SendMsg's builders for the player, items, quests, the lottery and servers.
struct PlayerBuilders {
    static RequestBuffer get_msg_REQUEST_CREATEROLE(int value, std::string_view name);
    static RequestBuffer get_MSG_REQUEST_UPDATEPLAYERNAME(std::string_view name);
    static RequestBuffer get_MSG_REQUEST_PROPSMOVE(MoveDirection direction, int itemId, bool bound, int count);
    // Here bound precedes count, but it follows count in get_MSG_REQUEST_DELETEPROPS(). As bool
    // and int convert to each other, a swap compiles: passing 5 and true gives bound = true and
    // count = 1.
    static RequestBuffer get_MSG_REQUEST_USEPROPS(int itemId, bool bound, int count);
    static RequestBuffer get_MSG_REQUEST_ADDPACK();
    static RequestBuffer get_MSG_REQUEST_DELETEPROPS(int itemId, int count, bool bound);
    static RequestBuffer get_MSG_REQUEST_BUYGOODS(int itemId, MallCurrency currency, int count);
    static RequestBuffer get_MSG_REQUEST_TASKINFO();
    static RequestBuffer get_MSG_REQUEST_TASKGAIN(int questId, QuestClass questClass);
    static RequestBuffer get_MSG_REQUEST_GAINDAILYAWARD(int chestId);
    static RequestBuffer get_MSG_REQUEST_GAMESERVERLIST();
    static RequestBuffer get_MSG_REQUEST_GAINLOTTERY(int drawType);
    // Takes no account id; the builder reads it from the player state.
    static RequestBuffer get_MSG_REQUEST_DELETESERVER();
    static RequestBuffer get_MSG_REQUEST_EXCHANGERES(int mode, int amountPaid);
    static RequestBuffer get_MSG_REQUEST_ONLINEAWARD();
    static RequestBuffer get_MSG_REQUEST_GETONLINEAWARD();
    static RequestBuffer get_MSG_RQUEST_ACCEPTTASK(uint16_t questId);
    // Gives the same request under a second name; each call takes a fresh sequence number.
    static RequestBuffer getMsgTaskInfo() { return get_MSG_REQUEST_TASKINFO(); }
    /// An id alone does not say which item to use.
    static RequestBuffer getRequestUseProps() { return {}; }
};

/// NetCtrl's operations that send them.
struct PlayerRequests {
    static constexpr Queued<PlayerBuilders::get_msg_REQUEST_CREATEROLE> get_msg_REQUEST_CREATEROLE{};
    static constexpr Queued<PlayerBuilders::get_MSG_REQUEST_UPDATEPLAYERNAME> get_MSG_REQUEST_UPDATEPLAYERNAME{};
    static constexpr Queued<PlayerBuilders::get_MSG_REQUEST_PROPSMOVE> get_MSG_REQUEST_PROPSMOVE{};
    // Sends one bound state per call; useItems() is the way to spread a count over both.
    static constexpr Queued<PlayerBuilders::get_MSG_REQUEST_USEPROPS> get_MSG_REQUEST_USEPROPS{};
    static constexpr Queued<PlayerBuilders::get_MSG_REQUEST_ADDPACK> get_MSG_REQUEST_ADDPACK{};
    static constexpr Queued<PlayerBuilders::get_MSG_REQUEST_DELETEPROPS> get_MSG_REQUEST_DELETEPROPS{};
    static constexpr Queued<PlayerBuilders::get_MSG_REQUEST_BUYGOODS> get_MSG_REQUEST_BUYGOODS{};
    static constexpr Queued<PlayerBuilders::get_MSG_REQUEST_TASKINFO> get_MSG_REQUEST_TASKINFO{};
    static constexpr Queued<PlayerBuilders::get_MSG_REQUEST_TASKGAIN> get_MSG_REQUEST_TASKGAIN{};
    static constexpr Queued<PlayerBuilders::get_MSG_REQUEST_GAINDAILYAWARD> get_MSG_REQUEST_GAINDAILYAWARD{};
    static constexpr Queued<PlayerBuilders::get_MSG_REQUEST_GAMESERVERLIST> get_MSG_REQUEST_GAMESERVERLIST{};
    static constexpr Queued<PlayerBuilders::get_MSG_REQUEST_GAINLOTTERY> get_MSG_REQUEST_GAINLOTTERY{};
    static constexpr Queued<PlayerBuilders::get_MSG_REQUEST_DELETESERVER> get_MSG_REQUEST_DELETESERVER{};
    static constexpr Queued<PlayerBuilders::get_MSG_REQUEST_EXCHANGERES> get_MSG_REQUEST_EXCHANGERES{};
    // The parameter stays uint16_t here too, so a larger id is cut before the builder sees it.
    static constexpr Queued<PlayerBuilders::get_MSG_RQUEST_ACCEPTTASK> get_MSG_RQUEST_ACCEPTTASK{};

    /// Uses copies of an item in the bag, the bound ones first.
    static void useItems(int itemId, int count);
};
