#pragma once

#include "Net/Records/Ships.h"

inline constexpr int kNoFleet = -1;
/// A formation is three by three.
inline constexpr int kFormationSlots = 9;
/// The cells along each side of a galaxy's grid.
inline constexpr int kFleetGridSide = 25;

enum class Facing : int8_t { Right = 0, Down = 1, Left = 2, Up = 3 };
/// Whose a fleet is. At home the holders are the player's allies; an attacker never stands in a space port.
enum class FleetSide : int8_t { Holder = 0, Attacker = 1, Own = 2 };
enum class FleetEditMode : uint8_t { Settings = 0, Formation = 1 };
enum class TemplateChange : int32_t { Store = 0, Remove = 1 };

/// A formation, as the player draws it up or keeps it as a template.
struct [[gnu::packed]] TeamModel {
    MSG_SHIPTEAM_NUM slots[kFormationSlots];
};
static_assert(sizeof(TeamModel) == 72);

/// One slot of a formation as the server reports it.
struct [[gnu::packed]] MSG_SHIPTEAM_BODY {
    int32_t designId = kNoDesign;
    int32_t hullId = 0;
    int32_t count = 0;
};
static_assert(sizeof(MSG_SHIPTEAM_BODY) == 12);

/// A fleet on a galaxy's grid.
struct [[gnu::packed]] MSG_RESP_GALAXYSHIP_TEMP {
    int32_t fleetId;
    int32_t ships;
    int16_t hullId;  ///< the one it is drawn as
    Unread<2> unread10;
    Facing facing;
    int8_t x, y;
    FleetSide side;
};
static_assert(sizeof(MSG_RESP_GALAXYSHIP_TEMP) == 16);

/// One page of the fleets in a galaxy.
struct [[gnu::packed]] MSG_RESP_GALAXYSHIP : MsgHead {
    static constexpr uint16_t kId = 1336;
    using Entry = MSG_RESP_GALAXYSHIP_TEMP;
    int16_t count;
    int16_t mapBlock;
    int32_t galaxyId;
    int32_t page;  ///< 0 or less for the first
};
static_assert(sizeof(MSG_RESP_GALAXYSHIP) == 16);

/// The fleets stationed in the space port that fleets are about to be sent to.
struct [[gnu::packed]] MSG_RESP_SPACESHIPINFO : MsgHead {
    static constexpr uint16_t kId = 1380;
    using Entry = MSG_RESP_GALAXYSHIP_TEMP;
    int16_t count;
    Unread<10> unread6;
};
static_assert(sizeof(MSG_RESP_SPACESHIPINFO) == 16);

// Forming and disbanding

struct [[gnu::packed]] MSG_REQUEST_CREATESHIPTEAM : RequestHead {
    static constexpr uint16_t kId = 1316;
    NameText name;
    TeamModel formation;
    int32_t commanderId;
    uint8_t attackTarget;
    uint8_t attackRange;
};
static_assert(sizeof(MSG_REQUEST_CREATESHIPTEAM) == 122);

struct [[gnu::packed]] MSG_RESP_CREATESHIPTEAM : MsgHead {
    static constexpr uint16_t kId = 1317;
    int32_t mapBlock;
    int32_t galaxyId;
    MSG_RESP_GALAXYSHIP_TEMP fleet;
    int32_t commanderId;
};
static_assert(sizeof(MSG_RESP_CREATESHIPTEAM) == 32);

/// Asks which ships are in no fleet.
struct [[gnu::packed]] MSG_REQUEST_ARRANGESHIPTEAM : RequestHead {
    static constexpr uint16_t kId = 1318;
    int32_t afterCorpsPurchase;
};
static_assert(sizeof(MSG_REQUEST_ARRANGESHIPTEAM) == 16);

/// Ships that are in no fleet. Designs that it leaves out keep their count, unless it is empty.
struct [[gnu::packed]] MSG_RESP_ARRANGESHIPTEAM : MsgHead {
    static constexpr uint16_t kId = 1319;
    using Entry = MSG_SHIPTEAM_NUM;
    static constexpr size_t kMinSize = 6;
    int16_t count;
    Unread<2> unread6;
};
static_assert(sizeof(MSG_RESP_ARRANGESHIPTEAM) == 8);

struct [[gnu::packed]] MSG_REQUEST_EDITSHIPTEAM : RequestHead {
    static constexpr uint16_t kId = 1320;
    int32_t fleetId;
    NameText name;
    TeamModel formation;
    int32_t commanderId;
    uint8_t attackTarget;
    uint8_t attackRange;
    FleetEditMode mode;
};
static_assert(sizeof(MSG_REQUEST_EDITSHIPTEAM) == 127);

struct [[gnu::packed]] MSG_RESP_EDITSHIPTEAM : MsgHead {
    static constexpr uint16_t kId = 1321;
    int32_t mapBlock;
    int32_t galaxyId;
    MSG_RESP_GALAXYSHIP_TEMP fleet;
    int32_t he3Returned;
};
static_assert(sizeof(MSG_RESP_EDITSHIPTEAM) == 32);

/// The verdict on rearranging a fleet that is away from home.
struct [[gnu::packed]] MSG_RESP_COMMANDEREDITSHIPTEAM : MsgHead {
    static constexpr uint16_t kId = 1518;
    static constexpr int kChanged = 0;
    int32_t result;
};
static_assert(sizeof(MSG_RESP_COMMANDEREDITSHIPTEAM) == 8);

struct [[gnu::packed]] MSG_REQUEST_DELETESHIPTEAM : RequestHead {
    static constexpr uint16_t kId = 1324;
    int32_t fleetId;
};
static_assert(sizeof(MSG_REQUEST_DELETESHIPTEAM) == 16);

struct [[gnu::packed]] MSG_REQUEST_DISBANDSHIPTEAM : RequestHead {
    static constexpr uint16_t kId = 1326;
    int32_t fleetId;
};
static_assert(sizeof(MSG_REQUEST_DISBANDSHIPTEAM) == 16);

/// A fleet was disbanded or destroyed.
struct [[gnu::packed]] MSG_RESP_DELSHIPTEAMBROADCAST : MsgHead {
    static constexpr uint16_t kId = 1341;
    Unread<8> unread4;
    int32_t fleetId;
    int32_t commanderId;
};
static_assert(sizeof(MSG_RESP_DELSHIPTEAMBROADCAST) == 20);

struct [[gnu::packed]] MSG_REQUEST_UNITESHIPTEAM : RequestHead {
    static constexpr uint16_t kId = 1334;
    Unaligned<int32_t> values[6];
    TeamModel first, second;
};
static_assert(sizeof(MSG_REQUEST_UNITESHIPTEAM) == 180);

struct [[gnu::packed]] MSG_REQUEST_CREATETEAMMODEL : RequestHead {
    static constexpr uint16_t kId = 1373;
    int32_t index;
    TemplateChange change;  ///< any other value stores
    TeamModel formation;
};
static_assert(sizeof(MSG_REQUEST_CREATETEAMMODEL) == 92);

/// The formation templates.
struct [[gnu::packed]] MSG_RESP_TEAMMODELINFO : MsgHead {
    static constexpr uint16_t kId = 1374;
    using Entry = TeamModel;
    int32_t count;
};
static_assert(sizeof(MSG_RESP_TEAMMODELINFO) == 8);

// Details

struct [[gnu::packed]] MSG_REQUEST_SHIPTEAMINFO : RequestHead {
    static constexpr uint16_t kId = 1371;
    int32_t mapBlock;
    int32_t galaxyId;
    int32_t fleetId;
};
static_assert(sizeof(MSG_REQUEST_SHIPTEAMINFO) == 24);

struct [[gnu::packed]] MSG_RESP_SHIPTEAMINFO : MsgHead {
    static constexpr uint16_t kId = 1372;
    int32_t fleetId;
    Unread<8> unread8;
    int32_t he3;
    int32_t commanderId;
    NameText name;
    NameText commanderName;
    NameText corpsName;
    NameText ownerName;
    MSG_SHIPTEAM_BODY slots[kFormationSlots];
    int16_t skillId;  ///< the commander's card; negative for no commander
    uint8_t attackRange;
    uint8_t attackTarget;
    uint8_t commanderLevel;  ///< from 0
    int8_t cardLevel;        ///< from 0
};
static_assert(sizeof(MSG_RESP_SHIPTEAMINFO) == 266);

/// A fleet that is under way.
struct [[gnu::packed]] MSG_RESP_VIEWJUMPSHIPTEAM : MsgHead {
    static constexpr uint16_t kId = 1408;
    MSG_SHIPTEAM_BODY slots[kFormationSlots];
    int64_t ownerAccountId;
    Unread<8> unread120;
    NameText name;
    NameText ownerName;
    int32_t fleetId;
    Unaligned<float> commanderAttributes[4];
    int16_t skillId;        ///< the commander's card
    int8_t commanderLevel;  ///< from 0
};
static_assert(sizeof(MSG_RESP_VIEWJUMPSHIPTEAM) == 215);

// On the grid

struct [[gnu::packed]] MSG_REQUEST_MOVESHIPTEAM : RequestHead {
    static constexpr uint16_t kId = 1322;
    int32_t fleetId;
    int32_t x, y;
};
static_assert(sizeof(MSG_REQUEST_MOVESHIPTEAM) == 24);

struct [[gnu::packed]] MSG_RESP_MOVESHIPTEAM : MsgHead {
    static constexpr uint16_t kId = 1323;
    Unread<8> unread4;
    int32_t fleetId;
    int32_t x, y;
};
static_assert(sizeof(MSG_RESP_MOVESHIPTEAM) == 24);

struct [[gnu::packed]] MSG_REQUEST_DIRECTIONSHIPTEAM : RequestHead {
    static constexpr uint16_t kId = 1338;
    int32_t fleetId;
    Facing facing;
};
static_assert(sizeof(MSG_REQUEST_DIRECTIONSHIPTEAM) == 17);

struct [[gnu::packed]] MSG_RESP_DIRECTIONSHIPTEAM : MsgHead {
    static constexpr uint16_t kId = 1339;
    Unread<8> unread4;
    int32_t fleetId;
    Facing facing;
};
static_assert(sizeof(MSG_RESP_DIRECTIONSHIPTEAM) == 17);

struct [[gnu::packed]] MSG_RESP_TARGETSHIPTEAM : MsgHead {
    static constexpr uint16_t kId = 1343;
};
static_assert(sizeof(MSG_RESP_TARGETSHIPTEAM) == 4);

// Fuel

struct [[gnu::packed]] MSG_REQUEST_LOADSHIPTEAM : RequestHead {
    static constexpr uint16_t kId = 1328;
    int32_t fleetId;
    uint32_t he3;
};
static_assert(sizeof(MSG_REQUEST_LOADSHIPTEAM) == 20);

struct [[gnu::packed]] MSG_RESP_LOADSHIPTEAM : MsgHead {
    static constexpr uint16_t kId = 1329;
    Unread<8> unread4;
    int32_t fleetId;
    int32_t he3;
};
static_assert(sizeof(MSG_RESP_LOADSHIPTEAM) == 20);

struct [[gnu::packed]] MSG_REQUEST_UNLOADSHIPTEAM : RequestHead {
    static constexpr uint16_t kId = 1332;
    int32_t fleetId;
    uint32_t he3;
};
static_assert(sizeof(MSG_REQUEST_UNLOADSHIPTEAM) == 20);

struct [[gnu::packed]] MSG_RESP_UNLOADSHIPTEAM : MsgHead {
    static constexpr uint16_t kId = 1333;
    Unread<8> unread4;
    int32_t fleetId;
    int32_t he3;
};
static_assert(sizeof(MSG_RESP_UNLOADSHIPTEAM) == 20);

/// Asks for the tanks of all fleets.
struct [[gnu::packed]] MSG_REQUEST_LOADSHIPTEAMALL : RequestHead {
    static constexpr uint16_t kId = 1351;
};
static_assert(sizeof(MSG_REQUEST_LOADSHIPTEAMALL) == 12);

struct [[gnu::packed]] MSG_RESP_LOADSHIPTEAMALL_TEMP {
    NameText name;
    int32_t fleetId;
    Unread<4> unread36;
    int32_t tankSize;
    int32_t he3;
    Unread<4> unread48;
};
static_assert(sizeof(MSG_RESP_LOADSHIPTEAMALL_TEMP) == 52);

struct [[gnu::packed]] MSG_RESP_LOADSHIPTEAMALL : MsgHead {
    static constexpr uint16_t kId = 1352;
    using Entry = MSG_RESP_LOADSHIPTEAMALL_TEMP;
    Unread<8> unread4;
    int32_t startsList;  ///< 1: the fleets listed before are dropped
    int32_t count;
};
static_assert(sizeof(MSG_RESP_LOADSHIPTEAMALL) == 20);

// Other galaxies

struct [[gnu::packed]] MSG_HOLDGALAXY_TEMP {
    Unread<8> unread0;
};
static_assert(sizeof(MSG_HOLDGALAXY_TEMP) == 8);

/// The galaxies where the player has fleets.
struct [[gnu::packed]] MSG_SHIPTEAMHOLDGALAXY : MsgHead {
    static constexpr uint16_t kId = 1340;
    using Entry = MSG_HOLDGALAXY_TEMP;
    int32_t count;
};
static_assert(sizeof(MSG_SHIPTEAMHOLDGALAXY) == 8);

/// Asks how fleets may be sent to a galaxy.
struct [[gnu::packed]] MSG_REQUEST_JUMPGALAXYSHIP : RequestHead {
    static constexpr uint16_t kId = 1357;
    static constexpr int kToResourceStar = 1;
    int32_t mapBlock;
    int32_t galaxyId;
    int32_t dispatchKind;
};
static_assert(sizeof(MSG_REQUEST_JUMPGALAXYSHIP) == 24);

struct [[gnu::packed]] MSG_RESP_JUMPGALAXYSHIP : MsgHead {
    static constexpr uint16_t kId = 1358;
    static constexpr size_t kMinSize = 12;
    enum class Target : uint8_t { Ordinary = 0, ResourceStar = 1, AttackOnly = 2 };
    enum class Access : int8_t { Defend = 0, Attack = 1, DefendOrAttack = 2, Protected = 3 };
    Unread<5> unread4;
    Target target;
    Unread<1> unread10;
    Access access;
    Unread<1008> unread12;
};
static_assert(sizeof(MSG_RESP_JUMPGALAXYSHIP) == 1020);

struct [[gnu::packed]] MSG_REQUEST_GOTORESOURCESTAR : RequestHead {
    static constexpr uint16_t kId = 1359;
    int32_t mapBlock;
    int32_t galaxyId;
    int32_t count;
    Unaligned<int32_t> entries[100];  ///< fleet ids
};
static_assert(sizeof(MSG_REQUEST_GOTORESOURCESTAR) == 424);

struct [[gnu::packed]] MSG_RESP_GOTORESOURCESTAR : MsgHead {
    static constexpr uint16_t kId = 1360;
    int32_t result;  ///< 1 and 3 are refusals that the player is told of
};
static_assert(sizeof(MSG_RESP_GOTORESOURCESTAR) == 8);

struct [[gnu::packed]] MSG_REQUEST_FROMRESOURCESTARTOHOME : RequestHead {
    static constexpr uint16_t kId = 1346;
    Unaligned<int32_t> values[3];
};
static_assert(sizeof(MSG_REQUEST_FROMRESOURCESTARTOHOME) == 24);

struct [[gnu::packed]] MSG_REQUEST_SHIPTEAMGOHOME : RequestHead {
    static constexpr uint16_t kId = 1361;
    int32_t fleetId;
};
static_assert(sizeof(MSG_REQUEST_SHIPTEAMGOHOME) == 16);
