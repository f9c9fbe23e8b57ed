#pragma once

#include "Net/Records/Common.h"

// The map

/// A map area is a square of galaxies, numbered column by column as the galaxies are.
inline constexpr int kAreaSide = 10;
inline constexpr int kAreasPerColumn = kGalaxySide / kAreaSide;
inline constexpr int kNoArea = -1;

constexpr int areaOfGalaxy(int galaxyId) {
    return galaxyId / kGalaxySide / kAreaSide * kAreasPerColumn + galaxyId % kGalaxySide / kAreaSide;
}

enum class GalaxyKind : int8_t {
    None = 0,
    StarGate = 2,
    ResourcePlanet = 3,
    SmallStar = 4,
    MediumStar = 5,
    LargeStar = 6
};
enum class GalaxyRelation : int8_t { Stranger = -1, Home = 0, Corps = 1, Friend = 2 };
enum class FightFlag : int8_t { None = 0, Fight = 1, Truce = 2 };

/// Asks for the buildings and the fleets of the planet that is about to be shown.
struct [[gnu::packed]] MSG_REQUEST_GALAXY : RequestHead {
    static constexpr uint16_t kId = 1100;
    int32_t mapBlock;
    int32_t galaxyId;
};
static_assert(sizeof(MSG_REQUEST_GALAXY) == 20);

struct [[gnu::packed]] MSG_REQUEST_MOVEHOME : RequestHead {
    static constexpr uint16_t kId = 1110;
    int32_t mapBlock;
    int32_t galaxyId;
};
static_assert(sizeof(MSG_REQUEST_MOVEHOME) == 20);

struct [[gnu::packed]] MSG_REQUEST_SPACEINFO : RequestHead {
    static constexpr uint16_t kId = 1159;
    int32_t mapBlock;
    int32_t galaxyId;
};
static_assert(sizeof(MSG_REQUEST_SPACEINFO) == 20);

struct [[gnu::packed]] MSG_RESP_SPACEINFO : MsgHead {
    static constexpr uint16_t kId = 1160;
    static constexpr int kFighting = 1;
    int32_t state;
};
static_assert(sizeof(MSG_RESP_SPACEINFO) == 8);

/// How large the server's map is.
struct [[gnu::packed]] MSG_RESP_MAPBLOCK : MsgHead {
    static constexpr uint16_t kId = 1061;
    int32_t blockCount;
};
static_assert(sizeof(MSG_RESP_MAPBLOCK) == 8);

struct [[gnu::packed]] MSG_REQUEST_MAPAREA : RequestHead {
    static constexpr uint16_t kId = 1250;
    static constexpr size_t kRoom = 16;
    int32_t reserved;
    Unaligned<int32_t> areas[kRoom];  ///< or kNoArea
};
static_assert(sizeof(MSG_REQUEST_MAPAREA) == 80);

/// One galaxy of the map.
struct [[gnu::packed]] MSG_RESP_MAPAREA_TMP {
    static constexpr int kNoOwner = -1;
    static constexpr int kNoCorps = -1;
    enum class StarFace : int8_t { Normal = -1, Festive = 10, Metal = 11, He3 = 12, All = 13, Funds = 14 };
    NameText corpsName;
    NameText ownerName;
    int64_t ownerAccountId;
    int32_t galaxyId;  ///< not drawn when below 1
    Unread<4> unread76;
    StarFace starFace = StarFace::Normal;
    int8_t blackFlagMarker;  ///< 0 shows the black flag, unless there is a fight or a truce
    uint8_t corpsEmblem;
    int8_t corpsLevel;  ///< from 0
    GalaxyKind kind;
    FightFlag fightFlag;
    GalaxyRelation relation;
    int8_t range;  ///< how many of the cells around it are marked, in pairs from 0; -1 for none
    int32_t ownerPlayerId = kNoOwner;
};
static_assert(sizeof(MSG_RESP_MAPAREA_TMP) == 92);

/// The galaxies of one map area.
struct [[gnu::packed]] MSG_RESP_MAPAREA : MsgHead {
    static constexpr uint16_t kId = 1251;
    uint16_t areaId;
    Unread<1> unread6;
    uint8_t count;
    MSG_RESP_MAPAREA_TMP entries[22];
};
static_assert(sizeof(MSG_RESP_MAPAREA) == 2032);

struct [[gnu::packed]] MSG_REQUEST_MAPBLOCK : RequestHead {
    static constexpr uint16_t kId = 1255;
    int32_t reserved;
    int32_t block;
};
static_assert(sizeof(MSG_REQUEST_MAPBLOCK) == 20);

struct [[gnu::packed]] MSG_RESP_MAPBLOCKFIGHT : MsgHead {
    static constexpr uint16_t kId = 1256;
    static constexpr size_t kMinSize = sizeof(MsgHead);
    Unread<1008> unread4;
};
static_assert(sizeof(MSG_RESP_MAPBLOCKFIGHT) == 1012);

struct [[gnu::packed]] MSG_REQUEST_MAPBLOCKUSERINFO : RequestHead {
    static constexpr uint16_t kId = 1257;
    int32_t block;
};
static_assert(sizeof(MSG_REQUEST_MAPBLOCKUSERINFO) == 16);

struct [[gnu::packed]] MSG_RESP_MAPBLOCKUSERINFO : MsgHead {
    static constexpr uint16_t kId = 1258;
    static constexpr size_t kMinSize = sizeof(MsgHead);
    Unread<76> unread4;
};
static_assert(sizeof(MSG_RESP_MAPBLOCKUSERINFO) == 80);

struct [[gnu::packed]] MSG_FIGHTGALAXYBEGIN : MsgHead {
    static constexpr uint16_t kId = 1133;
    int32_t mapBlock;
    int32_t galaxyId;
    int32_t fightType;
};
static_assert(sizeof(MSG_FIGHTGALAXYBEGIN) == 16);

struct [[gnu::packed]] MSG_FIGHTGALAXYOVER : MsgHead {
    static constexpr uint16_t kId = 1112;
    int32_t mapBlock;
    int32_t galaxyId;
};
static_assert(sizeof(MSG_FIGHTGALAXYOVER) == 12);

// The radar's scan

/// A zone is a square of galaxies that one scan covers.
inline constexpr int kZoneSide = 60;

struct [[gnu::packed]] MSG_REQUEST_MAPZONE_BY_RADAR : RequestHead {
    static constexpr uint16_t kId = 1259;
    int32_t mapBlock;
    int32_t zone;
};
static_assert(sizeof(MSG_REQUEST_MAPZONE_BY_RADAR) == 20);

/// One galaxy that a scan found.
struct [[gnu::packed]] MSG_RESP_MAPZONE_TMP {
    int32_t galaxyId;  ///< negative for none
    Unread<4> unread4;
    GalaxyKind kind;
    FightFlag fightFlag;
    GalaxyRelation relation;
};
static_assert(sizeof(MSG_RESP_MAPZONE_TMP) == 11);

struct [[gnu::packed]] MSG_RESP_MAPZONE_BY_RADAR : MsgHead {
    static constexpr uint16_t kId = 1260;
    static constexpr int kFirstOfScan = 1;
    using Entry = MSG_RESP_MAPZONE_TMP;
    Unread<8> unread4;
    int32_t part;
    uint8_t count;
};
static_assert(sizeof(MSG_RESP_MAPZONE_BY_RADAR) == 17);

// Fleets under way

enum class MovementKind : int8_t { Own = 0, Hostile = 1, Allied = 2, Battle = 3, Stationed = 4 };

/// Sends fleets to a galaxy.
struct [[gnu::packed]] MSG_REQUEST_JUMPSHIPTEAM : RequestHead {
    static constexpr uint16_t kId = 1400;
    static constexpr size_t kMinSize = 425;
    int32_t mapBlock;
    int32_t galaxyId;
    uint16_t count;
    uint8_t attack;
    uint8_t synchronised;             ///< all arrive with the slowest
    uint8_t spedUp;                   ///< for mall points
    Unaligned<int32_t> entries[100];  ///< fleet ids
};
static_assert(sizeof(MSG_REQUEST_JUMPSHIPTEAM) == 425);

/// What it costs to send that many fleets, and to speed them up.
constexpr int jumpActionPoints(int fleets) { return 2 * fleets; }
constexpr int jumpMallPoints(int fleets) { return std::min(20 * fleets, 300); }

struct [[gnu::packed]] MSG_REQUEST_JUMPSHIPTEAMINFO : RequestHead {
    static constexpr uint16_t kId = 1402;
};
static_assert(sizeof(MSG_REQUEST_JUMPSHIPTEAMINFO) == 12);

/// One fleet under way.
struct [[gnu::packed]] MSG_RESP_JUMPSHIPTEAMINFO_TEMP {
    static constexpr int kNotAPlayer = 3;
    int64_t ownerAccountId;  ///< -1 when the name has to be asked for
    NameText ownerName;
    int32_t fleetId;
    int32_t fromGalaxyId;
    int32_t toGalaxyId;        ///< the same as fromGalaxyId on the way back
    int32_t remainingSeconds;  ///< 0 or less once it has arrived
    int32_t totalSeconds;
    int8_t fromMapBlock;
    Unread<1> unread61;
    MovementKind kind;
    uint8_t otherParty;
};
static_assert(sizeof(MSG_RESP_JUMPSHIPTEAMINFO_TEMP) == 64);

struct [[gnu::packed]] MSG_RESP_JUMPSHIPTEAMINFO : MsgHead {
    static constexpr uint16_t kId = 1403;
    using Entry = MSG_RESP_JUMPSHIPTEAMINFO_TEMP;
    int32_t count;
};
static_assert(sizeof(MSG_RESP_JUMPSHIPTEAMINFO) == 8);

struct [[gnu::packed]] MSG_RESP_JUMPSHIPTEAMCOMPLETE : MsgHead {
    static constexpr uint16_t kId = 1404;
};

struct [[gnu::packed]] MSG_REQUEST_VIEWJUMPSHIPTEAM : RequestHead {
    static constexpr uint16_t kId = 1407;
    int32_t fleetId;
    MovementKind kind;
};
static_assert(sizeof(MSG_REQUEST_VIEWJUMPSHIPTEAM) == 17);

/// Recalls a fleet.
struct [[gnu::packed]] MSG_REQUEST_CANCELJUMPSHIPTEAM : RequestHead {
    static constexpr uint16_t kId = 1438;
    int32_t fleetId;
};
static_assert(sizeof(MSG_REQUEST_CANCELJUMPSHIPTEAM) == 16);

struct [[gnu::packed]] MSG_RESP_CANCELJUMPSHIPTEAM : MsgHead {
    static constexpr uint16_t kId = 1439;
    int32_t fleetId;
    int32_t returnSeconds;
};
static_assert(sizeof(MSG_RESP_CANCELJUMPSHIPTEAM) == 12);

/// The two flight requests have no sequence number.
struct [[gnu::packed]] MSG_REQUEST_FLIGHTSHIPTEAM : MsgHead {
    static constexpr uint16_t kId = 1440;
    int32_t senderId;
    int32_t first, second;
};
static_assert(sizeof(MSG_REQUEST_FLIGHTSHIPTEAM) == 16);

struct [[gnu::packed]] MSG_RESP_FLIGHTSHIPTEAM : MsgHead {
    static constexpr uint16_t kId = 1441;
};

struct [[gnu::packed]] MSG_REQUEST_FLIGHTSHIPTEAMOVER : MsgHead {
    static constexpr uint16_t kId = 1442;
    int32_t senderId;
    int32_t first;
};
static_assert(sizeof(MSG_REQUEST_FLIGHTSHIPTEAMOVER) == 12);

struct [[gnu::packed]] MSG_RESP_FLIGHTSHIPTEAMOVER : MsgHead {
    static constexpr uint16_t kId = 1443;
};

/// Somebody has sent fleets that concern the player.
struct [[gnu::packed]] MSG_RESP_JUMPSHIPTEAMNOTICE : MsgHead {
    static constexpr uint16_t kId = 1445;
    static constexpr size_t kMinSize = 12;
    int32_t kind;  ///< 0 and 1 raise the attack warning; 0 to 2 have a line in the chat
    int32_t playerId;
    NameText playerName;
};
static_assert(sizeof(MSG_RESP_JUMPSHIPTEAMNOTICE) == 44);
