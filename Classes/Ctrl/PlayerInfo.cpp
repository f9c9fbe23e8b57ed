/*
 * Reads and changes the player's stocks through one helper that finds the field for a resource and
 * replaces it with what a given function makes of it. Reading, adding and reducing differ only in
 * that function.
 */
#include "Ctrl/PlayerInfo.h"

#include "Ctrl/Arithmetic.h"
#include "Ctrl/PlayerInfoCtrl.h"

namespace {

void changeStock(MSG_RESP_PLAYERRESOURCE& resources, Resource resource, auto change) {
    if (resource == Resource::Funds) resources.funds = change(resources.funds);
    if (resource == Resource::MallPoints) resources.mallPoints = change(resources.mallPoints);
    if (resource == Resource::Metal) resources.metal = change(resources.metal);
    if (resource == Resource::He3) resources.he3 = change(resources.he3);
    if (resource == Resource::Vouchers) resources.vouchers = change(resources.vouchers);
}

}  // namespace

int64_t stockOf(const MSG_RESP_PLAYERRESOURCE& resources, Resource resource) {
    int64_t found = 0;
    // The helper writes to what it is given, so reading works on a copy: the function notes the
    // value and hands it back unchanged. A resource without a field gives 0.
    MSG_RESP_PLAYERRESOURCE copy = resources;
    changeStock(copy, resource, [&](auto stock) { return found = stock, stock; });
    return found;
}

void addStock(MSG_RESP_PLAYERRESOURCE& resources, Resource resource, int64_t amount) {
    changeStock(resources, resource, [=](auto stock) { return increased(stock, amount); });
}

void reduceStock(MSG_RESP_PLAYERRESOURCE& resources, Resource resource, int64_t amount) {
    changeStock(resources, resource, [=](auto stock) { return reduced(stock, amount); });
}

bool PlayerInfo::IsBegCanStoreNum(int slots) const {
    // Summed in 64 bits, so a large `slots` cannot overflow. An exact fit counts as room.
    return int64_t{playerState().GetPropsInfoCtrl().getBagPropsNum()} + slots <= getPropsPack();
}
