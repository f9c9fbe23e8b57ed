#pragma once

#include "Net/Records/Common.h"

inline constexpr int kLeagueInstance = 1000;
inline constexpr int kTutorialInstance = 1002;

/// Those that may be attacked only so often in a day.
constexpr bool isRestrictedInstance(int instanceId) { return instanceId >= 30 && instanceId <= 39; }

/// The two notices do not change whether the player is in the league.
enum class InstanceState : uint8_t {
    None = 0,
    Playing = 1,
    StillPlaying = 2,
    LeagueNoticeA = 3,
    InLeague = 4,
    LeagueNoticeB = 5
};

enum class InstanceAction : uint16_t { Leave = 0, Reenter = 1, CloseMap = 2, SwitchOn = 8, SwitchOff = 9, Stop = 10 };

enum class RepairAction : int32_t { Repair = 0, Cancel = 1 };

/// Enters an instance with chosen fleets. The screens send 0 for every option.
struct [[gnu::packed]] MSG_REQUEST_ECTYPE : RequestHead {
    static constexpr uint16_t kId = 1134;
    uint16_t instanceId;
    uint8_t mode;
    uint8_t fleetCount;
    Unaligned<int32_t> fleetIds[60];
    int32_t optionA = -1, optionB = -1;
    uint8_t optionC, optionD;
    uint16_t optionE;
};
static_assert(sizeof(MSG_REQUEST_ECTYPE) == 268);

struct [[gnu::packed]] MSG_RESP_ECTYPESTATE : MsgHead {
    static constexpr uint16_t kId = 1135;
    int16_t instanceId;
    Unread<1> unread6;
    InstanceState state;
};
static_assert(sizeof(MSG_RESP_ECTYPESTATE) == 8);

/// The stage that the player has reached.
struct [[gnu::packed]] MSG_RESP_PASS_TOLLGATE : MsgHead {
    static constexpr uint16_t kId = 1136;
    int32_t stageId;
};
static_assert(sizeof(MSG_RESP_PASS_TOLLGATE) == 8);

/// Asks for the damaged ships.
struct [[gnu::packed]] MSG_REQUEST_BRUISESHIPINFO : RequestHead {
    static constexpr uint16_t kId = 1418;
};
static_assert(sizeof(MSG_REQUEST_BRUISESHIPINFO) == 12);

/// Finishes a repair at once.
struct [[gnu::packed]] MSG_REQUEST_SPEEDBRUISESHIP : RequestHead {
    static constexpr uint16_t kId = 1420;
    int32_t designId;
};
static_assert(sizeof(MSG_REQUEST_SPEEDBRUISESHIP) == 16);

/// Starts or cancels a repair.
struct [[gnu::packed]] MSG_REQUEST_BRUISESHIPRELIVE : RequestHead {
    static constexpr uint16_t kId = 1422;
    RepairAction action;
    int32_t designId;
    int32_t ships;
};
static_assert(sizeof(MSG_REQUEST_BRUISESHIPRELIVE) == 24);

/// Scraps damaged ships.
struct [[gnu::packed]] MSG_REQUEST_BRUISESHIPDELETE : RequestHead {
    static constexpr uint16_t kId = 1424;
    int32_t designId;
};
static_assert(sizeof(MSG_REQUEST_BRUISESHIPDELETE) == 16);

/// Its entries are the instances passed.
struct [[gnu::packed]] MSG_RESP_ECTYPEPASS : MsgHead {
    static constexpr uint16_t kId = 1436;
    using Entry = int32_t;
    int32_t count;
};
static_assert(sizeof(MSG_RESP_ECTYPEPASS) == 8);

/// Reports what the player does in a running instance.
struct [[gnu::packed]] MSG_REQUEST_ECTYPEINFO : RequestHead {
    static constexpr uint16_t kId = 1437;
    uint16_t instanceId;
    InstanceAction action;
    int32_t value;
};
static_assert(sizeof(MSG_REQUEST_ECTYPEINFO) == 20);

struct [[gnu::packed]] MSG_REQUEST_MATCHINFO : RequestHead {
    static constexpr uint16_t kId = 1446;
};
static_assert(sizeof(MSG_REQUEST_MATCHINFO) == 12);

/// The player's standing in the league.
struct [[gnu::packed]] MSG_RESP_MATCHINFO : MsgHead {
    static constexpr uint16_t kId = 1447;
    int32_t nextFreeSeconds;  ///< -1 for none
    int32_t score;
    Unread<2> unread12;
    int8_t wins, draws, losses;
    int8_t rankLevel;  ///< from 0
    int8_t matchesAvailable;
    Unread<1> unread19;
};
static_assert(sizeof(MSG_RESP_MATCHINFO) == 20);

struct [[gnu::packed]] MSG_REQUEST_MATCHPAGE : RequestHead {
    static constexpr uint16_t kId = 1448;
    int32_t page;
};
static_assert(sizeof(MSG_REQUEST_MATCHPAGE) == 16);

struct [[gnu::packed]] MSG_RESP_MATCHPAGE : MsgHead {
    static constexpr uint16_t kId = 1449;
    static constexpr size_t kMinSize = sizeof(MsgHead);
    Unread<412> unread4;
};
static_assert(sizeof(MSG_RESP_MATCHPAGE) == 416);

/// Chooses the fleets for the league.
struct [[gnu::packed]] MSG_REQUEST_SET_MATCHSHIPTEAM : RequestHead {
    static constexpr uint16_t kId = 1455;
    uint8_t fleetCount;
    Unaligned<int32_t> fleetIds[60];
};
static_assert(sizeof(MSG_REQUEST_SET_MATCHSHIPTEAM) == 253);

struct [[gnu::packed]] MSG_RESP_SET_MATCHSHIPTEAM : MsgHead {
    static constexpr uint16_t kId = 1456;
    int32_t result;  ///< 0 for accepted
};
static_assert(sizeof(MSG_RESP_SET_MATCHSHIPTEAM) == 8);

struct [[gnu::packed]] MSG_RESP_MATCHSHIPTEAM_FLAG : MsgHead {
    static constexpr uint16_t kId = 1457;
    int32_t status;  ///< not 0 once the fleets for the league are set
};
static_assert(sizeof(MSG_RESP_MATCHSHIPTEAM_FLAG) == 8);
