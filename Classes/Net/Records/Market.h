#pragma once

#include "Net/Records/Common.h"

/// Any value but Ships means items.
enum class GoodsKind : uint8_t { Ships = 0, Items = 1 };
enum class TradeCurrency : uint8_t { Funds = 0, MallPoints = 1 };

// Rankings

/// By attack power.
struct [[gnu::packed]] MSG_REQUEST_RANKCENT : RequestHead {
    static constexpr uint16_t kId = 1700;
    int32_t page;      ///< -1 to look a player up
    int32_t playerId;  ///< -1 to ask for a page
};
static_assert(sizeof(MSG_REQUEST_RANKCENT) == 20);

/// By ships shot down.
struct [[gnu::packed]] MSG_REQUEST_RANKKILLTOTAL : RequestHead {
    static constexpr uint16_t kId = 1702;
    int32_t page;      ///< -1 to look a player up
    int32_t playerId;  ///< -1 to ask for a page
};
static_assert(sizeof(MSG_REQUEST_RANKKILLTOTAL) == 20);

/// By battlefield.
struct [[gnu::packed]] MSG_REQUEST_RANKFIGHT : RequestHead {
    static constexpr uint16_t kId = 1704;
    int32_t page;
};
static_assert(sizeof(MSG_REQUEST_RANKFIGHT) == 16);

/// By league honour.
struct [[gnu::packed]] MSG_REQUEST_RANKMATCH : RequestHead {
    static constexpr uint16_t kId = 1706;
    int32_t page;      ///< -1 to look a player up
    int32_t playerId;  ///< -1 to ask for a page
};
static_assert(sizeof(MSG_REQUEST_RANKMATCH) == 20);

/// By league level.
struct [[gnu::packed]] MSG_REQUEST_RANKMATCH_BYMATCHLEV : RequestHead {
    static constexpr uint16_t kId = 1708;
    int32_t page;      ///< -1 to look a player up
    int32_t playerId;  ///< -1 to ask for a page
};
static_assert(sizeof(MSG_REQUEST_RANKMATCH_BYMATCHLEV) == 20);

// Trading

/// Metal has been exchanged for He3, or the other way round.
struct [[gnu::packed]] MSG_RESP_EXCHANGERES : MsgHead {
    static constexpr uint16_t kId = 1090;
    int32_t metalChange;
    int32_t he3Change;
};
static_assert(sizeof(MSG_RESP_EXCHANGERES) == 12);

/// One offer.
struct [[gnu::packed]] MSG_RESP_TRADEINFO_TEMP {
    Unread<8> unread0;
    NameText sellerName;
    int32_t sellerId;
    int32_t offerId;
    int32_t goodsId;  ///< an item or a ship design
    int32_t amount;
    int32_t price;  ///< of the whole offer
    int32_t remainingSeconds;
    Unread<4> unread64;
    int16_t hullId;
    GoodsKind kind;
    TradeCurrency currency;
};
static_assert(sizeof(MSG_RESP_TRADEINFO_TEMP) == 72);

/// Puts goods up for sale.
struct [[gnu::packed]] MSG_REQUEST_TRADEGOODS : RequestHead {
    static constexpr uint16_t kId = 1750;
    static constexpr int kHighestPrice = 100'000'000;
    int32_t goodsId;
    int32_t amount;
    int32_t price;
    GoodsKind kind;
    TradeCurrency currency;
    uint8_t optionA, optionB;
};
static_assert(sizeof(MSG_REQUEST_TRADEGOODS) == 28);

struct [[gnu::packed]] MSG_RESP_TRADEGOODS : MsgHead {
    static constexpr uint16_t kId = 1751;
    int32_t result;  ///< 0 for listed
    int32_t goodsId;
    int32_t amount;
    GoodsKind kind;
    Unread<1> unread17;
    TradeCurrency currency;  ///< of the fee
    Unread<1> unread19;
    int32_t fee;
};
static_assert(sizeof(MSG_RESP_TRADEGOODS) == 24);

struct [[gnu::packed]] MSG_REQUEST_MYTRADEINFO : RequestHead {
    static constexpr uint16_t kId = 1752;
};
static_assert(sizeof(MSG_REQUEST_MYTRADEINFO) == 12);

/// The player's own offers.
struct [[gnu::packed]] MSG_RESP_MYTRADEINFO : MsgHead {
    static constexpr uint16_t kId = 1753;
    using Entry = MSG_RESP_TRADEINFO_TEMP;
    int32_t count;
};
static_assert(sizeof(MSG_RESP_MYTRADEINFO) == 8);

/// Withdraws an offer.
struct [[gnu::packed]] MSG_REQUEST_DELETETRADEGOODS : RequestHead {
    static constexpr uint16_t kId = 1754;
    int32_t offerId;
};
static_assert(sizeof(MSG_REQUEST_DELETETRADEGOODS) == 16);

struct [[gnu::packed]] MSG_REQUEST_TRADEINFO : RequestHead {
    static constexpr uint16_t kId = 1756;
    int32_t category;
    int32_t goodsId;  ///< searched for; -1 for none
    int32_t page;
};
static_assert(sizeof(MSG_REQUEST_TRADEINFO) == 24);

/// One page of the market.
struct [[gnu::packed]] MSG_RESP_TRADEINFO : MsgHead {
    static constexpr uint16_t kId = 1757;
    using Entry = MSG_RESP_TRADEINFO_TEMP;
    int32_t total;  ///< over all pages
    int32_t count;
    Unread<4> unread12;
};
static_assert(sizeof(MSG_RESP_TRADEINFO) == 16);

struct [[gnu::packed]] MSG_REQUEST_BUYTRADEGOODS : RequestHead {
    static constexpr uint16_t kId = 1758;
    int32_t sellerId;
    int32_t offerId;
};
static_assert(sizeof(MSG_REQUEST_BUYTRADEGOODS) == 20);

struct [[gnu::packed]] MSG_RESP_BUYTRADEGOODS : MsgHead {
    static constexpr uint16_t kId = 1759;
    int32_t result;  ///< 0 for bought
    Unread<4> unread8;
    int32_t offerId;
    int32_t currency;  ///< a TradeCurrency
    int32_t price;
};
static_assert(sizeof(MSG_RESP_BUYTRADEGOODS) == 24);

// Territory. A field is named by its galaxy id.

/// Asks for the fields around a planet.
struct [[gnu::packed]] MSG_REQUEST_FIELDRESOURCE : RequestHead {
    static constexpr uint16_t kId = 1800;
    int32_t mapBlock;
    int32_t galaxyId;
};
static_assert(sizeof(MSG_REQUEST_FIELDRESOURCE) == 20);

/// Plants a field.
struct [[gnu::packed]] MSG_REQUEST_GROWFIELDRESOURCE : RequestHead {
    static constexpr uint16_t kId = 1802;
    int32_t galaxyId;
    int32_t resourceId;
};
static_assert(sizeof(MSG_REQUEST_GROWFIELDRESOURCE) == 20);

/// Harvests a field.
struct [[gnu::packed]] MSG_REQUEST_GETFIELDRESOURCE : RequestHead {
    static constexpr uint16_t kId = 1804;
    static constexpr int kCentre = -1;
    int32_t galaxyId;
};
static_assert(sizeof(MSG_REQUEST_GETFIELDRESOURCE) == 16);

/// Takes from a friend's field.
struct [[gnu::packed]] MSG_REQUEST_THIEVEFIELDRESOURCE : RequestHead {
    static constexpr uint16_t kId = 1806;
    int32_t ownerId;
    int32_t galaxyId;
};
static_assert(sizeof(MSG_REQUEST_THIEVEFIELDRESOURCE) == 20);

/// Clears a field.
struct [[gnu::packed]] MSG_REQUEST_DELETEFIELDRESOURCE : RequestHead {
    static constexpr uint16_t kId = 1808;
    int32_t galaxyId;
};
static_assert(sizeof(MSG_REQUEST_DELETEFIELDRESOURCE) == 16);

struct [[gnu::packed]] MSG_REQUEST_FIELDRESOURCELOG : RequestHead {
    static constexpr uint16_t kId = 1810;
};
static_assert(sizeof(MSG_REQUEST_FIELDRESOURCELOG) == 12);

/// Helps the centre of a friend's territory.
struct [[gnu::packed]] MSG_REQUEST_HELPFIELDCENTERRESOURCE : RequestHead {
    static constexpr uint16_t kId = 1812;
    int32_t ownerId;
};
static_assert(sizeof(MSG_REQUEST_HELPFIELDCENTERRESOURCE) == 16);

/// Asks what can be done in friends' territories.
struct [[gnu::packed]] MSG_REQUEST_FRIENDFIELDSTATUS : RequestHead {
    static constexpr uint16_t kId = 1814;
    static constexpr size_t kMinSize = 64;
    uint16_t reserved;
    uint16_t count;
    Unaligned<int64_t> entries[6];  ///< player ids
};
static_assert(sizeof(MSG_REQUEST_FRIENDFIELDSTATUS) == 64);

/// One field.
struct [[gnu::packed]] MSG_RESP_FIELDRESOURCE_TEMP {
    int32_t remainingSeconds;
    Unread<4> unread4;
    int32_t galaxyId;  ///< negative where there is no field
    int32_t yield;
    int8_t resourceId;  ///< -1 for none
    int8_t inConflict;
    int8_t timesPicked;
    int8_t openToTaking;
    int32_t conflictGalaxyId;
    NameText conflictText;
};
static_assert(sizeof(MSG_RESP_FIELDRESOURCE_TEMP) == 56);

/// One player's territory.
struct [[gnu::packed]] MSG_RESP_FIELDRESOURCE : MsgHead {
    static constexpr uint16_t kId = 1801;
    Unread<8> unread4;
    int32_t corpsBonus;  ///< in percent, like the others
    Unread<1> unread16;
    int8_t centreIsMature;
    int8_t researchBonus[3], itemBonus[3];  ///< for resources 0 to 3, and 4 to 7; the third is unused
    MSG_RESP_FIELDRESOURCE_TEMP fields[12];
    int32_t centreSeconds;
    Unaligned<int32_t> helperIds[8];  ///< -1 for an empty place
};
static_assert(sizeof(MSG_RESP_FIELDRESOURCE) == 732);

struct [[gnu::packed]] MSG_RESP_GROWFIELDRESOURCE : MsgHead {
    static constexpr uint16_t kId = 1803;
    static constexpr size_t kMinSize = 28;
    int32_t resourceId;
    int32_t result;  ///< 0 for planted; otherwise the field is in conflict
    int32_t remainingSeconds;
    int32_t galaxyId;
    int32_t yield;
    int32_t conflictGalaxyId;
    NameText conflictText;
};
static_assert(sizeof(MSG_RESP_GROWFIELDRESOURCE) == 60);
