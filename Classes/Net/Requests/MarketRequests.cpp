/*
 * Fills one record per ranking, trading or territory request and returns its bytes; nothing is
 * queued here. Except for get_MSG_REQUEST_FIELDRESOURCE(), the builders end in stamp(), which
 * writes the next sequence number and the player's own id into the record. The number is taken
 * while building, so buffers should be queued in the order they were built. Taking it also keeps
 * all of these builders on the main thread.
 */
#include "Net/Requests/MarketRequests.h"

RequestBuffer MarketBuilders::get_MSG_REQUEST_RANKCENT(int page, int playerId) {
    return stamp<MSG_REQUEST_RANKCENT>({.page = page, .playerId = playerId});
}

RequestBuffer MarketBuilders::get_MSG_REQUEST_RANKKILLTOTAL(int page, int playerId) {
    return stamp<MSG_REQUEST_RANKKILLTOTAL>({.page = page, .playerId = playerId});
}

RequestBuffer MarketBuilders::get_MSG_REQUEST_RANKFIGHT(int page) {
    return stamp<MSG_REQUEST_RANKFIGHT>({.page = page});
}

// Takes the same arguments as get_MSG_REQUEST_RANKMATCH_BYMATCHLEV(); only the record type sets
// the two requests apart.
RequestBuffer MarketBuilders::get_MSG_REQUEST_RANKMATCH(int page, int playerId) {
    return stamp<MSG_REQUEST_RANKMATCH>({.page = page, .playerId = playerId});
}

RequestBuffer MarketBuilders::get_MSG_REQUEST_RANKMATCH_BYMATCHLEV(int page, int playerId) {
    return stamp<MSG_REQUEST_RANKMATCH_BYMATCHLEV>({.page = page, .playerId = playerId});
}

RequestBuffer MarketBuilders::get_MSG_REQUEST_TRADEGOODS(int goodsId, int amount, int price, GoodsKind kind,
                                                         TradeCurrency currency, uint8_t optionA, uint8_t optionB) {
    return stamp<MSG_REQUEST_TRADEGOODS>({.goodsId = goodsId,
                                          .amount = amount,
                                          .price = price,
                                          .kind = kind,
                                          .currency = currency,
                                          .optionA = optionA,
                                          .optionB = optionB});
}

RequestBuffer MarketBuilders::get_MSG_REQUEST_MYTRADEINFO() { return stamp<MSG_REQUEST_MYTRADEINFO>(); }

// The offer id is enough here, as the header already carries the player's own id; buying passes
// the seller's id as well.
RequestBuffer MarketBuilders::get_MSG_REQUEST_DELETETRADEGOODS(int offerId) {
    return stamp<MSG_REQUEST_DELETETRADEGOODS>({.offerId = offerId});
}

RequestBuffer MarketBuilders::get_MSG_REQUEST_TRADEINFO(int category, int goodsId, int page) {
    return stamp<MSG_REQUEST_TRADEINFO>({.category = category, .goodsId = goodsId, .page = page});
}

RequestBuffer MarketBuilders::get_MSG_REQUEST_BUYTRADEGOODS(int sellerId, int offerId) {
    return stamp<MSG_REQUEST_BUYTRADEGOODS>({.sellerId = sellerId, .offerId = offerId});
}

RequestBuffer MarketBuilders::get_MSG_REQUEST_FIELDRESOURCE(int requesterId, int mapBlock, int galaxyId) {
    // stamp() would overwrite senderId with the player's own id. The header is filled by hand so
    // that requesterId, whatever the caller chose, is what goes out.
    MSG_REQUEST_FIELDRESOURCE request{.mapBlock = mapBlock, .galaxyId = galaxyId};
    request.sequence = takeSequenceNumber();
    request.senderId = requesterId;
    return toWire(request);
}

RequestBuffer MarketBuilders::get_MSG_REQUEST_GROWFIELDRESOURCE(int galaxyId, int resourceId) {
    return stamp<MSG_REQUEST_GROWFIELDRESOURCE>({.galaxyId = galaxyId, .resourceId = resourceId});
}

RequestBuffer MarketBuilders::get_MSG_REQUEST_GETFIELDRESOURCE(int galaxyId) {
    return stamp<MSG_REQUEST_GETFIELDRESOURCE>({.galaxyId = galaxyId});
}

RequestBuffer MarketBuilders::get_MSG_REQUEST_THIEVEFIELDRESOURCE(int ownerId, int galaxyId) {
    return stamp<MSG_REQUEST_THIEVEFIELDRESOURCE>({.ownerId = ownerId, .galaxyId = galaxyId});
}

RequestBuffer MarketBuilders::get_MSG_REQUEST_DELETEFIELDRESOURCE(int galaxyId) {
    return stamp<MSG_REQUEST_DELETEFIELDRESOURCE>({.galaxyId = galaxyId});
}

RequestBuffer MarketBuilders::get_MSG_REQUEST_FIELDRESOURCELOG() { return stamp<MSG_REQUEST_FIELDRESOURCELOG>(); }

RequestBuffer MarketBuilders::get_MSG_REQUEST_HELPFIELDCENTERRESOURCE(int ownerId) {
    return stamp<MSG_REQUEST_HELPFIELDCENTERRESOURCE>({.ownerId = ownerId});
}

RequestBuffer MarketBuilders::get_MSG_REQUEST_FRIENDFIELDSTATUS(std::span<const int64_t> playerIds) {
    MSG_REQUEST_FRIENDFIELDSTATUS request{};
    // The ids are added in the order given, so 7, 9, 7 makes three calls and the repeat is not
    // filtered out here. An empty list adds nothing, yet the request is still built and takes a
    // sequence number.
    for (const int64_t id : playerIds) appendEntry(request, id);
    // The length is left at its default, the size of the whole record, so it does not shrink with
    // a short list.
    return stamp(request);
}
