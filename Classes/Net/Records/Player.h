#pragma once

#include "Net/Records/Common.h"

/// The player's place, standing, capacities and prices.
struct [[gnu::packed]] MSG_ROLE_INFO : MsgHead {
    static constexpr uint16_t kId = 1007;
    static constexpr int kNoCorps = -1;
    int32_t homeMapBlock;
    int32_t homeGalaxyId;
    int32_t corpsId;
    int32_t bagCapacity;
    int32_t warehouseCapacity;
    uint8_t corpsJob;
    int8_t corpsMergingLevel;
    int8_t corpsShopLevel;
    Unread<1> unread27;
    int32_t cardPrice0;
    Unread<4> unread32;
    int32_t cardPrice1;
    int32_t cardPrice2;
    int32_t mergeFee;
    Unread<8> unread48;
    int32_t drawPrice;
    Unread<4> unread60;
    int32_t drawsUsed;
    Unread<4> unread68;
    int32_t corpsMergingBonus;
    int32_t corpsShopBonus;
    NameText name;
    int32_t restrictedAttacksUsed;
    int32_t badges;
    int32_t honor;
    int32_t secondsSinceMidnight;
    int32_t lastStagePassed;
    int16_t year;
    uint8_t month, day;
    int32_t tutorialStep;
    int32_t trackingValue;  ///< only passed on to the platform
    uint8_t portraitId;
    int32_t chips;
    Unaligned<int32_t> chipPrices[5];
};
static_assert(sizeof(MSG_ROLE_INFO) == 169);

/// The player's stocks, level and action points.
struct [[gnu::packed]] MSG_RESP_PLAYERRESOURCE : MsgHead {
    static constexpr uint16_t kId = 1214;
    static constexpr size_t kMinSize = 56;
    uint32_t he3;
    uint32_t metal;
    uint32_t funds;
    uint32_t mallPoints;
    int32_t level;  ///< from 0
    int32_t experience;
    int32_t vouchers;
    int32_t totalHe3, totalMetal, totalFunds;
    int32_t maxActionPoints;
    int32_t actionPoints;
    int32_t cappedItemsBought;
    Unread<16> unread56;
};
static_assert(sizeof(MSG_RESP_PLAYERRESOURCE) == 72);

/// The outcome of a lucky draw: the player's own, or another's that is announced.
struct [[gnu::packed]] MSG_RESP_GAINLOTTERY : MsgHead {
    static constexpr uint16_t kId = 1083;
    enum class Paid : int32_t { Free = 0, MallPoints = 1, Vouchers = 2 };
    enum class Prize : int32_t { Item = 0, Vouchers = 1, Funds = 2, He3 = 3, Metal = 4 };
    int32_t playerId;
    int64_t accountId;
    NameText playerName;
    Paid paid;  ///< any other value means vouchers
    int32_t prizeNumber;
    Prize prize;  ///< any other value means an item
    int32_t itemId;
    int32_t itemCount;
    int32_t vouchers, metal, he3, funds;
    int32_t announced;
    int32_t bound;
};
static_assert(sizeof(MSG_RESP_GAINLOTTERY) == 92);

struct [[gnu::packed]] MSG_REQUEST_GAINLOTTERY : RequestHead {
    static constexpr uint16_t kId = 1082;
    int32_t drawType;
};
static_assert(sizeof(MSG_REQUEST_GAINLOTTERY) == 16);

struct [[gnu::packed]] MSG_RESP_LOTTERYSTATUS : MsgHead {
    static constexpr uint16_t kId = 1084;
    int32_t drawsUsed;
};
static_assert(sizeof(MSG_RESP_LOTTERYSTATUS) == 8);

struct [[gnu::packed]] MSG_REQUEST_CREATEROLE : RequestHead {
    static constexpr uint16_t kId = 1008;
    NameText name;
    int32_t value;
};
static_assert(sizeof(MSG_REQUEST_CREATEROLE) == 48);

struct [[gnu::packed]] MSG_REQUEST_UPDATEPLAYERNAME : RequestHead {
    static constexpr uint16_t kId = 1024;
    NameText name;
};
static_assert(sizeof(MSG_REQUEST_UPDATEPLAYERNAME) == 44);

struct [[gnu::packed]] MSG_RESP_UPDATEPLAYERNAME : MsgHead {
    static constexpr uint16_t kId = 1025;
    int8_t result;  ///< 0 when the name was accepted
    NameText name;
};
static_assert(sizeof(MSG_RESP_UPDATEPLAYERNAME) == 37);

struct [[gnu::packed]] MSG_RESP_MODIFY_NAME_FLAG : MsgHead {
    static constexpr uint16_t kId = 1026;
    int32_t hasChosenName;
};
static_assert(sizeof(MSG_RESP_MODIFY_NAME_FLAG) == 8);

struct [[gnu::packed]] MSG_RESP_MOVEHOME : MsgHead {
    static constexpr uint16_t kId = 1111;
    static constexpr int kPaid = -1;
    Unread<32> unread4;
    int32_t mapBlock;
    int32_t galaxyId;
    int32_t result;  ///< 0 when the home has moved
    int32_t itemId;
    int32_t bound;  ///< kPaid when the item was bought on the spot
};
static_assert(sizeof(MSG_RESP_MOVEHOME) == 56);

/// The timed effects. Those from FundsStar on also change the look of the home star.
enum class enPlayerTimeQueueType : int32_t {
    BuildQueues = 0,
    Truce = 1,
    MetalBoost = 2,
    He3Boost = 3,
    FundsBoost = 4,
    DoubleFunds = 5,
    TruceBarred = 6,
    Prosperity = 7,  ///< more of every resource, and two more lucky draws a day
    FundsStar = 10,
    MetalStar = 11,
    He3Star = 12,
    PlainStar = 13,
    BountyStar = 14,
};

struct [[gnu::packed]] MSG_RESP_TIMEQUEUE_TEMP {
    enPlayerTimeQueueType type;
    int32_t remainingSeconds;
};
static_assert(sizeof(MSG_RESP_TIMEQUEUE_TEMP) == 8);

struct [[gnu::packed]] MSG_RESP_TIMEQUEUE : MsgHead {
    static constexpr uint16_t kId = 1225;
    using Entry = MSG_RESP_TIMEQUEUE_TEMP;
    int32_t count;
};
static_assert(sizeof(MSG_RESP_TIMEQUEUE) == 8);
