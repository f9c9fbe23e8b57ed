#pragma once

#include "Net/Records/Fleets.h"

// A field named `bound` says which count of a stack is meant: 0 the unbound one, any other the bound.

/// In place of a bound marker: no item was used, and its price in mall points was paid.
inline constexpr int kPaidItsPrice = -1;

inline constexpr int kGemSlots = 12;

/// Other states occur, and mean that the commander is busy.
enum CommanderState : int8_t { kCommanderReady = 0, kCommanderWounded = 1, kCommanderDead = 2 };

/// The kind of a nameless recruit. Higher kinds are the qualities of cards.
inline constexpr int kCommonCommander = 1;

enum class RecruitKind : uint8_t { Free = 0, Instant = 1, CardDraw = 2 };
enum class GemAction : int32_t { Insert = 0, Remove = 1 };

/// In mall points.
constexpr int recruitPrice(RecruitKind kind) {
    return kind == RecruitKind::Instant ? 3 : kind == RecruitKind::CardDraw ? 100 : 0;
}

struct [[gnu::packed]] CommanderAttributes {
    float aim, blench, priority, electron;
};
static_assert(sizeof(CommanderAttributes) == 16);

/// A commander's summary.
struct [[gnu::packed]] MSG_RESP_COMMANDERBASEINFO_TEMP {
    Unread<32> unread0;
    int32_t reference1 = -1;  ///< the commander list shows only those with neither reference
    int32_t reference2 = -1;
    int32_t commanderId;
    int32_t fleetId;  ///< -1 for none
    int32_t state;    ///< a CommanderState
    int16_t skillId = -1;
    int8_t level;
    int8_t kind;
    int8_t cardLevel;  ///< stars less one
};
static_assert(sizeof(MSG_RESP_COMMANDERBASEINFO_TEMP) == 57);

struct [[gnu::packed]] CommanderStateEntry {
    int32_t commanderId;
    int32_t state;
};
static_assert(sizeof(CommanderStateEntry) == 8);

/// Recruits a commander.
struct [[gnu::packed]] MSG_REQUEST_CREATECOMMANDER : RequestHead {
    static constexpr uint16_t kId = 1500;
    RecruitKind kind;
};
static_assert(sizeof(MSG_REQUEST_CREATECOMMANDER) == 13);

struct [[gnu::packed]] MSG_RESP_CREATECOMMANDER : MsgHead {
    static constexpr uint16_t kId = 1501;
    int32_t nextRecruitSeconds;
    MSG_RESP_COMMANDERBASEINFO_TEMP commander;  ///< its id is -1 when nobody was recruited
};
static_assert(sizeof(MSG_RESP_CREATECOMMANDER) == 65);

struct [[gnu::packed]] MSG_REQUEST_UPDATENAMECOMMANDER : RequestHead {
    static constexpr uint16_t kId = 1502;
    int32_t commanderId;
    NameText name;
};
static_assert(sizeof(MSG_REQUEST_UPDATENAMECOMMANDER) == 48);

struct [[gnu::packed]] MSG_RESP_UPDATENAMECOMMANDER : MsgHead {
    static constexpr uint16_t kId = 1503;
};
static_assert(sizeof(MSG_RESP_UPDATENAMECOMMANDER) == 4);

/// Dismisses a commander.
struct [[gnu::packed]] MSG_REQUEST_DELETECOMMANDER : RequestHead {
    static constexpr uint16_t kId = 1504;
    int32_t commanderId;
};
static_assert(sizeof(MSG_REQUEST_DELETECOMMANDER) == 16);

struct [[gnu::packed]] MSG_RESP_DELETECOMMANDER : MsgHead {
    static constexpr uint16_t kId = 1505;
    int32_t commanderId;
};
static_assert(sizeof(MSG_RESP_DELETECOMMANDER) == 8);

struct [[gnu::packed]] MSG_REQUEST_COMMANDERINFO : RequestHead {
    static constexpr uint16_t kId = 1506;
    int32_t commanderId;
    int32_t option;
};
static_assert(sizeof(MSG_REQUEST_COMMANDERINFO) == 20);

/// One commander's details, and the states of all.
struct [[gnu::packed]] MSG_RESP_COMMANDERINFO : MsgHead {
    static constexpr uint16_t kId = 1507;
    static constexpr size_t kMinSize = 636;
    int32_t commanderId = -1;
    int32_t fleetId;         ///< -1 for none
    int32_t woundedSeconds;  ///< counted from the arrival of this record
    int32_t experience;
    CommanderAttributes attributes;
    int16_t skillId;
    int16_t cardLevel;
    int8_t level;
    int8_t kind;   ///< a common commander cannot be turned into a card
    int8_t state;  ///< a CommanderState
    Unread<9> unread43;
    TeamModel formation;
    Unread<3> unread124;
    int8_t stateCount;
    CommanderStateEntry states[60];
    Unaligned<int16_t> gems[kGemSlots];  ///< item ids, -1 for an empty slot
    int32_t openGemSlots;
    Unread<4> growth;  ///< kept, and renewed by a level reset
    Unread<62> unread640;
};
static_assert(sizeof(MSG_RESP_COMMANDERINFO) == 702);

/// Revives a dead commander.
struct [[gnu::packed]] MSG_REQUEST_RELIVECOMMANDER : RequestHead {
    static constexpr uint16_t kId = 1508;
    int32_t commanderId;
};
static_assert(sizeof(MSG_REQUEST_RELIVECOMMANDER) == 16);

struct [[gnu::packed]] MSG_RESP_RELIVECOMMANDER : MsgHead {
    static constexpr uint16_t kId = 1509;
    int32_t commanderId;
    int32_t itemId;
    int32_t bound;  ///< or kPaidItsPrice
};
static_assert(sizeof(MSG_RESP_RELIVECOMMANDER) == 16);

/// Heals a wounded commander.
struct [[gnu::packed]] MSG_REQUEST_RESUMECOMMANDER : RequestHead {
    static constexpr uint16_t kId = 1510;
    int32_t commanderId;
};
static_assert(sizeof(MSG_REQUEST_RESUMECOMMANDER) == 16);

struct [[gnu::packed]] MSG_RESP_RESUMECOMMANDER : MsgHead {
    static constexpr uint16_t kId = 1511;
    int32_t commanderId;
    int32_t itemId;
    int32_t bound;  ///< or kPaidItsPrice
};
static_assert(sizeof(MSG_RESP_RESUMECOMMANDER) == 16);

/// Resets a commander's level.
struct [[gnu::packed]] MSG_REQUEST_CLEARCOMMANDERPERCENT : RequestHead {
    static constexpr uint16_t kId = 1512;
    int32_t commanderId;
};
static_assert(sizeof(MSG_REQUEST_CLEARCOMMANDERPERCENT) == 16);

struct [[gnu::packed]] MSG_RESP_CLEARCOMMANDERPERCENT : MsgHead {
    static constexpr uint16_t kId = 1513;
    static constexpr int kResetItem = 924;
    int32_t commanderId;
    int32_t level;
    int32_t experience;
    CommanderAttributes attributes;
    int32_t bound;  ///< of the reset item, or kPaidItsPrice
    Unread<4> growth;
};
static_assert(sizeof(MSG_RESP_CLEARCOMMANDERPERCENT) == 40);

/// The summaries of all commanders.
struct [[gnu::packed]] MSG_RESP_COMMANDERBASEINFO : MsgHead {
    static constexpr uint16_t kId = 1514;
    using Entry = MSG_RESP_COMMANDERBASEINFO_TEMP;
    int32_t count;
    int32_t nextRecruitSeconds;
    Unread<4> unread12;
};
static_assert(sizeof(MSG_RESP_COMMANDERBASEINFO) == 16);

struct [[gnu::packed]] MSG_REQUEST_COMMANDERINFOARRANGE : RequestHead {
    static constexpr uint16_t kId = 1515;
};
static_assert(sizeof(MSG_REQUEST_COMMANDERINFOARRANGE) == 12);

struct [[gnu::packed]] MSG_RESP_COMMANDERINFOARRANGE : MsgHead {
    static constexpr uint16_t kId = 1516;
};
static_assert(sizeof(MSG_RESP_COMMANDERINFOARRANGE) == 4);

/// Replaces the ships of a commander's fleet.
struct [[gnu::packed]] MSG_REQUEST_COMMANDEREDITSHIPTEAM : RequestHead {
    static constexpr uint16_t kId = 1517;
    int32_t fleetId;
    TeamModel formation;
    uint8_t attackTarget;
    uint8_t attackRange;
    uint8_t option;
};
static_assert(sizeof(MSG_REQUEST_COMMANDEREDITSHIPTEAM) == 91);

/// Some player has drawn a card.
struct [[gnu::packed]] MSG_RESP_COMMANDERCARD : MsgHead {
    static constexpr uint16_t kId = 1519;
    int32_t cardId;
    uint64_t accountId;
    int32_t cardLevel;
    NameText playerName;
    int32_t secondCardId, thirdCardId;  ///< the cards that were not drawn
    Unread<4> unread60;
    int32_t playerId;
};
static_assert(sizeof(MSG_RESP_COMMANDERCARD) == 68);

/// Buys one of the cards that were not drawn.
struct [[gnu::packed]] MSG_REQUEST_GETSECONDCOMMANDERCARD : RequestHead {
    static constexpr uint16_t kId = 1520;
    int32_t cardId;
};
static_assert(sizeof(MSG_REQUEST_GETSECONDCOMMANDERCARD) == 16);

/// Merges cards.
struct [[gnu::packed]] MSG_REQUEST_UNIONCOMMANDERCARD : RequestHead {
    static constexpr uint16_t kId = 1522;
    int32_t mainCardId, secondCardId, thirdCardId;
    int32_t chipId;  ///< -1 for none
    int32_t chipBound;
};
static_assert(sizeof(MSG_REQUEST_UNIONCOMMANDERCARD) == 32);

struct [[gnu::packed]] MSG_RESP_UNIONCOMMANDERCARD : MsgHead {
    static constexpr uint16_t kId = 1523;
    int32_t newCardId;  ///< -1 when the merge failed
    int32_t mainCardId, secondCardId;
    int32_t thirdCardId;  ///< -1 for none
    int32_t chipId;
    int32_t chipBound;
};
static_assert(sizeof(MSG_RESP_UNIONCOMMANDERCARD) == 28);

/// Turns a commander back into a card.
struct [[gnu::packed]] MSG_REQUEST_COMMANDERCHANGECARD : RequestHead {
    static constexpr uint16_t kId = 1524;
    int32_t commanderId;
};
static_assert(sizeof(MSG_REQUEST_COMMANDERCHANGECARD) == 16);

struct [[gnu::packed]] MSG_RESP_COMMANDERCHANGECARD : MsgHead {
    static constexpr uint16_t kId = 1525;
    int32_t commanderId;
    int32_t cardId;
    int32_t cardBound;
    int32_t itemId;
    int32_t itemBound;  ///< or kPaidItsPrice
};
static_assert(sizeof(MSG_RESP_COMMANDERCHANGECARD) == 24);

/// Some player has merged cards.
struct [[gnu::packed]] MSG_RESP_UNIONCOMMANDERCARDBRO : MsgHead {
    static constexpr uint16_t kId = 1526;
    int32_t playerId;
    uint64_t accountId;
    NameText playerName;
    int32_t cardId;
    int32_t cardLevel;
    int32_t announced;
};
static_assert(sizeof(MSG_RESP_UNIONCOMMANDERCARDBRO) == 60);

struct [[gnu::packed]] MSG_RESP_REFRESHCOMMANDERBASEINFO_TEMP {
    int32_t commanderId;
    int32_t experience;
    int16_t aim, blench, priority, electron;
    int16_t skillId;
    int8_t level;
    Unread<1> unread19;
};
static_assert(sizeof(MSG_RESP_REFRESHCOMMANDERBASEINFO_TEMP) == 20);

/// Commanders who have gained experience.
struct [[gnu::packed]] MSG_RESP_REFRESHCOMMANDERBASEINFO : MsgHead {
    static constexpr uint16_t kId = 1527;
    using Entry = MSG_RESP_REFRESHCOMMANDERBASEINFO_TEMP;
    int32_t count;
};
static_assert(sizeof(MSG_RESP_REFRESHCOMMANDERBASEINFO) == 8);

/// Puts a gem into a slot or takes it out.
struct [[gnu::packed]] MSG_REQUEST_COMMANDERINSERTSTONE : RequestHead {
    static constexpr uint16_t kId = 1528;
    GemAction action;
    int32_t commanderId;
    int32_t slot;
    int32_t gemId;
    int32_t bound;
};
static_assert(sizeof(MSG_REQUEST_COMMANDERINSERTSTONE) == 32);

struct [[gnu::packed]] MSG_RESP_COMMANDERINSERTSTONE : MsgHead {
    static constexpr uint16_t kId = 1529;
    GemAction action;
    int32_t commanderId;
    int32_t slot;
    int32_t gemId;
    int32_t bound;
};
static_assert(sizeof(MSG_RESP_COMMANDERINSERTSTONE) == 24);

/// Merges gems.
struct [[gnu::packed]] MSG_REQUEST_COMMANDERUNIONSTONE : RequestHead {
    static constexpr uint16_t kId = 1530;
    int32_t gemId;
    int32_t bound;
    int32_t merges;
};
static_assert(sizeof(MSG_REQUEST_COMMANDERUNIONSTONE) == 24);

struct [[gnu::packed]] MSG_RESP_COMMANDERUNIONSTONE : MsgHead {
    static constexpr uint16_t kId = 1531;
    int32_t newGemId;
    int32_t bound;
    int32_t announced;
    int32_t playerId;
    NameText playerName;
    int32_t merges;
};
static_assert(sizeof(MSG_RESP_COMMANDERUNIONSTONE) == 56);

struct [[gnu::packed]] MSG_REQUEST_COMMANDERSTONEINFO : RequestHead {
    static constexpr uint16_t kId = 1532;
    int32_t commanderId;
    int32_t ownerId;
};
static_assert(sizeof(MSG_REQUEST_COMMANDERSTONEINFO) == 20);

/// A commander's attributes, and what gems add to them.
struct [[gnu::packed]] MSG_RESP_COMMANDERSTONEINFO : MsgHead {
    static constexpr uint16_t kId = 1533;
    Unread<32> unread4;
    char giftGrades[8];  ///< each S, A, B, C or D
    Unread<12> unread44;
    int32_t cardLevel;
    CommanderAttributes attributes;
    int32_t aimBonus, blenchBonus, electronBonus, priorityBonus;
    Unaligned<int32_t> gemPercentages[8];  ///< in tenths
    uint8_t growth[4];                     ///< of each attribute, in tenths
};
static_assert(sizeof(MSG_RESP_COMMANDERSTONEINFO) == 128);

struct [[gnu::packed]] MSG_RESP_COMMANDERCARDBRO : MsgHead {
    static constexpr uint16_t kId = 1534;
};
static_assert(sizeof(MSG_RESP_COMMANDERCARDBRO) == 4);

/// Merges two cards and a scroll into a card with two skills.
struct [[gnu::packed]] MSG_REQUEST_UNIONDOUBLESKILLCARD : RequestHead {
    static constexpr uint16_t kId = 1535;
    int32_t firstCardId, secondCardId;
    int32_t scrollId;
    int32_t scrollBound;
    int32_t chipId;  ///< -1 for none
    int32_t chipBound;
};
static_assert(sizeof(MSG_REQUEST_UNIONDOUBLESKILLCARD) == 36);

struct [[gnu::packed]] MSG_RESP_UNIONDOUBLESKILLCARD : MsgHead {
    static constexpr uint16_t kId = 1536;
    int32_t newCardId;  ///< -1 when the merge failed
    int32_t firstCardId, secondCardId;
    int32_t scrollId;
    int32_t scrollBound;
    int32_t chipId;  ///< -1 for none
    int32_t chipBound;
};
static_assert(sizeof(MSG_RESP_UNIONDOUBLESKILLCARD) == 32);

struct [[gnu::packed]] MSG_REQUEST_UNBINDCOMMANDERCARD : RequestHead {
    static constexpr uint16_t kId = 1537;
    static constexpr int kPrice = 100;  ///< in mall points
    int32_t cardId;
};
static_assert(sizeof(MSG_REQUEST_UNBINDCOMMANDERCARD) == 16);

struct [[gnu::packed]] MSG_RESP_UNBINDCOMMANDERCARD : MsgHead {
    static constexpr uint16_t kId = 1538;
    int32_t cardId;
};
static_assert(sizeof(MSG_RESP_UNBINDCOMMANDERCARD) == 8);

struct [[gnu::packed]] MSG_REQUEST_COMMANDERINSERTCMOS : RequestHead {
    static constexpr uint16_t kId = 1539;
    Unaligned<int32_t> values[4];
};
static_assert(sizeof(MSG_REQUEST_COMMANDERINSERTCMOS) == 28);

struct [[gnu::packed]] MSG_RESP_COMMANDERINSERTCMOS : MsgHead {
    static constexpr uint16_t kId = 1540;
};
static_assert(sizeof(MSG_RESP_COMMANDERINSERTCMOS) == 4);

struct [[gnu::packed]] MSG_REQUEST_COMMANDERPROPERTYSTONE : RequestHead {
    static constexpr uint16_t kId = 1541;
    Unaligned<int32_t> values[6];
};
static_assert(sizeof(MSG_REQUEST_COMMANDERPROPERTYSTONE) == 36);

/// Three gems have been changed into another.
struct [[gnu::packed]] MSG_RESP_COMMANDERPROPERTYSTONE : MsgHead {
    static constexpr uint16_t kId = 1542;
    static constexpr int kFee = 10000;  ///< in funds
    Unread<4> unread4;
    int32_t bound;  ///< of all four
    int32_t newItemId;
    Unaligned<int32_t> consumedIds[3];
    Unread<4> unread28;
    int32_t playerId;
};
static_assert(sizeof(MSG_RESP_COMMANDERPROPERTYSTONE) == 36);

/// Levels a commander up by consuming others.
struct [[gnu::packed]] MSG_REQUEST_COMMANDERUPGRADE : RequestHead {
    static constexpr uint16_t kId = 1543;
    static constexpr size_t kMinSize = 37;
    int32_t commanderId;
    uint8_t count;
    Unaligned<int32_t> entries[5];
};
static_assert(sizeof(MSG_REQUEST_COMMANDERUPGRADE) == 37);

/// Its entries are the commanders consumed.
struct [[gnu::packed]] MSG_RESP_COMMANDERUPGRADE : MsgHead {
    static constexpr uint16_t kId = 1544;
    using Entry = int32_t;
    int32_t result;  ///< 0 for success
    int32_t commanderId;
    int32_t experienceGained;
    uint8_t count;
};
static_assert(sizeof(MSG_RESP_COMMANDERUPGRADE) == 17);

/// Buys a card with chips.
struct [[gnu::packed]] MSG_REQUEST_EXCHANGE_COMMANDERCARD : RequestHead {
    static constexpr uint16_t kId = 1545;
    int32_t position;
};
static_assert(sizeof(MSG_REQUEST_EXCHANGE_COMMANDERCARD) == 16);

struct [[gnu::packed]] MSG_RESP_EXCHANGE_COMMANDERCARD : MsgHead {
    static constexpr uint16_t kId = 1546;
    int32_t result;  ///< 0 for success
    int32_t cardId;
    int32_t chipsSpent;
};
static_assert(sizeof(MSG_RESP_EXCHANGE_COMMANDERCARD) == 16);

struct [[gnu::packed]] MSG_REQUEST_EXTRACT_COMMANDERCARD : RequestHead {
    static constexpr uint16_t kId = 1547;
};
static_assert(sizeof(MSG_REQUEST_EXTRACT_COMMANDERCARD) == 12);
