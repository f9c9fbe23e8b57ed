/*
 * Runs a market where invented sellers and the player list items, and where the player buys, lists
 * and takes back. Here offers enter the shared list through add() and leave it through deliver().
 * Payment goes through the player's area and goods through the items area. Changing the bag sends
 * nothing by itself, so deliver() follows it with sendStartUp().
 */
#include "Ctrl/Arithmetic.h"
#include "SourceCtrl/SourceCtrl.h"
#include "sandbox/World.h"

namespace sandbox {

namespace {

constexpr int kRefused = 1;
constexpr int kOffersPerPage = 8;
constexpr int kOfferSeconds = 24 * 3600;

// The tax is a percentage from the trade center's row, raised by a fifth: a price of 1000 at a tax
// of 5 gives 60 before the 0.51 is added. The tax is held in 64 bits, which keeps the product from
// overflowing an int. The floor of 1 means that a listing is never free.
int listingFee(int price, int tradeCenterLevel) {
    const int kind = static_cast<int>(BuildingKind::TradeCenter);
    const int64_t tax = tables().FindPropertyMap(Table::Building, kind, tradeCenterLevel).integer("Tax");
    return std::max(saturated(static_cast<float>(price * tax) * 1.2f / 100 + 0.51f), 1);
}

Resource resourceOf(TradeCurrency currency) {
    return currency == TradeCurrency::Funds ? Resource::Funds : Resource::MallPoints;
}

// Bag page 0 becomes category 2 and page 2 becomes category 1. A page outside the array gives -1
// instead of an index past its end.
int categoryOf(int itemId) {
    constexpr int kByBagPage[] = {2, 3, 1, 4};
    const int page = tables().FindFirstPropertyMapBySecond(Table::Props, itemId).integer("PackID");
    return page >= 0 && page < std::ssize(kByBagPage) ? kByBagPage[page] : -1;
}

}  // namespace

Market::Market(World& owner) : Area(owner) {
    answer(&Market::sell, &Market::listOwn, &Market::withdraw, &Market::listPage, &Market::buy);
}

void Market::populate(Profile) {
    constexpr const char* kSellers[] = {"Halden", "Mirelle", "Oskar Vey"};
    int n = 0;
    for (const int itemId : {902, 903, 904, 905, 906, 907, 912, 913, 915, 916, 601, 742, 27, 226, 1119, 1121}) {
        // The first offer costs 1500 * 2 = 3000 funds; the fourth is priced in mall points, at 5 *
        // 5 = 25.
        const bool forPoints = n % 4 == 3;
        add({.sellerName = kSellers[n % 3],
             .sellerId = 3001 + n % 3,
             .goodsId = itemId,
             .amount = 1 + n % 5,
             .price = (forPoints ? 5 : 1500) * (n + 2),
             .currency = forPoints ? TradeCurrency::MallPoints : TradeCurrency::Funds});
        ++n;
    }
}

// Overwrites the id, the time and the kind, so callers leave them out.
void Market::add(Offer offer) {
    offer.offerId = nextOfferId_++;
    offer.remainingSeconds = kOfferSeconds;
    offer.kind = GoodsKind::Items;
    offers.push_back(offer);
}

std::vector<Market::Offer>::iterator Market::find(int sellerId, int offerId) {
    return std::find_if(offers.begin(), offers.end(),
                        [=](const Offer& offer) { return offer.sellerId == sellerId && offer.offerId == offerId; });
}

void Market::deliver(std::vector<Offer>::iterator offer) {
    // The goods are read before the erase, which invalidates the iterator.
    world.items.give(offer->goodsId, offer->amount, false);
    offers.erase(offer);
    world.items.sendStartUp();
}

void Market::sell(const MSG_REQUEST_TRADEGOODS& request) {
    const Resource currency = resourceOf(request.currency);
    const int fee = listingFee(request.price, world.buildings.levelOf(BuildingKind::TradeCenter));
    // take() stands last because it changes the bag: a request refused for another reason leaves
    // the goods alone. The stock has been compared with the fee by then, so the payment below goes
    // through.
    if (request.kind == GoodsKind::Ships || request.amount < 1 || request.price < 1 ||
        stockOf(world.player.resources, currency) < fee || !world.items.take(request.goodsId, request.amount, false)) {
        return world.send(MSG_RESP_TRADEGOODS{.result = kRefused});
    }
    world.player.pay(currency, fee);
    add({.sellerName = world.player.role.name,
         .sellerId = Player::kId,
         .goodsId = request.goodsId,
         .amount = request.amount,
         .price = request.price,
         .currency = request.currency});
    world.send(MSG_RESP_TRADEGOODS{.goodsId = request.goodsId,
                                   .amount = request.amount,
                                   .kind = request.kind,
                                   .currency = request.currency,
                                   .fee = fee});
}

void Market::listOwn(const MSG_REQUEST_MYTRADEINFO&) {
    std::vector<Offer> own = offers;
    std::erase_if(own, [](const Offer& offer) { return offer.sellerId != Player::kId; });
    world.send(MSG_RESP_MYTRADEINFO{}, own);
}

void Market::withdraw(const MSG_REQUEST_DELETETRADEGOODS& request) {
    if (const auto offer = find(Player::kId, request.offerId); offer != offers.end()) deliver(offer);
}

void Market::listPage(const MSG_REQUEST_TRADEINFO& request) {
    std::vector<Offer> page;
    int total = 0;
    for (const Offer& offer : offers) {
        if (categoryOf(offer.goodsId) != request.category) continue;
        if (request.goodsId >= 0 && offer.goodsId != request.goodsId) continue;
        // Each match raises the total, but only those of the wanted page are kept: matches 8 to
        // 15, counted from 0, make up page 1.
        if (total++ / kOffersPerPage == request.page) page.push_back(offer);
    }
    world.send(MSG_RESP_TRADEINFO{.total = total}, page);
}

void Market::buy(const MSG_REQUEST_BUYTRADEGOODS& request) {
    const auto offer = find(request.sellerId, request.offerId);
    if (offer == offers.end() || !world.player.pay(resourceOf(offer->currency), offer->price)) {
        return world.send(MSG_RESP_BUYTRADEGOODS{.result = kRefused, .offerId = request.offerId});
    }
    // The answer goes out first, as deliver() erases the offer it reads from. The price covers the
    // whole offer, not one piece.
    world.send(MSG_RESP_BUYTRADEGOODS{
        .offerId = offer->offerId, .currency = static_cast<int>(offer->currency), .price = offer->price});
    deliver(offer);
}

}  // namespace sandbox
