/*
 * Applies the market's answers to the client's copies: offers are stored as they arrive, while
 * listings, purchases and exchanges change the player's stocks. Charges go through charge(), which
 * edits the resource record in place and then hands it to its setter.
 */
#include "Ctrl/CTradeInfoCtrl.h"

#include "Ctrl/PlayerInfoCtrl.h"

namespace {

/// An unknown currency takes nothing.
void charge(int currency, int amount) {
    MSG_RESP_PLAYERRESOURCE& resources = playerState().getPlayerResourceInfo();
    // Compared as plain numbers, so a currency straight from a record needs no cast to the enum.
    if (currency == static_cast<int>(TradeCurrency::Funds)) reduceStock(resources, Resource::Funds, amount);
    if (currency == static_cast<int>(TradeCurrency::MallPoints)) reduceStock(resources, Resource::MallPoints, amount);
    playerState().setPlayerResourceInfo(resources);
}

}  // namespace

void CTradeInfoCtrl::Init() {
    using Self = CTradeInfoCtrl;
    subscribe(this, &Self::do_MSG_RESP_TRADEGOODS, &Self::do_MSG_RESP_TRADEINFO, &Self::do_MSG_RESP_MYTRADEINFO,
              &Self::do_MSG_RESP_BUYTRADEGOODS, &Self::do_MSG_RESP_EXCHANGERES);
}

void CTradeInfoCtrl::do_MSG_RESP_TRADEGOODS(const MSG_RESP_TRADEGOODS& listing) {
    if (listing.result != 0) return;
    // A successful listing costs its fee, and the goods leave the player's stock at once. Anything
    // that is not a ship is taken from the items, as not bound.
    charge(static_cast<int>(listing.currency), listing.fee);
    if (listing.kind == GoodsKind::Ships) {
        playerState().GetShipInfoCtrl().DelShipNum(listing.goodsId, listing.amount);
    } else {
        playerState().GetPropsInfoCtrl().DelPropsCount(listing.goodsId, listing.amount, 0);
    }
}

void CTradeInfoCtrl::do_MSG_RESP_TRADEINFO(const MSG_RESP_TRADEINFO&, Offers offers) {
    // Replaces the former page, so a purchase is looked up only among the offers that came last.
    trade_.marketPage.assign(offers.begin(), offers.end());
}

void CTradeInfoCtrl::do_MSG_RESP_MYTRADEINFO(const MSG_RESP_MYTRADEINFO&, Offers offers) {
    trade_.ownOffers.assign(offers.begin(), offers.end());
}

void CTradeInfoCtrl::do_MSG_RESP_BUYTRADEGOODS(const MSG_RESP_BUYTRADEGOODS& purchase) {
    if (purchase.result != 0) return;
    auto& page = trade_.marketPage;
    const auto bought =
        std::find_if(page.begin(), page.end(), [&](const auto& offer) { return offer.offerId == purchase.offerId; });
    if (bought == page.end()) return;
    // The offer is removed before the charge, so a repeated answer finds nothing and takes
    // nothing.
    page.erase(bought);
    charge(purchase.currency, purchase.price);
}

void CTradeInfoCtrl::do_MSG_RESP_EXCHANGERES(const MSG_RESP_EXCHANGERES& exchange) {
    MSG_RESP_PLAYERRESOURCE& resources = playerState().getPlayerResourceInfo();
    const auto change = [&](Resource resource, int64_t amount) {
        // A change of -500 takes 500 and one of 20 adds 20. In 64 bits even the lowest 32-bit
        // value can be negated.
        amount < 0 ? reduceStock(resources, resource, -amount) : addStock(resources, resource, amount);
    };
    change(Resource::Metal, exchange.metalChange);
    change(Resource::He3, exchange.he3Change);
    playerState().setPlayerResourceInfo(resources);
}
