/*
 * Lays out the records for a player's account: server choice, character deletion, name check,
 * rating, account binding, portraits, sign-in awards and purchases with mall points. Requests
 * mostly start with the 12 bytes of RequestHead and answers with the 4 of MsgHead, so a field's
 * offset is that head plus the fields before it. The two CLIENT_ payloads at the end have no head
 * at all. Field order and width are the wire format, and the asserts catch a changed size but not
 * two swapped fields of equal width.
 */
#pragma once

#include "Net/Records/Common.h"

struct [[gnu::packed]] MSG_REQUEST_GAMESERVERLIST : RequestHead {
    static constexpr uint16_t kId = 1071;
};
static_assert(sizeof(MSG_REQUEST_GAMESERVERLIST) == 12);

// The list lies inside the struct, so the smallest usable record is 552 - 540 = 12 bytes. One of
// 20 bytes carries 8 server numbers.
struct [[gnu::packed]] MSG_RESP_GAMESERVERLIST : MsgHead {
    static constexpr uint16_t kId = 1072;
    Unread<4> unread4;
    // Go through entriesOf(), which clamps this to 0 to 540, so a negative count gives an empty
    // list.
    int32_t count;
    uint8_t entries[540];  ///< server numbers
};
static_assert(sizeof(MSG_RESP_GAMESERVERLIST) == 552);

/// Deletes the player's character on this server.
struct [[gnu::packed]] MSG_REQUEST_DELETESERVER : RequestHead {
    static constexpr uint16_t kId = 1085;
    uint64_t accountId;
};
static_assert(sizeof(MSG_REQUEST_DELETESERVER) == 20);

struct [[gnu::packed]] MSG_RESP_DELETESERVER : MsgHead {
    static constexpr uint16_t kId = 1086;
    int32_t result;  ///< 1 to 9 and 11 to 17 are refusals; any other value means that it was deleted
};
static_assert(sizeof(MSG_RESP_DELETESERVER) == 8);

struct [[gnu::packed]] MSG_REQUEST_SETLEADNUM : RequestHead {
    static constexpr uint16_t kId = 1913;
    int32_t tutorialStep;
};
static_assert(sizeof(MSG_REQUEST_SETLEADNUM) == 16);

// Starts with the bare MsgHead, so it carries neither sequence nor sender: 4 + 8 + 4 + 128 + 36 =
// 180 bytes.
struct [[gnu::packed]] MSG_REQUEST_CHECKREGISTERNAME : MsgHead {
    static constexpr uint16_t kId = 1917;
    int64_t accountId;
    int32_t value;
    FixedText<128> text;
    // Holds 35 characters and the NUL; a longer name is cut without notice.
    FixedText<36> name;
};
static_assert(sizeof(MSG_REQUEST_CHECKREGISTERNAME) == 180);

// The underlying type fixes the width on the wire: 12 bytes of head and 4 of answer make 16.
enum class RatingAnswer : int32_t { Never = 0, Later = 1, Now = 2 };

struct [[gnu::packed]] MSG_REQUEST_START_RATING : RequestHead {
    static constexpr uint16_t kId = 1919;
    RatingAnswer answer;
};
static_assert(sizeof(MSG_REQUEST_START_RATING) == 16);

struct [[gnu::packed]] MSG_RESP_START_RATING : MsgHead {
    static constexpr uint16_t kId = 1920;
    int32_t ratingState;
};
static_assert(sizeof(MSG_RESP_START_RATING) == 8);

struct [[gnu::packed]] MSG_REQUEST_BINDING_ACCOUNT : RequestHead {
    static constexpr uint16_t kId = 1921;
    // Preset, so a default-constructed request already reports the account as bound.
    int32_t bound = 1;
};
static_assert(sizeof(MSG_REQUEST_BINDING_ACCOUNT) == 16);

/// Asks which portraits the player owns.
struct [[gnu::packed]] MSG_REQUEST_ACTIVATE_HEADPORTRAIT : RequestHead {
    static constexpr uint16_t kId = 1922;
};
static_assert(sizeof(MSG_REQUEST_ACTIVATE_HEADPORTRAIT) == 12);

// The ids follow the struct instead of lying in it, so sizeof covers the head alone. With 3
// portraits the record takes 12 + 3 * 4 = 24 bytes, and with none the 12 must still arrive.
struct [[gnu::packed]] MSG_RESP_ACTIVATE_HEADPORTRAIT : MsgHead {
    static constexpr uint16_t kId = 1923;
    using Entry = int32_t;  ///< a portrait's id
    Unread<4> unread4;
    int32_t count;
};
static_assert(sizeof(MSG_RESP_ACTIVATE_HEADPORTRAIT) == 12);

struct [[gnu::packed]] MSG_REQUEST_SET_HEADPORTRAIT : RequestHead {
    static constexpr uint16_t kId = 1924;
    int32_t portraitId;
};
static_assert(sizeof(MSG_REQUEST_SET_HEADPORTRAIT) == 16);

struct [[gnu::packed]] MSG_RESP_SET_HEADPORTRAIT : MsgHead {
    static constexpr uint16_t kId = 1925;
    int32_t result;  ///< 0 when it was set
    int32_t portraitId;
    int32_t price;  ///< in mall points, which the portrait chooser takes off
};
static_assert(sizeof(MSG_RESP_SET_HEADPORTRAIT) == 16);

struct [[gnu::packed]] MSG_REQUEST_SIGNIN_INFO : RequestHead {
    static constexpr uint16_t kId = 1927;
};
static_assert(sizeof(MSG_REQUEST_SIGNIN_INFO) == 12);

struct [[gnu::packed]] MSG_RESP_SIGNIN_INFO : MsgHead {
    static constexpr uint16_t kId = 1928;
    // Test for any negative value here, not just for -1.
    int32_t dueAwardId;   ///< negative when none is due
    int32_t lastAwardId;  ///< -1 when none was taken
};
static_assert(sizeof(MSG_RESP_SIGNIN_INFO) == 12);

struct [[gnu::packed]] MSG_REQUEST_SIGNIN : RequestHead {
    static constexpr uint16_t kId = 1929;
};
static_assert(sizeof(MSG_REQUEST_SIGNIN) == 12);

struct [[gnu::packed]] MSG_RESP_SIGNIN : MsgHead {
    static constexpr uint16_t kId = 1930;
    // The one result named as a refusal. Unlike in the purchase answers, it is not enough to test
    // for nonzero.
    static constexpr int kRefused = 1;
    int32_t result;
    int32_t awardId;
    int32_t mallPoints;
    int32_t vouchers;
    int32_t itemId;  ///< or kNoItem
    int32_t bound;
    int32_t itemCount;
};
static_assert(sizeof(MSG_RESP_SIGNIN) == 32);

struct [[gnu::packed]] MSG_REQUEST_BUYBUILDQUEUE : RequestHead {
    static constexpr uint16_t kId = 1931;
};
static_assert(sizeof(MSG_REQUEST_BUYBUILDQUEUE) == 12);

/// Buys what a spending lacks.
struct [[gnu::packed]] MSG_REQUEST_BUY_RESOURCE : RequestHead {
    static constexpr uint16_t kId = 1933;
    // Three separate amounts in this order, at offsets 12, 16 and 20.
    int32_t he3, metal, funds;
};
static_assert(sizeof(MSG_REQUEST_BUY_RESOURCE) == 24);

struct [[gnu::packed]] MSG_RESP_BUY_RESOURCE : MsgHead {
    static constexpr uint16_t kId = 1934;
    int32_t result;  ///< 0 when they were bought
    int32_t price;   ///< in mall points
};
static_assert(sizeof(MSG_RESP_BUY_RESOURCE) == 12);

/// The payload of MSG_LOCAL_ACCOUNT_BIND_RESULT.
struct [[gnu::packed]] CLIENT_ACCOUNT_BIND_RESULT {
    static constexpr uint16_t kId = 2639;
    static constexpr int kBound = 1;
    // Comes before the result, which therefore lies at offset 256.
    FixedText<256> message;
    int32_t result;
};
static_assert(sizeof(CLIENT_ACCOUNT_BIND_RESULT) == 260);

/// The payload of MSG_LOCAL_ACCOUNT_CHANGE_RESULT.
struct [[gnu::packed]] CLIENT_ACCOUNT_CHANGE_RESULT {
    static constexpr uint16_t kId = 2642;
    // Cancelling is negative and failing is 0, so a plain test for nonzero would take a cancelled
    // change for a success. Compare with SignedIn.
    enum class Result : int32_t { Cancelled = -1, Failed = 0, SignedIn = 1 };
    Result result;
    // Keeps accountId at offset 8. Without it the later fields would shift by 4 bytes.
    Unread<4> unread4;
    uint64_t accountId;
    NameText accountName;
    // Read it through view() or str(), which stop at byte 128 even when no NUL is present.
    FixedText<128> sessionToken;
};
static_assert(sizeof(CLIENT_ACCOUNT_CHANGE_RESULT) == 176);
