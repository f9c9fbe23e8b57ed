#pragma once

#include "Net/Record.h"

// The records that open a connection and keep it alive, in the order in which they are exchanged.

using SessionKeyText = FixedText<128>;
/// The login server's ticket for the game server.
using CheckOutText = FixedText<25>;

/// Asks the login server what it knows of an account.
struct [[gnu::packed]] MSG_REQUEST_LOGININFO : MsgHead {
    static constexpr uint16_t kId = 1914;
    Unread<4> reserved;
    uint64_t accountId = 0;
    SessionKeyText sessionKey;
    Unread<4> padding;
};
static_assert(sizeof(MSG_REQUEST_LOGININFO) == 148);

struct [[gnu::packed]] MSG_RESP_LOGININFO : MsgHead {
    static constexpr uint16_t kId = 1915;
    Unread<4> reserved;
    int32_t hasRole = 0;
    int32_t gameServerId = 0;
};
static_assert(sizeof(MSG_RESP_LOGININFO) == 16);

/// Logs in at the login server.
struct [[gnu::packed]] MSG_CLIENT_LOGINTOL : MsgHead {
    static constexpr uint16_t kId = 502;
    uint32_t sequence = 0;
    uint64_t accountId = 0;
    SessionKeyText sessionKey;
    int32_t gameServerId = 0;
    int32_t registerFlag = 0;  ///< 1 asks for a new role
    NameText registerName;
};
static_assert(sizeof(MSG_CLIENT_LOGINTOL) == 184);

/// Hands the client over to a game server.
struct [[gnu::packed]] MSG_RESP_LOGINTOL : MsgHead {
    static constexpr uint16_t kId = 504;
    int32_t port = 0;
    Unread<8> reserved;
    FixedText<32> address;  ///< dotted IPv4
    CheckOutText checkOutText;
};
static_assert(sizeof(MSG_RESP_LOGINTOL) == 73);

/// Logs in at the game server.
struct [[gnu::packed]] MSG_CLIENT_LOGINTOG : MsgHead {
    static constexpr uint16_t kId = 503;
    uint32_t sequence = 0;
    uint64_t accountId = 0;
    CheckOutText checkOutText;
    SessionKeyText sessionKey;
    NameText registerName;
    uint8_t registerFlag = 0;
    Unread<1> padding;
};
static_assert(sizeof(MSG_CLIENT_LOGINTOG) == 203);

/// The game server's verdict on a login.
struct [[gnu::packed]] MSG_RESP_LOGINTOG : MsgHead {
    static constexpr uint16_t kId = 505;
    int8_t result = 0;  ///< 0, or the number of the failure text to show
    int32_t playerId = 0;
    int32_t loginValue = 0;
};
static_assert(sizeof(MSG_RESP_LOGINTOG) == 13);

/// Asks for the player's whole state.
struct [[gnu::packed]] MSG_REQUEST_PLAYERINFO : RequestHead {
    static constexpr uint16_t kId = 1017;
    int32_t platformId = 0;
};
static_assert(sizeof(MSG_REQUEST_PLAYERINFO) == 16);

/// The heartbeat.
struct [[gnu::packed]] MSG_GAME_CLIENTACTIVE : RequestHead {
    static constexpr uint16_t kId = 1020;
};
static_assert(sizeof(MSG_GAME_CLIENTACTIVE) == 12);

struct [[gnu::packed]] MSG_GAME_CLOSECLIENT : MsgHead {
    static constexpr uint16_t kId = 1019;
};
static_assert(sizeof(MSG_GAME_CLOSECLIENT) == 4);

struct [[gnu::packed]] MSG_RESP_RECONNECTRESULT : MsgHead {
    static constexpr uint16_t kId = 1015;
    int8_t result = 0;  ///< 0 tells the client to connect to its game server again
};
static_assert(sizeof(MSG_RESP_RECONNECTRESULT) == 5);

/// Tells the client to connect to its game server again.
struct [[gnu::packed]] MSG_RESP_RECONNECTGAME : MsgHead {
    static constexpr uint16_t kId = 1023;
};
static_assert(sizeof(MSG_RESP_RECONNECTGAME) == 4);

/// Whether a name is free for a new role.
struct [[gnu::packed]] MSG_RESP_CHECKREGISTERNAME : MsgHead {
    static constexpr uint16_t kId = 1918;
    Unread<8> reserved;
    NameText name;
    int32_t result = 0;  ///< 0 accepts the name
};
static_assert(sizeof(MSG_RESP_CHECKREGISTERNAME) == 48);
