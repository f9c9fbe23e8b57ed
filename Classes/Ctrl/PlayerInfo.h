#pragma once

#include "Net/Records/Player.h"

/// What can be spent.
enum class Resource { Funds = 0, MallPoints = 1, Metal = 2, He3 = 3, Vouchers = 4 };

/// Any payment that is not in mall points is in vouchers.
constexpr Resource resourceOf(Payment payment) {
    return payment == Payment::MallPoints ? Resource::MallPoints : Resource::Vouchers;
}

int64_t stockOf(const MSG_RESP_PLAYERRESOURCE& resources, Resource resource);
/// Adding wraps at 32 bits; reducing stops at 0.
void addStock(MSG_RESP_PLAYERRESOURCE& resources, Resource resource, int64_t amount);
void reduceStock(MSG_RESP_PLAYERRESOURCE& resources, Resource resource, int64_t amount);

/// Who the player is, and the two records that nearly every screen reads.
struct PlayerInfo {
    uint64_t accountId = ~uint64_t{0};
    int32_t playerId = -1;
    int32_t loginValue = 0;
    MSG_ROLE_INFO role{};
    MSG_RESP_PLAYERRESOURCE resources{};
    bool hasChosenName = false;
    bool isAccountBound = false;
    int32_t signInState = -1;  ///< the daily award that is due; negative for none
    int32_t ratingState = -1;

    int getPropsPack() const { return role.bagCapacity; }
    /// Whether the bag has that many free slots.
    bool IsBegCanStoreNum(int slots) const;
};
