/*
 * Lays out the messages that list, move, use, discard, buy, sell and exchange items, together with
 * the stack record they deal in. Requests build on RequestHead, which takes 12 bytes, and replies
 * on MsgHead, which takes 4. The structs are packed and their sizes asserted, so a changed field
 * width stops the build instead of shifting the fields behind it.
 */
#pragma once

#include "Net/Records/Common.h"

/// A stack of one item. Bound copies cannot be traded.
struct [[gnu::packed]] Props {
    int16_t id = 0;
    int16_t unbound = 0;
    int16_t bound = 0;
    // One flag covers both counts, so the bound and unbound copies of a record lie in the same
    // place.
    uint8_t inWarehouse = 0;
    Unread<1> unread7;

    int count(bool ofBound) const { return ofBound ? bound : unbound; }
    // The sum is made in int, so two full counts of 32767 give 65534 without overflow.
    int total() const { return unbound + bound; }
};
static_assert(sizeof(Props) == 8);

/// What the mall takes.
enum class MallCurrency : uint8_t { MallPoints = 0, Vouchers = 1, Badges = 2, Honor = 3 };

// The underlying type fills four bytes in both move messages; a narrower one would break their
// sizes.
enum class MoveDirection : int32_t { ToWarehouse = 0, ToBag = 1 };

/// Every stack of the bag and the warehouse.
struct [[gnu::packed]] MSG_RESP_PROPSINFO : MsgHead {
    static constexpr uint16_t kId = 1054;
    using Entry = Props;
    // The asserted 8 bytes are the head and this count; the Props entries are not included in
    // sizeof.
    int32_t count;
};
static_assert(sizeof(MSG_RESP_PROPSINFO) == 8);

struct [[gnu::packed]] MSG_REQUEST_PROPSMOVE : RequestHead {
    static constexpr uint16_t kId = 1052;
    MoveDirection direction;
    int32_t itemId;
    int32_t count;
    int32_t bound;
};
static_assert(sizeof(MSG_REQUEST_PROPSMOVE) == 28);

struct [[gnu::packed]] MSG_RESP_PROPSMOVE : MsgHead {
    static constexpr uint16_t kId = 1053;
    MoveDirection direction;  ///< any other value means to the bag
    int32_t itemId;
    int32_t count;
    int32_t bound;
};
static_assert(sizeof(MSG_RESP_PROPSMOVE) == 20);

struct [[gnu::packed]] MSG_REQUEST_USEPROPS : RequestHead {
    static constexpr uint16_t kId = 1055;
    int32_t itemId;
    // Here bound comes before count, the reverse of the move request. Both are int32_t, so
    // swapping them would pass the size check unnoticed.
    int32_t bound;
    int32_t count;
};
static_assert(sizeof(MSG_REQUEST_USEPROPS) == 24);

struct [[gnu::packed]] MSG_RESP_USEPROPS : MsgHead {
    static constexpr uint16_t kId = 1056;
    enum class Kind : uint8_t { Other = 0, Pack = 1, Hull = 2, Part = 3 };
    int32_t itemId;
    uint8_t bound;
    uint8_t result;  ///< 0 when it was used
    Kind kind;
    uint8_t grantedBound;
    int32_t he3, funds, metal;
    int32_t grantedCount;
    // Both arrays keep ten places however few are filled, which holds the record at 152 bytes.
    Unaligned<int32_t> grantedIds[10];  ///< a blueprint has its hull or part in the first
    Unaligned<int32_t> grantedCounts[10];
    int32_t homeMoved;
    int32_t homeMapBlock;
    int32_t homeGalaxyId;
    int32_t countUsed;
    int32_t actionPoints;  ///< the new total
    int32_t vouchers, badges, honor;
    int32_t packMallPoints;
    int32_t mallPoints;  ///< whatever the kind
    int32_t chips;
};
static_assert(sizeof(MSG_RESP_USEPROPS) == 152);

/// Enlarges the bag.
struct [[gnu::packed]] MSG_REQUEST_ADDPACK : RequestHead {
    static constexpr uint16_t kId = 1057;
};
static_assert(sizeof(MSG_REQUEST_ADDPACK) == 12);

struct [[gnu::packed]] MSG_RESP_ADDPACK : MsgHead {
    static constexpr uint16_t kId = 1058;
    int32_t bagCapacity;
};
static_assert(sizeof(MSG_RESP_ADDPACK) == 8);

struct [[gnu::packed]] MSG_REQUEST_DELETEPROPS : RequestHead {
    static constexpr uint16_t kId = 1059;
    int32_t itemId;
    int32_t count;
    // A single byte here, unlike the move and use requests: 12 + 4 + 4 + 1 = 21.
    uint8_t bound;
};
static_assert(sizeof(MSG_REQUEST_DELETEPROPS) == 21);

struct [[gnu::packed]] MSG_RESP_DELETEPROPS : MsgHead {
    static constexpr uint16_t kId = 1060;
    int32_t itemId;
    int32_t count;
    uint8_t bound;
};
static_assert(sizeof(MSG_RESP_DELETEPROPS) == 13);

struct [[gnu::packed]] MSG_REQUEST_BUYGOODS : RequestHead {
    static constexpr uint16_t kId = 1062;
    int32_t itemId;
    // Four bytes wide, while the reply carries the currency in one.
    int32_t currency;  ///< a MallCurrency
    int32_t count;
};
static_assert(sizeof(MSG_REQUEST_BUYGOODS) == 24);

struct [[gnu::packed]] MSG_RESP_BUYGOODS : MsgHead {
    static constexpr uint16_t kId = 1063;
    int32_t itemId;
    int32_t totalPrice;
    int32_t count;
    uint8_t bound;
    MallCurrency currency;
};
static_assert(sizeof(MSG_RESP_BUYGOODS) == 18);

struct [[gnu::packed]] MSG_REQUEST_SELLPROPS : RequestHead {
    static constexpr uint16_t kId = 1908;
    int32_t first, second, third, fourth;
};
static_assert(sizeof(MSG_REQUEST_SELLPROPS) == 28);

/// Swaps one resource for the other at the black market.
struct [[gnu::packed]] MSG_REQUEST_EXCHANGERES : RequestHead {
    static constexpr uint16_t kId = 1089;
    static constexpr int kMetalForHe3 = 0, kHe3ForMetal = 1;
    int32_t mode;
    // Only the amount given up is sent; the request has no field for the amount received.
    int32_t amountPaid;
};
static_assert(sizeof(MSG_REQUEST_EXCHANGERES) == 20);
