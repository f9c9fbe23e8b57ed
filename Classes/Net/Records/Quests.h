/*
 * Lays out, byte for byte, the messages that list and accept quests and claim quest rewards, daily
 * chests and online awards. Requests begin with a 12-byte RequestHead, answers with a 4-byte
 * MsgHead, and an answer's kId is its request's plus one. Quest ids link the steps: the list
 * supplies them, accepting and claiming name one, and the answer to a claim names the successor.
 * Members stand in wire order without gaps, so swapping two of equal size breaks the format
 * although the size checks still pass.
 */
#pragma once

#include "Net/Records/Common.h"

enum class QuestClass : int8_t { Main = 0, Side = 1, Daily = 2 };

// Needs the packing: progress sits at offset 2, and ordinary alignment would stretch an entry from
// 11 to 16 bytes.
struct [[gnu::packed]] MSG_RESP_TASKINFO_TEMP {
    int16_t id;
    int32_t progress;
    QuestClass questClass;
    int8_t step;  ///< from 0
    uint8_t reached;
    uint8_t rewarded;
    uint8_t accepted;
};
static_assert(sizeof(MSG_RESP_TASKINFO_TEMP) == 11);

struct [[gnu::packed]] MSG_REQUEST_TASKINFO : RequestHead {
    static constexpr uint16_t kId = 1064;
};
static_assert(sizeof(MSG_REQUEST_TASKINFO) == 12);

/// The player's quests and daily tasks.
struct [[gnu::packed]] MSG_RESP_TASKINFO : MsgHead {
    static constexpr uint16_t kId = 1065;
    // Both arrays keep their full room whatever the counts say: 4 + 2 + 2 + 24 + 80 * 11 = 912. A
    // count above 80 would lead past the entries.
    int16_t count;
    int16_t chestCount;
    uint8_t chests[24];  ///< the daily chests opened today
    MSG_RESP_TASKINFO_TEMP entries[80];
};
static_assert(sizeof(MSG_RESP_TASKINFO) == 912);

/// Claims the reward of a quest or an achievement.
struct [[gnu::packed]] MSG_REQUEST_TASKGAIN : RequestHead {
    static constexpr uint16_t kId = 1066;
    int32_t questId;
    // The number of a QuestClass, widened from the single byte of a list entry to four.
    int32_t questClass;
};
static_assert(sizeof(MSG_REQUEST_TASKGAIN) == 20);

struct [[gnu::packed]] MSG_RESP_TASKGAIN : MsgHead {
    static constexpr uint16_t kId = 1067;
    int32_t questId;
    int32_t questClass;
    int32_t nextQuestId;  ///< negative when none follows
    int32_t completed;
    int32_t he3, metal, funds;
    int32_t itemId;  ///< or kNoItem
    int32_t itemCount;
    int32_t vouchers;
};
static_assert(sizeof(MSG_RESP_TASKGAIN) == 44);

struct [[gnu::packed]] MSG_REQUEST_GAINDAILYAWARD : RequestHead {
    static constexpr uint16_t kId = 1068;
    int32_t chestId;
};
static_assert(sizeof(MSG_REQUEST_GAINDAILYAWARD) == 16);

struct [[gnu::packed]] MSG_RESP_GAINDAILYAWARD : MsgHead {
    static constexpr uint16_t kId = 1069;
    int32_t chestId;
    int32_t itemId;
    int32_t bound;
    int32_t itemCount;
};
static_assert(sizeof(MSG_RESP_GAINDAILYAWARD) == 20);

struct [[gnu::packed]] MSG_REQUEST_ONLINEAWARD : RequestHead {
    static constexpr uint16_t kId = 1091;
};
static_assert(sizeof(MSG_REQUEST_ONLINEAWARD) == 12);

/// The next award for time spent online.
struct [[gnu::packed]] MSG_RESP_ONLINEAWARD : MsgHead {
    static constexpr uint16_t kId = 1092;
    static constexpr int kNoneLeft = -1;
    int32_t awardId;
    Unread<4> unread8;
    int32_t remainingSeconds;
};
static_assert(sizeof(MSG_RESP_ONLINEAWARD) == 16);

struct [[gnu::packed]] MSG_REQUEST_GETONLINEAWARD : RequestHead {
    static constexpr uint16_t kId = 1093;
};
static_assert(sizeof(MSG_REQUEST_GETONLINEAWARD) == 12);

struct [[gnu::packed]] MSG_RESP_GETONLINEAWARD : MsgHead {
    static constexpr uint16_t kId = 1094;
    int32_t result;  ///< 0 when it was taken
    int32_t itemId;  ///< or kNoItem
    int32_t itemCount;
};
static_assert(sizeof(MSG_RESP_GETONLINEAWARD) == 16);

struct [[gnu::packed]] MSG_RQUEST_ACCEPTTASK : RequestHead {
    static constexpr uint16_t kId = 1095;
    // Unsigned here but signed in the list and the answer; they agree up to 32767.
    uint16_t questId;
};
static_assert(sizeof(MSG_RQUEST_ACCEPTTASK) == 14);

struct [[gnu::packed]] MSG_RESP_ACCEPTTASK : MsgHead {
    static constexpr uint16_t kId = 1096;
    // The head (4), questId (2) and the first byte of result (1), so a record of this length ends
    // inside result.
    static constexpr size_t kMinSize = 7;
    int16_t questId;
    int32_t result;  ///< 0 when it was accepted
};
static_assert(sizeof(MSG_RESP_ACCEPTTASK) == 10);
