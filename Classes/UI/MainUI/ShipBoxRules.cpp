/*
 * Works out limits for ship orders and for the parts of a design, from its arguments alone.
 */
#include "UI/MainUI/ShipBoxRules.h"

#include "Ctrl/Arithmetic.h"
#include "Ctrl/PlayerInfo.h"
#include "Ctrl/ShipDesign.h"

namespace {

constexpr int kMostShipsPerOrder = 50'000;
/// A little over 1, so that a product that should be whole is not cut to the number below.
constexpr float kWholeVolume = 1.000001f;

// A resource that costs nothing gives the largest int, so it never decides the minimum.
int paidFor(int64_t held, int cost) { return cost > 0 ? saturated(held / cost) : std::numeric_limits<int>::max(); }

}  // namespace

int affordableShips(const ShipModelInfoEx& design, const MSG_RESP_PLAYERRESOURCE& held) {
    return std::min(
        {paidFor(held.metal, design.metal), paidFor(held.he3, design.he3), paidFor(held.funds, design.funds)});
}

int largestShipOrder(const ShipModelInfoEx& design, const MSG_RESP_PLAYERRESOURCE& held, int orderLimit) {
    return std::min({orderLimit, kMostShipsPerOrder, affordableShips(design, held)});
}

// A volume of 100 with 0.2 off gives about 80.0001, cut to 80.
int reducedVolume(int volume, float reduction) {
    return std::max(0, saturated(static_cast<float>(volume) * (kWholeVolume - reduction)));
}

int mostPieces(int64_t room, int unitVolume, int limit, int fitted) {
    // This also keeps a zero volume out of the division below. Room 25 at volume 10 fits 2.
    if (unitVolume <= 0) return limit != 0 ? limit : fitted;
    const int fitting = std::max(0, saturated(room / unitVolume));
    return limit != 0 ? std::min(limit, fitting) : fitting;
}
