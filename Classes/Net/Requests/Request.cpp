/*
 * Ties the request helpers to the connection and the player state, holding no state itself.
 */
#include "Net/Requests/Request.h"

#include "Ctrl/PlayerInfoCtrl.h"
#include "Net/NetCtrl.h"

uint32_t takeSequenceNumber() { return net().nextSequenceNumber(); }

int32_t ownPlayerId() { return playerState().getGuid(); }

void queueRequest(RequestBuffer request) { net().pushSendDataToPool(std::move(request)); }
