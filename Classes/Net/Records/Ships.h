/*
 * Lays out the messages for ship designs, the production queue, recycling and blueprint upgrades.
 * A design is a hull id plus one part id for each placed part, and production and recycling refer
 * to it by its designId. Production orders are then addressed by queue index, and upgrades by
 * blueprint id together with a kind, since hulls and parts share the same records. Several lists
 * are open-ended: the struct is only the fixed start, Entry is the type of the elements behind it,
 * and count is their number. The size checks therefore cover the fixed start alone.
 */
#pragma once

#include "Net/Records/Common.h"

inline constexpr int kNoDesign = -1;
// Sizes the part array of each design layout. One more part would add 2 bytes to each of them,
// which moves whatever follows the array and fails the size checks.
inline constexpr int kMaxDesignParts = 50;

// The numbers and the one-byte width of both enums are part of the wire format, so neither can
// change on this side alone.
enum class BlueprintKind : uint8_t { Hull = 0, Part = 1 };
enum class BlueprintAction : uint8_t { Upgrade = 0, Cancel = 1 };

/// So many ships of one design.
struct [[gnu::packed]] MSG_SHIPTEAM_NUM {
    // An entry left untouched names no design and no ships, which matters in arrays that are only
    // partly filled.
    int32_t designId = kNoDesign;
    int32_t count = 0;
};
static_assert(sizeof(MSG_SHIPTEAM_NUM) == 8);

// Designs

/// A design as the server stores it.
struct [[gnu::packed]] ShipModelInfo {
    NameText name;
    // One byte here, but two in the records that save a design, so the layouts cannot be copied
    // over each other as a block.
    int8_t partCount = 0;
    Unread<1> unread33;
    int16_t hullId = 0;
    // Unaligned elements let the array be viewed in place, since a packed record promises no
    // alignment for a plain int16_t.
    Unaligned<int16_t> partIds[kMaxDesignParts];  ///< one for each placed copy

    // Gives a view into this record rather than a copy, with partCount as its length. It must not
    // outlive the record or the buffer that the record lies in.
    std::span<const Unaligned<int16_t>> parts() const { return firstOf(partIds, partCount); }
};
static_assert(sizeof(ShipModelInfo) == 136);

/// Saves a new design.
struct [[gnu::packed]] MSG_REQUEST_CREATESHIPMODEL : RequestHead {
    static constexpr uint16_t kId = 1300;
    NameText name;
    int16_t hullId;
    int16_t partCount;
    Unaligned<int16_t> partIds[kMaxDesignParts];
};
static_assert(sizeof(MSG_REQUEST_CREATESHIPMODEL) == 148);

// As long as its request, 148 bytes, but laid out differently: the shorter head and the designId
// put name at offset 8 instead of 12, and funds fills the end. Only kId tells the two apart, not
// the length.
struct [[gnu::packed]] MSG_RESP_CREATESHIPMODEL : MsgHead {
    static constexpr uint16_t kId = 1301;
    int32_t designId;
    NameText name;
    int16_t hullId;
    int16_t partCount;
    Unaligned<int16_t> partIds[kMaxDesignParts];
    int32_t funds;  ///< paid for saving it
};
static_assert(sizeof(MSG_RESP_CREATESHIPMODEL) == 148);

/// Asks for the design of a market offer, which MSG_RESP_TRADESHIPMODELINFO brings.
struct [[gnu::packed]] MSG_REQUEST_SHIPMODELINFO : RequestHead {
    static constexpr uint16_t kId = 1302;
    int32_t designId;
};
static_assert(sizeof(MSG_REQUEST_SHIPMODELINFO) == 16);

struct [[gnu::packed]] MSG_RESP_TRADESHIPMODELINFO : MsgHead {
    static constexpr uint16_t kId = 1916;
    Unread<4> unread4;
    int32_t designId;
    // Follows the designId here, whereas in the entries of the design lists it comes before it.
    ShipModelInfo design;
};
static_assert(sizeof(MSG_RESP_TRADESHIPMODELINFO) == 148);

struct [[gnu::packed]] MSG_RESP_SHIPMODELINFO_TEMP {
    ShipModelInfo design;
    int32_t designId;
};
static_assert(sizeof(MSG_RESP_SHIPMODELINFO_TEMP) == 140);

/// The player's designs.
struct [[gnu::packed]] MSG_RESP_SHIPMODELINFO : MsgHead {
    static constexpr uint16_t kId = 1303;
    using Entry = MSG_RESP_SHIPMODELINFO_TEMP;
    // The entries start right behind this field, at offset 6. Two designs make a record of 6 + 2 *
    // 140 = 286 bytes.
    uint16_t count;
};
static_assert(sizeof(MSG_RESP_SHIPMODELINFO) == 6);

/// The designs that the player has deleted, of which ships may still be about.
struct [[gnu::packed]] MSG_RESP_SHIPMODELINFODEL : MsgHead {
    static constexpr uint16_t kId = 1304;
    using Entry = MSG_RESP_SHIPMODELINFO_TEMP;
    // The layout is that of the list of current designs, so kId alone decides which of the two
    // lists an entry belongs to.
    uint16_t count;
};
static_assert(sizeof(MSG_RESP_SHIPMODELINFODEL) == 6);

struct [[gnu::packed]] MSG_REQUEST_DELETESHIPMODEL : RequestHead {
    static constexpr uint16_t kId = 1305;
    int32_t designId;
};
static_assert(sizeof(MSG_REQUEST_DELETESHIPMODEL) == 16);

struct [[gnu::packed]] MSG_REQUEST_ADDSHIPMODELDEL : RequestHead {
    static constexpr uint16_t kId = 1375;
    int32_t value;
};
static_assert(sizeof(MSG_REQUEST_ADDSHIPMODELDEL) == 16);

// Production

/// Orders ships.
struct [[gnu::packed]] MSG_REQUEST_CREATESHIP : RequestHead {
    static constexpr uint16_t kId = 1309;
    int32_t designId;
    int32_t ships;
    int32_t option;  ///< always 0
};
static_assert(sizeof(MSG_REQUEST_CREATESHIP) == 24);

struct [[gnu::packed]] MSG_RESP_CREATESHIP : MsgHead {
    static constexpr uint16_t kId = 1310;
    int32_t designId;
    int32_t seconds;
    int32_t ships;
    int32_t he3, metal, funds;
};
static_assert(sizeof(MSG_RESP_CREATESHIP) == 28);

struct [[gnu::packed]] MSG_REQUEST_CANCELSHIP : RequestHead {
    static constexpr uint16_t kId = 1311;
    // A position in the production queue, not a design id, because several orders may be for the
    // same design.
    int32_t queueIndex;
};
static_assert(sizeof(MSG_REQUEST_CANCELSHIP) == 16);

struct [[gnu::packed]] MSG_RESP_CANCELSHIP : MsgHead {
    static constexpr uint16_t kId = 1312;
    // Success is 1 here, unlike MSG_RESP_SPEEDSHIP, where it is 0. A shared test for zero would
    // misread one of them.
    static constexpr int kCancelled = 1;
    int32_t queueIndex;
    Unread<4> unread8;
    int32_t result;
};
static_assert(sizeof(MSG_RESP_CANCELSHIP) == 16);

struct [[gnu::packed]] MSG_REQUEST_CREATESHIPINFO : RequestHead {
    static constexpr uint16_t kId = 1313;
};
static_assert(sizeof(MSG_REQUEST_CREATESHIPINFO) == 12);

/// One order of the production queue.
struct [[gnu::packed]] MSG_RESP_CREATESHIPINFO_TEMP {
    int32_t designId;
    int32_t remainingSeconds;
    int32_t ships;  ///< still to be built
    int32_t speedUps;
};
static_assert(sizeof(MSG_RESP_CREATESHIPINFO_TEMP) == 16);

/// The production queue.
struct [[gnu::packed]] MSG_RESP_CREATESHIPINFO : MsgHead {
    static constexpr uint16_t kId = 1314;
    using Entry = MSG_RESP_CREATESHIPINFO_TEMP;
    int32_t maxShipsPerOrder;
    Unread<2> unread8;
    // Number of orders behind the fixed 12 bytes; three orders make 12 + 3 * 16 = 60 bytes.
    int16_t count;
};
static_assert(sizeof(MSG_RESP_CREATESHIPINFO) == 12);

/// One ship of an order is finished.
struct [[gnu::packed]] MSG_RESP_SHIPCREATINGCOMPLETE : MsgHead {
    static constexpr uint16_t kId = 1315;
    // Tells which order moved on, but not how many of its ships are left.
    int32_t queueIndex;
};
static_assert(sizeof(MSG_RESP_SHIPCREATINGCOMPLETE) == 8);

/// Recycles ships.
struct [[gnu::packed]] MSG_REQUEST_DESTROYSHIP : RequestHead {
    static constexpr uint16_t kId = 1364;
    int32_t count;
    // The array has its full length within the struct, 12 + 4 + 100 * 8 = 816 bytes, and count
    // says how many entries are meant. The rest keep the defaults of MSG_SHIPTEAM_NUM.
    MSG_SHIPTEAM_NUM entries[100];
};
static_assert(sizeof(MSG_REQUEST_DESTROYSHIP) == 816);

/// What recycling gave back.
struct [[gnu::packed]] MSG_RESP_DESTROYSHIP : MsgHead {
    static constexpr uint16_t kId = 1365;
    int32_t he3, metal, funds;
};
static_assert(sizeof(MSG_RESP_DESTROYSHIP) == 16);

/// Finishes an order at once.
struct [[gnu::packed]] MSG_REQUEST_SPEEDSHIP : RequestHead {
    static constexpr uint16_t kId = 1366;
    int32_t queueIndex;
    Payment payment;
};
static_assert(sizeof(MSG_REQUEST_SPEEDSHIP) == 20);

struct [[gnu::packed]] MSG_RESP_SPEEDSHIP : MsgHead {
    static constexpr uint16_t kId = 1367;
    static constexpr int kDone = 0;
    int32_t result;
    int32_t queueIndex;
    int32_t remainingSeconds;  ///< 0 when the order is finished
};
static_assert(sizeof(MSG_RESP_SPEEDSHIP) == 16);

// Blueprints

/// The learned hulls; the learned parts follow.
struct [[gnu::packed]] MSG_RESP_SHIPBODYINFO : MsgHead {
    static constexpr uint16_t kId = 1308;
    using Entry = Unaligned<int16_t>;
    // The head and the two counts, without a single hull. A record may thus end before or within
    // the hull array, which is why Hull has a default.
    static constexpr size_t kMinSize = 8;
    struct [[gnu::packed]] Hull {
        int16_t id = -1;  ///< stays negative when it did not arrive
    };
    int16_t hullCount;
    // Counts the parts, which are the Entry elements. They start at offset 408 however many hulls
    // are learned, because the hull array has fixed room; ten parts end at 408 + 10 * 2 = 428.
    int16_t count;
    Hull hulls[200];
};
static_assert(sizeof(MSG_RESP_SHIPBODYINFO) == 408);

struct [[gnu::packed]] MSG_REQUEST_SPEEDSHIPBODYUPGRADE : RequestHead {
    static constexpr uint16_t kId = 1344;
    static constexpr int kFinishAtOnce = 4;
    int32_t blueprintId;
    int32_t speedUpKind;
    BlueprintKind kind;
    // A single byte, while the production and research records send a Payment in four, so the
    // value has to be converted here.
    uint8_t payment;  ///< a Payment
};
static_assert(sizeof(MSG_REQUEST_SPEEDSHIPBODYUPGRADE) == 22);

struct [[gnu::packed]] MSG_RESP_SPEEDSHIPBODYUPGRADE : MsgHead {
    static constexpr uint16_t kId = 1345;
    int32_t blueprintId;
    int32_t remainingSeconds;
    Unread<4> unread12;
    int32_t price;
    BlueprintKind kind;
    uint8_t payment;  ///< a Payment; any other value costs nothing
};
static_assert(sizeof(MSG_RESP_SPEEDSHIPBODYUPGRADE) == 22);

struct [[gnu::packed]] MSG_REQUEST_SHIPBODYUPGRADE : RequestHead {
    static constexpr uint16_t kId = 1355;
    int32_t blueprintId;
    BlueprintKind kind;
    BlueprintAction action;
};
static_assert(sizeof(MSG_REQUEST_SHIPBODYUPGRADE) == 18);

/// An upgrade has started, with its cost, or is cancelled, with its refund.
struct [[gnu::packed]] MSG_RESP_SHIPBODYUPGRADE : MsgHead {
    static constexpr uint16_t kId = 1356;
    int32_t blueprintId;
    int32_t seconds;
    BlueprintKind kind;
    BlueprintAction action;  ///< any other value means cancelled
    Unread<2> unread14;
    // The order is funds, metal, he3, the reverse of the production and recycling answers. All
    // three have the same type, so a mix-up would compile and pass the size check.
    int32_t funds, metal, he3;
};
static_assert(sizeof(MSG_RESP_SHIPBODYUPGRADE) == 28);

struct [[gnu::packed]] MSG_REQUEST_SHIPBODYUPGRADEINFO : RequestHead {
    static constexpr uint16_t kId = 1368;
};
static_assert(sizeof(MSG_REQUEST_SHIPBODYUPGRADEINFO) == 12);

struct [[gnu::packed]] MSG_RESP_SHIPBODYUPGRADEINFO_TEMP {
    // These defaults mark the place of an upgrade as empty, which is what hull shows when the
    // record ends before it.
    int32_t blueprintId = -1;
    int32_t remainingSeconds = 0;
};
static_assert(sizeof(MSG_RESP_SHIPBODYUPGRADEINFO_TEMP) == 8);

/// The running upgrades: room for one hull, and then the parts.
struct [[gnu::packed]] MSG_RESP_SHIPBODYUPGRADEINFO : MsgHead {
    static constexpr uint16_t kId = 1369;
    using Entry = MSG_RESP_SHIPBODYUPGRADEINFO_TEMP;
    // Ends just before hull: 4 for the head, 4 for the percentage and 2 for each count.
    static constexpr size_t kMinSize = 12;
    int32_t speedUpPercent;
    int16_t hullCount;
    // Counts only the parts. They start at offset 20, behind the place for the hull, so two
    // running part upgrades make 20 + 2 * 8 = 36 bytes.
    int16_t count;
    Entry hull;
};
static_assert(sizeof(MSG_RESP_SHIPBODYUPGRADEINFO) == 20);

struct [[gnu::packed]] MSG_RESP_SHIPBODYUPGRADECOMPLETE : MsgHead {
    static constexpr uint16_t kId = 1370;
    int32_t blueprintId;  ///< of the level before
    // Needed along with the id to tell whether a hull or a part is finished.
    BlueprintKind kind;
};
static_assert(sizeof(MSG_RESP_SHIPBODYUPGRADECOMPLETE) == 9);

// Flagships, which no screen offers

struct [[gnu::packed]] MSG_REQUEST_UNIONFLAGSHIP : RequestHead {
    static constexpr uint16_t kId = 1376;
    int32_t value;
};
static_assert(sizeof(MSG_REQUEST_UNIONFLAGSHIP) == 16);

// Consists of the head alone, so its arrival is all that it reports.
struct [[gnu::packed]] MSG_RESP_UNIONFLAGSHIP : MsgHead {
    static constexpr uint16_t kId = 1377;
};
static_assert(sizeof(MSG_RESP_UNIONFLAGSHIP) == 4);

struct [[gnu::packed]] MSG_REQUEST_UPGRADEFLAGSHIP : RequestHead {
    static constexpr uint16_t kId = 1378;
    int32_t value;
};
static_assert(sizeof(MSG_REQUEST_UPGRADEFLAGSHIP) == 16);

struct [[gnu::packed]] MSG_RESP_UPGRADEFLAGSHIP : MsgHead {
    static constexpr uint16_t kId = 1379;
};
static_assert(sizeof(MSG_RESP_UPGRADEFLAGSHIP) == 4);
