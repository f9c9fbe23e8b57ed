/*
 * Runs the player's bag and warehouse: using, buying, discarding, moving and winning items. Bound
 * and unbound items of one id are counted apart throughout. Whatever spends from the bag goes
 * through take, which removes the full count or nothing, and only then are effects or goods handed
 * out. What an item does comes from its row in the property table, except for the timed effects
 * and pack contents listed here by id.
 */
#include "Ctrl/Arithmetic.h"
#include "Ctrl/PropsInfoCtrl.h"
#include "SourceCtrl/SourceCtrl.h"
#include "sandbox/World.h"

namespace sandbox {

namespace {

using Effect = enPlayerTimeQueueType;

// Items listed here start or extend a timed effect, and use checks this table before any column of
// the item's row.
const std::map<int, Effect> kEffectOfItem = {
    {900, Effect::BuildQueues}, {902, Effect::Truce},       {905, Effect::MetalBoost}, {906, Effect::He3Boost},
    {907, Effect::FundsBoost},  {930, Effect::DoubleFunds}, {937, Effect::Truce},      {939, Effect::FundsStar},
    {940, Effect::MetalStar},   {941, Effect::He3Star},     {942, Effect::PlainStar},  {943, Effect::Prosperity},
    {5100, Effect::BountyStar}};

// Each pack used gives one of every item in its list.
const std::map<int, std::vector<int>> kContents = {
    {934, {1120}},
    {Items::kColonistGift, {900, 902, 904, 905, 906, 907, 912, 915, 918, 927}},
    {936, {913, 916, 919, 943}},
    {938, {9}}};
const std::vector<int> kChestContents = {912, 1119};

constexpr int kBagSlotsAdded = 5;

const PropertyMap& itemRow(int itemId) { return tables().FindPropertyMapBySecond(Table::Props, itemId); }

}  // namespace

Items::Items(World& owner) : Area(owner) {
    answer(&Items::use, &Items::buy, &Items::discard, &Items::move, &Items::enlargeBag, &Items::draw);
}

void Items::populate(Profile profile) {
    // Every profile gets the gift, a new player nothing else.
    give(kColonistGift, 1, true);
    if (profile == Profile::NewPlayer) return;

    // Something for every page of the bag.
    const std::pair<int, int> unbound[] = {{0, 2},   {9, 1},   {19, 1},   {605, 1},  {745, 1},  {900, 1},  {901, 1},
                                           {902, 2}, {903, 1}, {904, 3},  {912, 12}, {916, 2},  {921, 5},  {922, 1},
                                           {925, 4}, {927, 3}, {1119, 8}, {1120, 4}, {1126, 1}, {1502, 2}, {4000, 1}};
    for (const auto& [itemId, count] : unbound) give(itemId, count, false);
    give(912, 3, true);
    give(927, 2, true);
}

void Items::sendStartUp() {
    std::vector<Props> stacks;
    for (const ItemStacks* place : {&bag, &warehouse}) {
        // The flag is set on the copy made for the message, since the two places themselves do not
        // record it.
        for (const auto& [itemId, stack] : *place) stacks.emplace_back(stack).inWarehouse = place == &warehouse;
    }
    world.send(MSG_RESP_PROPSINFO{}, stacks);
}

bool Items::take(int itemId, int count, bool bound) {
    // A count of zero or less is refused before the bag is touched, so callers may pass on the
    // client's number unchecked. Too few items of the asked binding also fail, with no recourse to
    // the other kind.
    return count > 0 && bag.count(itemId, bound) >= count && bag.remove(itemId, count, bound);
}

void Items::use(const MSG_REQUEST_USEPROPS& request) {
    using Kind = MSG_RESP_USEPROPS::Kind;
    const int itemId = request.itemId;
    const bool bound = request.bound;
    MSG_RESP_USEPROPS used{.itemId = itemId, .bound = bound, .grantedBound = bound, .countUsed = request.count};
    // The items leave the bag before any effect, and a failure is answered with result 1 and
    // nothing granted.
    used.result = !take(itemId, request.count, bound);
    if (used.result != 0) return world.send(used);

    Player& player = world.player;
    const PropertyMap& item = itemRow(itemId);
    // A column may be present with a negative value, which counts as teaching nothing, and the
    // item falls through to the next case.
    const auto teaches = [&](const char* column) { return item.has(column) && item.integer(column) >= 0; };
    // The first match decides: timed effect, hull, part, action points, and last a pack of
    // resources and items.
    if (kEffectOfItem.contains(itemId)) {
        // Multiplied in 64 bits and then clamped, so a large count cannot overflow the duration.
        player.extend(kEffectOfItem.at(itemId), saturated(int64_t{item.integer("Time")} * request.count));
    } else if (teaches("ShipBodyID")) {
        used.kind = Kind::Hull;
        used.grantedIds[0] = item.integer("ShipBodyID");
        world.ships.learn(BlueprintKind::Hull, used.grantedIds[0]);
    } else if (teaches("ShipPartID")) {
        used.kind = Kind::Part;
        used.grantedIds[0] = item.integer("ShipPartID");
        world.ships.learn(BlueprintKind::Part, used.grantedIds[0]);
    } else if (item.has("Sp")) {
        player.resources.actionPoints += item.integer("Sp") * request.count;
    } else {
        used.kind = Kind::Pack;
        fillPack(item, used);
    }
    // The total after use, not the gain, and it is filled in for every kind of item.
    used.actionPoints = player.resources.actionPoints;
    world.send(used);
    if (kEffectOfItem.contains(itemId)) player.sendTimeQueues();
}

// The answer serves as input too: its item id, count and binding must be set before the call. The
// amounts granted are written back into it.
void Items::fillPack(const PropertyMap& item, MSG_RESP_USEPROPS& pack) {
    const auto amount = [&](const char* column) { return saturated(int64_t{item.integer(column)} * pack.countUsed); };
    Player& player = world.player;
    // The assignment inside the call puts the same amount into the answer as is handed to the
    // stock.
    addStock(player.resources, Resource::He3, pack.he3 = amount("He3"));
    addStock(player.resources, Resource::Metal, pack.metal = amount("Metal"));
    addStock(player.resources, Resource::Funds, pack.funds = amount("Money"));
    addStock(player.resources, Resource::Vouchers, pack.vouchers = amount("Coins"));
    player.role.badges += pack.badges = amount("Badge");
    player.role.honor += pack.honor = amount("Honor");
    player.role.chips += pack.chips = amount("Chips");

    const int packId = pack.itemId;
    const bool isChest = PropsInfoCtrl::GetBoxLevel(packId) > 0;
    // An item with neither a chest level nor listed contents is done once its resources are paid.
    // This check also keeps the lookup below from throwing.
    if (!isChest && !kContents.contains(packId)) return;
    for (const int itemId : isChest ? kChestContents : kContents.at(packId)) {
        // Three of pack 936 give three each of 913, 916, 919 and 943, bound if the packs were
        // bound.
        give(itemId, pack.countUsed, pack.grantedBound);
        pack.grantedIds[pack.grantedCount] = itemId;
        // The index moves on only here, after both arrays have been filled for the same item.
        pack.grantedCounts[pack.grantedCount++] = int{pack.countUsed};
    }
}

void Items::buy(const MSG_REQUEST_BUYGOODS& request) {
    using enum MallCurrency;
    Player& player = world.player;
    const auto currency = static_cast<MallCurrency>(request.currency);
    const char* column = currency == Badges ? "BuyBadge" : currency == Honor ? "BuyHonor" : "Cash";
    // A price too large for an int is clamped instead of wrapping round to a small or negative
    // sum.
    const int price = saturated(int64_t{itemRow(request.itemId).integer(column)} * request.count);

    // The answer cannot tell of a refusal, so a purchase that fails has none.
    if (price <= 0) return;
    if (currency == Badges) {
        if (player.role.badges < price) return;
        player.role.badges -= price;
    } else if (currency == Honor) {
        if (player.role.honor < price) return;
        player.role.honor -= price;
    } else if (!player.pay(currency == MallPoints ? Resource::MallPoints : Resource::Vouchers, price)) {
        return;
    }
    // Only goods bought with mall points come unbound.
    const bool bound = currency != MallPoints;
    give(request.itemId, request.count, bound);
    if (isCappedItem(request.itemId)) player.resources.cappedItemsBought += request.count;
    world.send(MSG_RESP_BUYGOODS{
        .itemId = request.itemId, .totalPrice = price, .count = request.count, .bound = bound, .currency = currency});
}

void Items::discard(const MSG_REQUEST_DELETEPROPS& request) {
    // Nothing is discarded when the bag holds too few, and the answer then reports a count of 0.
    const int count = take(request.itemId, request.count, request.bound) ? request.count : 0;
    world.send(MSG_RESP_DELETEPROPS{.itemId = request.itemId, .count = count, .bound = request.bound});
}

void Items::move(const MSG_REQUEST_PROPSMOVE& request) {
    const bool storing = request.direction == MoveDirection::ToWarehouse;
    ItemStacks& from = storing ? bag : warehouse;
    ItemStacks& to = storing ? warehouse : bag;
    // Unlike take, this moves what there is: asking for 10 of 4 moves 4, and a negative count
    // moves none. The answer carries the number really moved.
    const int count = std::clamp(int{request.count}, 0, from.count(request.itemId, request.bound));
    from.remove(request.itemId, count, request.bound);
    to.add(request.itemId, count, request.bound);
    world.send(MSG_RESP_PROPSMOVE{
        .direction = request.direction, .itemId = request.itemId, .count = count, .bound = request.bound});
}

void Items::enlargeBag(const MSG_REQUEST_ADDPACK&) {
    // The compound assignment yields the new capacity, so the client gets the total and not the
    // five slots added.
    world.send(MSG_RESP_ADDPACK{.bagCapacity = world.player.role.bagCapacity += kBagSlotsAdded});
}

void Items::draw(const MSG_REQUEST_GAINLOTTERY& request) {
    using Paid = MSG_RESP_GAINLOTTERY::Paid;
    Player& player = world.player;
    const auto paid = static_cast<Paid>(request.drawType);
    if (paid == Paid::Free) {
        // One free draw, or three while Prosperity lasts; beyond that the request gets no answer.
        if (player.role.drawsUsed >= (player.has(Effect::Prosperity) ? 3 : 1)) return;
        ++player.role.drawsUsed;
    } else if (!player.pay(paid == Paid::MallPoints ? Resource::MallPoints : Resource::Vouchers,
                           player.role.drawPrice)) {
        return;
    }
    // The prizes come in turn, so that a test knows what it will win.
    const int number = draws_++ % std::max(tables().GetChildCount(Table::Lottery), 1);
    const PropertyMap& prize = tables().FindPropertyMap(Table::Lottery, number);
    const MSG_RESP_GAINLOTTERY won{.playerId = Player::kId,
                                   .playerName = player.role.name,
                                   .paid = paid,
                                   .prizeNumber = number,
                                   .itemId = prize.integer("PropsId"),
                                   .itemCount = prize.integer("Num"),
                                   .bound = 1};
    give(won.itemId, won.itemCount, true);
    world.send(won);
}

}  // namespace sandbox
