#pragma once

#include "Net/Records/Fleets.h"

// Damaged ships

struct [[gnu::packed]] MSG_RESP_BRUISESHIPINFO_TEMP {
    int32_t designId;
    int32_t ships;
};

/// The damaged ships, and the repair that is running.
struct [[gnu::packed]] MSG_RESP_BRUISESHIPINFO : MsgHead {
    static constexpr uint16_t kId = 1419;
    using Entry = MSG_RESP_BRUISESHIPINFO_TEMP;
    int32_t count;
    int32_t designId;
    int32_t ships;
    int32_t remainingSeconds;
};
static_assert(sizeof(MSG_RESP_BRUISESHIPINFO) == 20 && sizeof(MSG_RESP_BRUISESHIPINFO_TEMP) == 8);

struct [[gnu::packed]] MSG_RESP_SPEEDBRUISESHIP : MsgHead {
    static constexpr uint16_t kId = 1421;
    static constexpr int kActionPoints = 8;  ///< its price
    int32_t result;
    Unread<4> unread8;
    int32_t remainingSeconds;
};
static_assert(sizeof(MSG_RESP_SPEEDBRUISESHIP) == 16);

/// A repair has started, or its ships are back among the damaged ones.
struct [[gnu::packed]] MSG_RESP_BRUISESHIPRELIVE : MsgHead {
    static constexpr uint16_t kId = 1423;
    enum class Mode : int32_t { Started = 0, Cancelled = 1 };
    int32_t result;
    Mode mode;  ///< any other value means cancelled
    int32_t designId;
    int32_t ships;
    int32_t seconds;
};
static_assert(sizeof(MSG_RESP_BRUISESHIPRELIVE) == 24);

/// A design's damaged ships were scrapped.
struct [[gnu::packed]] MSG_RESP_BRUISESHIPDELETE : MsgHead {
    static constexpr uint16_t kId = 1425;
    int32_t designId;
};
static_assert(sizeof(MSG_RESP_BRUISESHIPDELETE) == 8);

// The replay of a fight: the fleets, the buildings, then bouts made of sections, and last the result

/// The places of a fleet's three by three formation.
inline constexpr int kFightCells = 9;

/// A step along a diagonal of the battle map.
enum class FightDirection : int8_t { None = -1, RightDown = 0, LeftDown = 1, LeftUp = 2, RightUp = 3 };

/// A fleet as it enters a fight.
struct [[gnu::packed]] MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP {
    Unread<32> unread0;
    NameText commanderName;
    NameText firstPanelText, secondPanelText;
    Unread<8> unread128;
    int32_t fleetId;
    int32_t gas, maxGas;
    Unaligned<int32_t> maxShield[kFightCells], maxStructure[kFightCells];
    Unaligned<int32_t> shield[kFightCells], structure[kFightCells];
    MSG_SHIPTEAM_BODY cells[kFightCells];
    int16_t commanderKind;  ///< -1 for no commander
    int16_t portraitId;
    Unread<2> unread404;
    uint8_t commanderLevel;  ///< from 0
    int8_t commanderRank;    ///< from 0
};
static_assert(sizeof(MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP) == 408);

struct [[gnu::packed]] MSG_RESP_FIGHTINIT_SHIPTEAM : MsgHead {
    static constexpr uint16_t kId = 1416;
    using Entry = MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP;
    Unread<4> unread4;
    int32_t galaxyId;
    int32_t count;
};
static_assert(sizeof(MSG_RESP_FIGHTINIT_SHIPTEAM) == 16);

/// A defending building as it enters a fight.
struct [[gnu::packed]] MSG_RESP_FIGHTINIT_BUILD_TEMP {
    int32_t maxEndurance, endurance;
    uint16_t buildingIndex;
    Unread<2> unread10;
};
static_assert(sizeof(MSG_RESP_FIGHTINIT_BUILD_TEMP) == 12);

struct [[gnu::packed]] MSG_RESP_FIGHTINIT_BUILD : MsgHead {
    static constexpr uint16_t kId = 1417;
    using Entry = MSG_RESP_FIGHTINIT_BUILD_TEMP;
    Unread<6> unread4;
    int16_t count;
};
static_assert(sizeof(MSG_RESP_FIGHTINIT_BUILD) == 12);

struct [[gnu::packed]] MSG_RESP_FIGHTBOUTBEG : MsgHead {
    static constexpr uint16_t kId = 1413;
    Unread<8> unread4;
    int16_t bout;  ///< from 0
};
static_assert(sizeof(MSG_RESP_FIGHTBOUTBEG) == 14);

struct [[gnu::packed]] MSG_RESP_FIGHTBOUTEND : MsgHead {
    static constexpr uint16_t kId = 1414;
};

/// The fire of one of the attacker's cells.
struct [[gnu::packed]] MSG_RESP_SHIPFIGHT {
    enum class Hit : int8_t { Plain = 0, SecondAnimation = 1, Miss = 2, Twice = 4 };
    int32_t attackerGas, targetGas;  ///< spent
    Unread<8> unread8;
    int32_t damageTaken;                     ///< by the firing cell, on its shield first
    Unaligned<int32_t> damage[kFightCells];  ///< to the shield of the cell fired at; to the others, shield first
    int32_t structureDamage;                 ///< to the cell fired at, or to the building
    uint16_t shipsLost;
    Unaligned<int16_t> targetShipsLost[kFightCells];
    Unaligned<int16_t> attackerParts[5];  ///< -1 for none; the first chooses the weapon's animation
    Unread<4> unread90;
    uint8_t attackerPartCounts[5];
    Unread<9> unread99;
    Unaligned<int16_t> targetParts[5];
    Unread<4> unread118;
    uint8_t targetPartCounts[5];
    Unread<2> unread127;
    uint8_t attackerEffect, targetEffect;
    Hit hit;  ///< any other value means a plain one
};
static_assert(sizeof(MSG_RESP_SHIPFIGHT) == 132);

/// One attack by a fleet or a building.
struct [[gnu::packed]] MSG_RESP_FIGHTSECTION : MsgHead {
    static constexpr uint16_t kId = 1410;
    enum class Destroyed : int8_t { Neither = 0, Target = 1, Attacker = 2, Both = 3 };
    enum class Kind : int8_t { FleetAtFleet = 0, FleetAtBuilding = 1, BuildingAtFleet = 2, NotShown = 3 };
    Unread<4> unread4;
    uint8_t quick;  ///< the replay runs quickly from here on
    Unread<2> unread9;
    int16_t bout;
    int32_t attacker;  ///< a fleet's id or a building's index
    int32_t target;    ///< likewise; -1 for none
    Unread<149> unread21;
    uint8_t setsOffWithEffect;
    FightDirection facing;  ///< at the end of the move; also where the target is pushed
    Destroyed destroyed;
    Kind kind;
    int8_t pushBackSteps;
    FightDirection path[16];
    int8_t targetCells[kFightCells];  ///< -1 where a cell holds its fire
    MSG_RESP_SHIPFIGHT fire[kFightCells];

    /// The attacker's move before it fires: the path up to the first value that is no direction.
    std::span<const FightDirection> steps() const {
        return {path, std::ranges::find_if(path, [](FightDirection step) {
                    return step < FightDirection::RightDown || step > FightDirection::RightUp;
                })};
    }
};
static_assert(sizeof(MSG_RESP_FIGHTSECTION) == 1388);

/// A fleet that a fortress hit.
struct [[gnu::packed]] MSG_RESP_FORTRESSFIGHT {
    int32_t fleetId = -1;
    Unread<8> unread4;
    Unaligned<int32_t> damage[kFightCells];
    Unaligned<int16_t> shipsLost[kFightCells];
    uint8_t destroyed = 0;
    Unread<1> unread67;
};
static_assert(sizeof(MSG_RESP_FORTRESSFIGHT) == 68);

/// One volley by a fortress. The first entry is its main target.
struct [[gnu::packed]] MSG_RESP_FORTRESSSECTION : MsgHead {
    static constexpr uint16_t kId = 1444;
    int32_t unread4 = -1;
    int32_t buildingIndex = -1;
    int16_t unread12 = -1;
    int16_t bout = -1;
    int8_t unread16 = -1;
    Unread<2> unread17;
    int8_t count = 0;
    MSG_RESP_FORTRESSFIGHT entries[25];
};
static_assert(sizeof(MSG_RESP_FORTRESSSECTION) == 1720);

// The result of a fight

/// The ships that one player shot down.
struct [[gnu::packed]] FightTotalKill {
    int64_t accountId = -1;
    int32_t ships = 0;
    int16_t hullId = 0;
    Unread<34> unread14;
    NameText name;
};
static_assert(sizeof(FightTotalKill) == 80);

/// The experience that one commander gained.
struct [[gnu::packed]] FightTotalExp {
    int64_t accountId = -1;  ///< a negative one ends the list
    int32_t commanderId = -1;
    int32_t unread12 = -1;
    int32_t experience = 0;
    int16_t unread20 = -1;
    uint16_t level = 0;
    Unread<64> unread24;
};
static_assert(sizeof(FightTotalExp) == 88);

/// What one player plundered.
struct [[gnu::packed]] FightRobResource {
    int64_t accountId = -1;
    Unread<4> unread8;
    int32_t metal = 0, he3 = 0, funds = 0;
    Unread<32> unread24;
};
static_assert(sizeof(FightRobResource) == 56);

struct [[gnu::packed]] FightTotalLossShip {
    int32_t ships = 0;
    int16_t hullId = 0;
};
static_assert(sizeof(FightTotalLossShip) == 6);

struct [[gnu::packed]] FightTotalAward {
    int32_t itemId = -1;
    int32_t count = 0;
};
static_assert(sizeof(FightTotalAward) == 8);

struct [[gnu::packed]] MSG_RESP_FIGHTRESULT : MsgHead {
    static constexpr uint16_t kId = 1415;
    enum class Winner : int16_t { Defender = 0, Attacker = 1, Draw = 2 };
    enum class Kind : uint8_t { BySide = 0, Galaxy = 1 };
    enum class Side : uint8_t { Defender = 0, Attacker = 1, OtherTitles = 2 };
    int16_t reportValue;
    int16_t mapBlock;
    Unread<8> unread8;
    int32_t galaxyId;
    Unread<64> unread20;
    NameText topAttackerName;
    int32_t topAttack;
    int16_t topAttackerHullId;  ///< -1 for none
    Winner winner;              ///< any other value means a draw
    Unread<16> unread124;
    FightTotalKill kills[10];
    FightTotalExp experience[10];
    FightRobResource plunder[10];
    FightTotalLossShip attackerLosses[10];
    FightTotalLossShip defenderLosses[10];
    FightTotalAward awards[10];
    Kind kind;  ///< any other value means a galaxy fight, in which the player defends at home and attacks elsewhere
    Side side;  ///< the player's, for Kind::BySide
};
static_assert(sizeof(MSG_RESP_FIGHTRESULT) == 2582);
