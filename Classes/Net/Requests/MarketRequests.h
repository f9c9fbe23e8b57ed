/*
 * Pairs each builder with an operation of the same name, so a caller chooses between getting a
 * RequestBuffer back and having it queued at once. An operation is a constexpr Queued object
 * without state: calling it runs the builder, which takes a sequence number, and then hands the
 * result to queueRequest(). Its parameter types are deduced from the builder's signature, so a
 * change to a builder reaches the operation without a second edit. A new request needs a line in
 * both structs.
 */
#pragma once

#include "Net/Records/Market.h"
#include "Net/Requests/Request.h"

/// SendMsg's builders for rankings, trading and territory.
struct MarketBuilders {
    static RequestBuffer get_MSG_REQUEST_RANKCENT(int page, int playerId);
    static RequestBuffer get_MSG_REQUEST_RANKKILLTOTAL(int page, int playerId);
    static RequestBuffer get_MSG_REQUEST_RANKFIGHT(int page);
    static RequestBuffer get_MSG_REQUEST_RANKMATCH(int page, int playerId);
    static RequestBuffer get_MSG_REQUEST_RANKMATCH_BYMATCHLEV(int page, int playerId);
    // The first three values are all ints, so swapping two of them still compiles.
    static RequestBuffer get_MSG_REQUEST_TRADEGOODS(int goodsId, int amount, int price, GoodsKind kind,
                                                    TradeCurrency currency, uint8_t optionA, uint8_t optionB);
    static RequestBuffer get_MSG_REQUEST_MYTRADEINFO();
    static RequestBuffer get_MSG_REQUEST_DELETETRADEGOODS(int offerId);
    static RequestBuffer get_MSG_REQUEST_TRADEINFO(int category, int goodsId, int page);
    static RequestBuffer get_MSG_REQUEST_BUYTRADEGOODS(int sellerId, int offerId);
    // The requesterId goes out as the sender in the message header, where the other builders put
    // the player's own id.
    static RequestBuffer get_MSG_REQUEST_FIELDRESOURCE(int requesterId, int mapBlock, int galaxyId);
    static RequestBuffer get_MSG_REQUEST_GROWFIELDRESOURCE(int galaxyId, int resourceId);
    static RequestBuffer get_MSG_REQUEST_GETFIELDRESOURCE(int galaxyId);
    // The owner comes first here, while get_MSG_REQUEST_GROWFIELDRESOURCE() starts with the
    // galaxy; both are ints, so the compiler does not catch a mix-up.
    static RequestBuffer get_MSG_REQUEST_THIEVEFIELDRESOURCE(int ownerId, int galaxyId);
    static RequestBuffer get_MSG_REQUEST_DELETEFIELDRESOURCE(int galaxyId);
    static RequestBuffer get_MSG_REQUEST_FIELDRESOURCELOG();
    static RequestBuffer get_MSG_REQUEST_HELPFIELDCENTERRESOURCE(int ownerId);
    // The elements must be 64-bit: a list of plain ints does not convert to this span.
    static RequestBuffer get_MSG_REQUEST_FRIENDFIELDSTATUS(std::span<const int64_t> playerIds);
};

/// NetCtrl's operations that send them.
struct MarketRequests {
    static constexpr Queued<MarketBuilders::get_MSG_REQUEST_RANKCENT> get_MSG_REQUEST_RANKCENT{};
    static constexpr Queued<MarketBuilders::get_MSG_REQUEST_RANKKILLTOTAL> get_MSG_REQUEST_RANKKILLTOTAL{};
    static constexpr Queued<MarketBuilders::get_MSG_REQUEST_RANKFIGHT> get_MSG_REQUEST_RANKFIGHT{};
    static constexpr Queued<MarketBuilders::get_MSG_REQUEST_RANKMATCH> get_MSG_REQUEST_RANKMATCH{};
    static constexpr Queued<MarketBuilders::get_MSG_REQUEST_RANKMATCH_BYMATCHLEV>
        get_MSG_REQUEST_RANKMATCH_BYMATCHLEV{};
    static constexpr Queued<MarketBuilders::get_MSG_REQUEST_TRADEGOODS> get_MSG_REQUEST_TRADEGOODS{};
    static constexpr Queued<MarketBuilders::get_MSG_REQUEST_MYTRADEINFO> get_MSG_REQUEST_MYTRADEINFO{};
    static constexpr Queued<MarketBuilders::get_MSG_REQUEST_DELETETRADEGOODS> get_MSG_REQUEST_DELETETRADEGOODS{};
    static constexpr Queued<MarketBuilders::get_MSG_REQUEST_TRADEINFO> get_MSG_REQUEST_TRADEINFO{};
    static constexpr Queued<MarketBuilders::get_MSG_REQUEST_BUYTRADEGOODS> get_MSG_REQUEST_BUYTRADEGOODS{};
    static constexpr Queued<MarketBuilders::get_MSG_REQUEST_FIELDRESOURCE> get_MSG_REQUEST_FIELDRESOURCE{};
    static constexpr Queued<MarketBuilders::get_MSG_REQUEST_GROWFIELDRESOURCE> get_MSG_REQUEST_GROWFIELDRESOURCE{};
    static constexpr Queued<MarketBuilders::get_MSG_REQUEST_GETFIELDRESOURCE> get_MSG_REQUEST_GETFIELDRESOURCE{};
    static constexpr Queued<MarketBuilders::get_MSG_REQUEST_THIEVEFIELDRESOURCE> get_MSG_REQUEST_THIEVEFIELDRESOURCE{};
    static constexpr Queued<MarketBuilders::get_MSG_REQUEST_DELETEFIELDRESOURCE> get_MSG_REQUEST_DELETEFIELDRESOURCE{};
    static constexpr Queued<MarketBuilders::get_MSG_REQUEST_FIELDRESOURCELOG> get_MSG_REQUEST_FIELDRESOURCELOG{};
    static constexpr Queued<MarketBuilders::get_MSG_REQUEST_HELPFIELDCENTERRESOURCE>
        get_MSG_REQUEST_HELPFIELDCENTERRESOURCE{};
    // A vector of int64_t can be passed directly, because the parameter type is fixed by the
    // builder and not deduced at the call. The ids are read before the call returns, so the list
    // need not outlive it.
    static constexpr Queued<MarketBuilders::get_MSG_REQUEST_FRIENDFIELDSTATUS> get_MSG_REQUEST_FRIENDFIELDSTATUS{};
};
