#pragma once

#include <cstdint>

struct MSG_RESP_PLAYERRESOURCE;
struct ShipModelInfoEx;

/// How many ships of a design the resources pay for.
int affordableShips(const ShipModelInfoEx& design, const MSG_RESP_PLAYERRESOURCE& held);
/// The most ships that one production order can have. It may be 0.
int largestShipOrder(const ShipModelInfoEx& design, const MSG_RESP_PLAYERRESOURCE& held, int orderLimit);

/// The room that a part takes, after research has taken a fraction off.
int reducedVolume(int volume, float reduction);
/// The most pieces of a part that fit the room. A `limit` of 0 is none. A part that takes no room
/// stops at its limit, or without one at the pieces that are `fitted` now.
int mostPieces(int64_t room, int unitVolume, int limit, int fitted);
