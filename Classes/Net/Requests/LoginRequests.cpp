/*
 * Builds the messages that log the client in, keep the connection alive and close it. The login
 * and heartbeat builders read only the LoginData and the sequence number they are given, so the
 * network thread can call them without touching main-thread state. getPlayerInfo() goes through
 * stamp() and playerState() instead, which ties it to the main thread.
 */
#include "Net/Requests/LoginRequests.h"

#include "Ctrl/PlayerInfoCtrl.h"
#include "Net/Records/Login.h"

RequestBuffer LoginBuilders::getMsgRequestServerInfo(const LoginData& login) {
    return toWire<MSG_REQUEST_LOGININFO>(
        {.accountId = login.accountId, .sessionKey = SessionKeyText::unterminated(login.sessionKey)});
}

RequestBuffer LoginBuilders::getMsgLoginToL(const LoginData& login, uint32_t sequence) {
    return toWire<MSG_CLIENT_LOGINTOL>({.sequence = sequence,
                                        .accountId = login.accountId,
                                        .sessionKey = SessionKeyText::unterminated(login.sessionKey),
                                        .gameServerId = login.gameServerId,
                                        .registerFlag = login.registerFlag,
                                        .registerName = login.registerName});
}

// The flag is narrowed to one byte here, while getMsgLoginToL() passes it whole, so it has to stay
// within 0 to 255: 256 would arrive as 0.
RequestBuffer LoginBuilders::getMsgLoginToGame(const LoginData& login, uint32_t sequence) {
    return toWire<MSG_CLIENT_LOGINTOG>({.sequence = sequence,
                                        .accountId = login.accountId,
                                        .checkOutText = CheckOutText::unterminated(login.checkOutText),
                                        .sessionKey = SessionKeyText::unterminated(login.sessionKey),
                                        .registerName = login.registerName,
                                        .registerFlag = static_cast<uint8_t>(login.registerFlag)});
}

RequestBuffer LoginBuilders::getMsgHeatbeat(const LoginData& login, uint32_t sequence) {
    MSG_GAME_CLIENTACTIVE beat;
    beat.sequence = sequence;
    // Taken from the login data because ownPlayerId() may only be called on the main thread. It is
    // -1 until the id is filled in.
    beat.senderId = login.playerId;
    return toWire(beat);
}

RequestBuffer LoginBuilders::getPlayerInfo() {
    return stamp<MSG_REQUEST_PLAYERINFO>({.platformId = playerState().getPlatId()});
}

RequestBuffer LoginBuilders::getCloseClient() { return toWire(MSG_GAME_CLOSECLIENT{}); }
