#pragma once

#include "Net/Record.h"

// Chat

enum class ChatChannel : int16_t { Unset = -1, World = 0, Galaxy = 1, Corps = 2, Whisper = 3, Team = 4, System = 5 };

/// What a chat line is. From 1000 up, the client makes the lines itself out of the game's events.
enum class ChatKind : int16_t {
    Plain = 0,
    ItemLink = 1,
    CardLink = 2,
    LotteryWin = 1000,
    FightBegun = 1001,
    MatchNotice = 1002,
    GemsMerged = 1003,
    CorpsFounded = 1004,
    CorpsOperation = 1005,
    CorpsEvent = 1006,
    CorpsUpgraded = 1007,
    FleetJump = 1008,
};

/// A chat line, as it is sent and as it is received. On a system line the numbers mean what its kind needs.
struct [[gnu::packed]] MSG_CHAT_MESSAGE : MsgHead {
    static constexpr uint16_t kId = 1600;
    uint32_t sequence = 0;
    int64_t senderAccountId = 0;
    int64_t addresseeAccountId = 0;
    int32_t senderId = 0;
    int32_t addresseeId = 0;
    ChatChannel channel = ChatChannel::Unset;
    ChatKind kind = ChatKind::Plain;
    int32_t itemId = -1;
    FixedText<64> senderName{};
    FixedText<64> addresseeName{};
    FixedText<256> text{};

    /// Takes another line's fields, and ends each text within its own. The header is always that of a
    /// whole record, as a line that the store made itself has none.
    void copy(const MSG_CHAT_MESSAGE& other) {
        *this = other;
        msgLength = sizeof(MSG_CHAT_MESSAGE);
        msgId = kId;
        senderName = other.senderName.view();
        addresseeName = other.addresseeName.view();
        text = other.text.view();
    }
};
static_assert(sizeof(MSG_CHAT_MESSAGE) == 424);

struct [[gnu::packed]] MSG_RESP_CHATRESULT : MsgHead {
    static constexpr uint16_t kId = 1627;
    static constexpr int kRefused = 1;
    int32_t result;
};
static_assert(sizeof(MSG_RESP_CHATRESULT) == 8);

struct [[gnu::packed]] MSG_RESP_MATCHNOTICE : MsgHead {
    static constexpr uint16_t kId = 1454;
};
static_assert(sizeof(MSG_RESP_MATCHNOTICE) == 4);

struct [[gnu::packed]] MSG_RESP_CREATECONSORTIANOTICE : MsgHead {
    static constexpr uint16_t kId = 1657;
    static constexpr size_t kMinSize = 8;
    int32_t corpsId;  ///< negative in a notice that is passed over
    FixedText<64> name;
};
static_assert(sizeof(MSG_RESP_CREATECONSORTIANOTICE) == 72);

struct [[gnu::packed]] MSG_RESP_CONSORTIAEVENTBROADCAST : MsgHead {
    static constexpr uint16_t kId = 1658;
    int32_t eventType;
    int32_t playerId;
    NameText playerName;
    int32_t value;
};
static_assert(sizeof(MSG_RESP_CONSORTIAEVENTBROADCAST) == 48);

// Friends

inline constexpr int kFriendsPerPage = 5;
inline constexpr int kMaxFriends = 100;

/// Whom a page of the friend list is for. `Changed` is the server's own word that the list is out of date.
enum class FriendListKind : uint8_t { Friends = 0, Recipients = 1, Territory = 2, Changed = 10 };

enum class FriendAnswer : int32_t { Accept = 0, Refuse = 1 };

struct [[gnu::packed]] MSG_REQUEST_ADDFRIEND : RequestHead {
    static constexpr uint16_t kId = 1601;
    int32_t playerId;
};
static_assert(sizeof(MSG_REQUEST_ADDFRIEND) == 16);

struct [[gnu::packed]] MSG_RESP_ADDFRIEND : MsgHead {
    static constexpr uint16_t kId = 1602;
    enum class Result : int32_t { Asked = 0, Unknown = 1, Unavailable = 2, AlreadyFriends = 3 };
    Result result;
};
static_assert(sizeof(MSG_RESP_ADDFRIEND) == 8);

struct [[gnu::packed]] MSG_REQUEST_DELFRIEND : RequestHead {
    static constexpr uint16_t kId = 1603;
    int32_t playerId;
};
static_assert(sizeof(MSG_REQUEST_DELFRIEND) == 16);

struct [[gnu::packed]] MSG_REQUEST_FRIENDLIST : RequestHead {
    static constexpr uint16_t kId = 1605;
    int32_t page;
    int32_t kind;  ///< a FriendListKind
    int32_t spare;
};
static_assert(sizeof(MSG_REQUEST_FRIENDLIST) == 24);

struct [[gnu::packed]] FriendChatUserInfo {
    NameText name;
    int64_t accountId;
    int32_t playerId;
    uint8_t online;
    int8_t spare;
    uint8_t portraitId;
    Unread<1> unread47;
    int32_t mapBlock;
    int32_t galaxyId;
    uint8_t canHelp, canTake;  ///< in the friend's territory
};
static_assert(sizeof(FriendChatUserInfo) == 58);

struct [[gnu::packed]] MSG_RESP_FRIENDLIST : MsgHead {
    static constexpr uint16_t kId = 1606;
    int8_t count;
    FriendListKind kind;
    int32_t page;
    int16_t total;
    FriendChatUserInfo entries[9];
};
static_assert(sizeof(MSG_RESP_FRIENDLIST) == 534);

struct [[gnu::packed]] MSG_REQUEST_FRIENDINFO : RequestHead {
    static constexpr uint16_t kId = 1615;
    int32_t playerId;
    int64_t accountId;
};
static_assert(sizeof(MSG_REQUEST_FRIENDINFO) == 24);

struct [[gnu::packed]] MSG_RESP_FRIENDINFO : MsgHead {
    static constexpr uint16_t kId = 1616;
    int32_t playerId;
    Unread<24> unread8;
    int32_t fighting;
    Unread<4> unread36;
};
static_assert(sizeof(MSG_RESP_FRIENDINFO) == 40);

struct [[gnu::packed]] MSG_REQUEST_FRIENDLEVEL : RequestHead {
    static constexpr uint16_t kId = 1617;
    int32_t count;
    Unaligned<int64_t> entries[kMaxFriends];
};
static_assert(sizeof(MSG_REQUEST_FRIENDLEVEL) == 816);

struct [[gnu::packed]] MSG_RESP_FRIENDLEVEL : MsgHead {
    static constexpr uint16_t kId = 1618;
    static constexpr size_t kMinSize = 4;
    Unread<904> unread4;
};
static_assert(sizeof(MSG_RESP_FRIENDLEVEL) == 908);

/// Another player asks to be the player's friend.
struct [[gnu::packed]] MSG_RESP_ADDFRIENDAUTH : MsgHead {
    static constexpr uint16_t kId = 1619;
    static constexpr size_t kMinSize = 16;
    int32_t playerId;
    Unread<8> unread8;
    NameText name;
};
static_assert(sizeof(MSG_RESP_ADDFRIENDAUTH) == 48);

struct [[gnu::packed]] MSG_REQUEST_FRIENDPASSAUTH : RequestHead {
    static constexpr uint16_t kId = 1620;
    int32_t playerId;
    FriendAnswer answer;
};
static_assert(sizeof(MSG_REQUEST_FRIENDPASSAUTH) == 20);

/// A friendship has begun.
struct [[gnu::packed]] MSG_RESP_FRIENDPASSAUTH : MsgHead {
    static constexpr uint16_t kId = 1621;
    static constexpr size_t kMinSize = 16;
    Unread<12> unread4;
    NameText name;
};
static_assert(sizeof(MSG_RESP_FRIENDPASSAUTH) == 48);

// Mail

inline constexpr int kMailsPerPage = 9;

/// Any other value is a plain mail. `Any` is only ever asked for.
enum class MailKind : uint8_t {
    Plain = 0,
    Report = 1,
    Items = 2,
    Ships = 3,
    Resources = 4,
    OtherReport = 6,
    Any = 255
};

constexpr bool isBattleReport(MailKind kind) { return kind == MailKind::Report || kind == MailKind::OtherReport; }

/// The key that stands for all attachments of a mail.
inline constexpr int kAllAttachments = -1;

/// One attachment.
struct [[gnu::packed]] MSG_RESP_READEMAIL_TEMP {
    int32_t id;  ///< an item, a ship design or a Resource, by the mail's kind
    int32_t count;
    int16_t boundCount;
    int16_t key;  ///< names it in a request to collect; for ships, also the hull that is pictured
};
static_assert(sizeof(MSG_RESP_READEMAIL_TEMP) == 12);

/// One mail or battle report of the list.
struct [[gnu::packed]] MSG_RESP_EMAILINFO_TEMP {
    NameText title;  ///< empty in a system mail, whose texts come from its module
    NameText sender;
    int64_t sentAt;
    int64_t outcome;
    int32_t parameter;
    int32_t id;
    int32_t galaxyId;
    MailKind kind;
    int8_t readFlag;
    uint8_t spare;
    int8_t module;
    int32_t attachmentCount;
    MSG_RESP_READEMAIL_TEMP attachments[3];  ///< the first few

    bool isRead() const { return readFlag == 1; }
};
static_assert(sizeof(MSG_RESP_EMAILINFO_TEMP) == 136);

struct [[gnu::packed]] MSG_REQUEST_SENDEMAIL : RequestHead {
    static constexpr uint16_t kId = 1607;
    int32_t playerId;
    NameText title;
    FixedText<512> text;
};
static_assert(sizeof(MSG_REQUEST_SENDEMAIL) == 560);

struct [[gnu::packed]] MSG_REQUEST_EMAILINFO : RequestHead {
    static constexpr uint16_t kId = 1608;
    static constexpr uint8_t kNoFilter = 255;
    int32_t page;
    MailKind kind;
    uint8_t filter;
};
static_assert(sizeof(MSG_REQUEST_EMAILINFO) == 18);

struct [[gnu::packed]] MSG_RESP_EMAILINFO : MsgHead {
    static constexpr uint16_t kId = 1609;
    static constexpr int kValid = -1;
    int16_t count;
    int16_t total;
    int32_t status;
    MSG_RESP_EMAILINFO_TEMP entries[kMailsPerPage];
};
static_assert(sizeof(MSG_RESP_EMAILINFO) == 12 + 136 * 9);

struct [[gnu::packed]] MSG_REQUEST_DELETEEMAIL : RequestHead {
    static constexpr uint16_t kId = 1610;
    int32_t mailId;
};
static_assert(sizeof(MSG_REQUEST_DELETEEMAIL) == 16);

struct [[gnu::packed]] MSG_REQUEST_READEMAIL : RequestHead {
    static constexpr uint16_t kId = 1611;
    int32_t mailId;
    int32_t withReport;
};
static_assert(sizeof(MSG_REQUEST_READEMAIL) == 20);

struct [[gnu::packed]] MSG_RESP_READEMAIL : MsgHead {
    static constexpr uint16_t kId = 1612;
    int32_t mailId;
    int32_t count;
    FixedText<512> text;
    MSG_RESP_READEMAIL_TEMP entries[100];
};
static_assert(sizeof(MSG_RESP_READEMAIL) == 524 + 12 * 100);

struct [[gnu::packed]] MSG_REQUEST_EMAILGOODS : RequestHead {
    static constexpr uint16_t kId = 1613;
    int32_t mailId;
    int32_t key;
};
static_assert(sizeof(MSG_REQUEST_EMAILGOODS) == 20);

struct [[gnu::packed]] MSG_RESP_EMAILGOODS : MsgHead {
    static constexpr uint16_t kId = 1614;
    int32_t mailId;
    int32_t key;
};
static_assert(sizeof(MSG_RESP_EMAILGOODS) == 12);

struct [[gnu::packed]] MSG_RESP_NEWEMAILNOTICE : MsgHead {
    static constexpr uint16_t kId = 1622;
};
static_assert(sizeof(MSG_RESP_NEWEMAILNOTICE) == 4);

struct [[gnu::packed]] MSG_REQUEST_SENDEMAILBYNAME : RequestHead {
    static constexpr uint16_t kId = 1911;
    NameText recipient;
    NameText title;
    FixedText<512> text;
};
static_assert(sizeof(MSG_REQUEST_SENDEMAILBYNAME) == 588);

struct [[gnu::packed]] MSG_RESP_SENDEMAILRESULT : MsgHead {
    static constexpr uint16_t kId = 1926;
    enum class Result : int32_t { Sent = 0, Refused = 1, Failed = 2, Undelivered = 3 };
    Result result;
};
static_assert(sizeof(MSG_RESP_SENDEMAILRESULT) == 8);

// Profiles

/// Asks for a profile by one of its keys. The others are -1, or empty.
struct [[gnu::packed]] MSG_REQUEST_USERINFO : RequestHead {
    static constexpr uint16_t kId = 1623;
    int32_t playerId;
    int32_t galaxyId;
    int32_t spare;
    int64_t accountId;
    NameText name;
};
static_assert(sizeof(MSG_REQUEST_USERINFO) == 64);

struct [[gnu::packed]] MSG_RESP_USERINFO : MsgHead {
    static constexpr uint16_t kId = 1624;
    enum class Kind : int8_t { Player = 0, Instance = 1, Boss = 2 };
    int32_t playerId;   ///< -1 when the galaxy has no player
    int64_t accountId;  ///< negative when there is no such player
    NameText name;
    NameText corpsName;
    int32_t ranking;
    int32_t x, y;
    int32_t peaceSeconds;
    int32_t galaxyId;
    uint8_t spaceStationLevel, cityLevel, level, rank;  ///< each from 0
    int32_t stagesPassed;
    int32_t corpsId;      ///< -1 for none
    int32_t flagSeconds;  ///< since the flag was raised
    Unread<40> unread116;
    uint8_t portraitId;
    Kind kind;
    int32_t offlineSeconds;  ///< 0 while online
};
static_assert(sizeof(MSG_RESP_USERINFO) == 162);

/// Asks where a player or a galaxy's owner lives. The key that is not used is -1.
struct [[gnu::packed]] MSG_REQUEST_LOOKUPUSERINFO : RequestHead {
    static constexpr uint16_t kId = 1625;
    int32_t playerId;
    int32_t galaxyId;
};
static_assert(sizeof(MSG_REQUEST_LOOKUPUSERINFO) == 20);

struct [[gnu::packed]] MSG_RESP_LOOKUPUSERINFO : MsgHead {
    static constexpr uint16_t kId = 1626;
    int32_t playerId;  ///< -1 when nobody was found
    Unread<40> unread8;
    int32_t x, y;
};
static_assert(sizeof(MSG_RESP_LOOKUPUSERINFO) == 56);
