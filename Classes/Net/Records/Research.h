/*
 * Lays out the messages that start, list, speed up, cancel and complete researches, and the answer
 * to buying a queue. The techId is the key that joins them: a start is answered with the time left
 * and the funds spent, a cancellation with the funds refunded, and completion is a record of its
 * own. Learned and running technologies arrive as two separate lists, each with a count and a
 * fixed array.
 */
#pragma once

#include "Net/Records/Common.h"

/// Starts a research.
struct [[gnu::packed]] MSG_REQUEST_CREATETECH : RequestHead {
    static constexpr uint16_t kId = 1209;
    int32_t techId;
    int32_t option;  ///< always 0
};
static_assert(sizeof(MSG_REQUEST_CREATETECH) == 20);

struct [[gnu::packed]] MSG_RESP_CREATETECH : MsgHead {
    static constexpr uint16_t kId = 1210;
    int32_t techId;
    int32_t remainingSeconds;
    int32_t funds;  ///< spent
    int16_t extra;
};
static_assert(sizeof(MSG_RESP_CREATETECH) == 18);

struct [[gnu::packed]] MSG_RESP_TECHINFO_TEMP {
    int16_t techId;
    // The list holds learned technologies, so a level of 0 is the first level and not a missing
    // one.
    int16_t level;  ///< from 0
};
static_assert(sizeof(MSG_RESP_TECHINFO_TEMP) == 4);

/// The technologies that are learned.
struct [[gnu::packed]] MSG_RESP_TECHINFO : MsgHead {
    static constexpr uint16_t kId = 1212;
    int32_t count;
    // Room for 150, of which count are in use: 4 + 4 + 150 * 4 = 608. The ids are 16 bits wide
    // here and 32 bits in the other research records.
    MSG_RESP_TECHINFO_TEMP entries[150];
};
static_assert(sizeof(MSG_RESP_TECHINFO) == 608);

struct [[gnu::packed]] MSG_REQUEST_TECHUPGRADEINFO : RequestHead {
    static constexpr uint16_t kId = 1215;
};
static_assert(sizeof(MSG_REQUEST_TECHUPGRADEINFO) == 12);

// Packed to 10 bytes, so entries do not stay aligned: the first starts at offset 8 of the list,
// the second at 18. Copy the 32-bit members out instead of pointing an int32_t pointer at them.
struct [[gnu::packed]] MSG_RESP_TECHUPGRADEINFO_TEMP {
    int32_t remainingSeconds;
    int32_t techId;
    int16_t extra;
};
static_assert(sizeof(MSG_RESP_TECHUPGRADEINFO_TEMP) == 10);

/// The researches under way.
struct [[gnu::packed]] MSG_RESP_TECHUPGRADEINFO : MsgHead {
    static constexpr uint16_t kId = 1216;
    int16_t speedUpPercent;
    int16_t count;
    MSG_RESP_TECHUPGRADEINFO_TEMP entries[20];
};
static_assert(sizeof(MSG_RESP_TECHUPGRADEINFO) == 208);

struct [[gnu::packed]] MSG_REQUEST_CANCELTECH : RequestHead {
    static constexpr uint16_t kId = 1217;
    int32_t techId;
};
static_assert(sizeof(MSG_REQUEST_CANCELTECH) == 16);

struct [[gnu::packed]] MSG_RESP_CANCELTECH : MsgHead {
    static constexpr uint16_t kId = 1218;
    int32_t techId;
    int32_t funds;  ///< refunded
};
static_assert(sizeof(MSG_RESP_CANCELTECH) == 12);

struct [[gnu::packed]] MSG_RESP_CREATETECHCOMPLETE : MsgHead {
    static constexpr uint16_t kId = 1219;
    // Names the technology but not the level it has reached.
    int32_t techId;
};
static_assert(sizeof(MSG_RESP_CREATETECHCOMPLETE) == 8);

struct [[gnu::packed]] MSG_REQUEST_SPEEDTECH : RequestHead {
    static constexpr uint16_t kId = 1228;
    int32_t techId;
    int32_t speedUpKind;
    Payment payment;
};
static_assert(sizeof(MSG_REQUEST_SPEEDTECH) == 24);

struct [[gnu::packed]] MSG_RESP_SPEEDTECH : MsgHead {
    static constexpr uint16_t kId = 1229;
    // Keeps payment at offset 16 and price at 20. No techId can be read from this answer, so it
    // does not tell by itself which research was sped up.
    Unread<12> unread4;
    Payment payment;
    int32_t price;
};
static_assert(sizeof(MSG_RESP_SPEEDTECH) == 24);

struct [[gnu::packed]] MSG_RESP_BUYBUILDQUEUE : MsgHead {
    static constexpr uint16_t kId = 1932;
    static constexpr int kRefused = 1;
    int32_t result;
    int32_t price;   ///< in mall points
    int32_t queues;  ///< for the confirmation
};
static_assert(sizeof(MSG_RESP_BUYBUILDQUEUE) == 16);
