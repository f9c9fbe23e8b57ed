#pragma once

#include "Net/Requests/Request.h"

/// What the client does next at the login server.
enum class LoginStep { AskForLoginInfo = 0, LogIn = 1, AwaitGameServer = 2 };

/// What the login records and the heartbeat carry. The network thread builds them from a copy of its own.
struct LoginData {
    uint64_t accountId = 0;
    int32_t playerId = -1;
    int32_t gameServerId = -1;
    int32_t registerFlag = 0;
    std::string registerName;
    std::string sessionKey;
    std::string checkOutText;
};

/// SendMsg's builders for logging in and staying connected. Those that take the login data suit any thread.
struct LoginBuilders {
    static RequestBuffer getMsgRequestServerInfo(const LoginData& login);
    static RequestBuffer getMsgLoginToL(const LoginData& login, uint32_t sequence);
    static RequestBuffer getMsgLoginToGame(const LoginData& login, uint32_t sequence);
    static RequestBuffer getMsgHeatbeat(const LoginData& login, uint32_t sequence);
    static RequestBuffer getPlayerInfo();
    static RequestBuffer getCloseClient();
};
