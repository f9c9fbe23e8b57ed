#pragma once

#include "Net/Requests/Request.h"

/// SendMsg's builders for the player, items, quests, the lottery and servers.
struct PlayerBuilders {};

/// NetCtrl's operations that send them.
struct PlayerRequests {};
