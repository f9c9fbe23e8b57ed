/*
 * Keeps the bag and the warehouse in step with the server's answers. A full listing replaces both,
 * and later messages change single stacks. Using or buying an item also changes the player's role
 * and resource records, which belong to PlayerInfoCtrl and are edited in place through references.
 * Such handlers therefore make all their changes first and announce the records once at the end.
 */
#include "Ctrl/PropsInfoCtrl.h"

#include "Ctrl/Arithmetic.h"
#include "Ctrl/PlayerInfoCtrl.h"
#include "SourceCtrl/SourceCtrl.h"

namespace {

const PropertyMap& itemRow(int itemId) { return tables().FindPropertyMapBySecond(Table::Props, itemId); }

// Hands each record back to its own setter. The handlers have already changed the records in place
// by then, so this has to come after the last change.
void announceRoleAndResources() {
    PlayerInfoCtrl& player = playerState();
    player.setPlayerRoleInfo(player.getPlayerRoleInfo());
    player.setPlayerResourceInfo(player.getPlayerResourceInfo());
}

}  // namespace

void PropsInfoCtrl::Init() {
    subscribe(this, &PropsInfoCtrl::do_MSG_RESP_PROPSINFO, &PropsInfoCtrl::do_MSG_RESP_USEPROPS,
              &PropsInfoCtrl::do_MSG_RESP_DELETEPROPS, &PropsInfoCtrl::do_MSG_RESP_PROPSMOVE,
              &PropsInfoCtrl::do_MSG_RESP_ADDPACK, &PropsInfoCtrl::do_MSG_RESP_BUYGOODS);
}

void PropsInfoCtrl::clear() {
    bag_.clear();
    store_.clear();
}

void PropsInfoCtrl::AddPropsCount(int itemId, int count, bool bound) {
    // Looked up before the add, since afterwards the item would be found in any case. The look-up
    // ignores the bound flag, so bound items added to an unbound stack of the same id are not
    // news.
    const bool isNew = !bag_.find(itemId);
    bag_.add(itemId, count, bound);
    if (isNew) PlayerInfoCtrl::SendClientMessage(MSG_LOCAL_PROPS_CHANGED);
}

void PropsInfoCtrl::DelPropsCount(int itemId, int count, bool bound) {
    if (bag_.remove(itemId, count, bound)) PlayerInfoCtrl::SendClientMessage(MSG_LOCAL_PROPS_CHANGED);
}

int PropsInfoCtrl::getBagRemainingSpace() const {
    return reduced(playerState().getPlayerInfo().getPropsPack(), getBagPropsNum());
}

bool PropsInfoCtrl::hasPropsItem(int packId) const {
    return std::any_of(bag_.begin(), bag_.end(), [=](const auto& stack) {
        // The check for the column matters when packId is 0: a missing number reads as 0, and
        // items without a "PackID" would match.
        const PropertyMap& row = tables().FindFirstPropertyMapBySecond(Table::Props, stack.first);
        return row.has("PackID") && row.integer("PackID") == packId;
    });
}

// Card ids run in groups of kCardStars, one id for each star, so the remainder gives 0 for the
// first of a group and the added 1 makes that level 1.
int PropsInfoCtrl::GetCommandCardLevel(int itemId) {
    return SourceCtrl::isCard(itemId) ? itemId % SourceCtrl::kCardStars + 1 : 0;
}

int PropsInfoCtrl::GetBoxLevel(int itemId) {
    for (const SourceCtrl::LevelSeries chests : {SourceCtrl::kMissionChests, SourceCtrl::kTrialChests}) {
        if (chests.holds(itemId)) return chests.levelOf(itemId);
    }
    return 0;
}

// The table counts gem levels from 0, so a "GemLevel" of 2 is shown as 3. An id without a row
// gives 0.
int PropsInfoCtrl::GetGemLevel(int itemId) {
    const PropertyMap& row = itemRow(itemId);
    return row.empty() ? 0 : row.integer("GemLevel") + 1;
}

int PropsInfoCtrl::getCardType(int itemId, int baseId) {
    constexpr int kFirstCardType = 2;
    // With base 100, item 100 reads row 1 and item 105 reads row 6. The subtraction is done in 64
    // bits so that extreme ids cannot overflow an int.
    const PropertyMap& card = itemRow(baseId == kNoItem ? itemId : saturated(int64_t{itemId} - baseId + 1));
    if (!card.has("SkillID")) return kNotACard;
    // The card's "SkillID" leads to its commander, whose "Type" begins at 2 for cards: type 2
    // gives 0, type 3 gives 1.
    const PropertyMap& commander = tables().FindPropertyMapBySecond(Table::Commander, card.integer("SkillID"));
    return commander.empty() ? kUnknownCommander : commander.integer("Type") - kFirstCardType;
}

std::string PropsInfoCtrl::getPropsImage(int itemId) {
    return itemId == kNoItem ? std::string() : itemRow(itemId).text("ImageFileName");
}

// The listing replaces what was held, so both places are emptied before the first stack is added.
void PropsInfoCtrl::do_MSG_RESP_PROPSINFO(const MSG_RESP_PROPSINFO&, std::span<const Props> stacks) {
    clear();
    for (const Props& stack : stacks) {
        ItemStacks& place = stack.inWarehouse ? store_ : bag_;
        // One record carries an unbound and a bound count. They are added separately, as later
        // removals name one or the other.
        for (const bool bound : {false, true}) place.add(stack.id, stack.count(bound), bound);
    }
}

void PropsInfoCtrl::do_MSG_RESP_USEPROPS(const MSG_RESP_USEPROPS& use) {
    using Kind = MSG_RESP_USEPROPS::Kind;
    // A refused use, or one of an item that is not in the bag, changes nothing at all, not even
    // the points.
    if (use.result != 0 || !bag_.find(use.itemId)) return;

    PlayerInfoCtrl& player = playerState();
    if (use.homeMoved == 1) player.moveHome(use.homeMapBlock, use.homeGalaxyId);
    // The used items go before a pack is opened, so a pack that grants its own kind of item leaves
    // the new ones in the bag.
    bag_.remove(use.itemId, use.countUsed, use.bound);
    // Action points arrive as the new total and are assigned, while mall points arrive as a gain
    // and are added. The gain is not announced here because the end of the method does it.
    player.getPlayerResourceInfo().actionPoints = use.actionPoints;
    player.addCommonResource(Resource::MallPoints, use.mallPoints, Notify::No);

    if (use.kind == Kind::Pack) openPack(use);
    // For a blueprint, the first granted id is that of the hull or part learned, not of an item.
    if (use.kind == Kind::Hull) player.GetShipInfoCtrl().AddShipBodyId(use.grantedIds[0]);
    if (use.kind == Kind::Part) player.GetShipInfoCtrl().AddShipPartId(use.grantedIds[0]);
    announceRoleAndResources();
}

// Expects do_MSG_RESP_USEPROPS to announce the records afterwards. The pack's own mall points come
// on top of those that the caller has already added.
void PropsInfoCtrl::openPack(const MSG_RESP_USEPROPS& pack) {
    MSG_RESP_PLAYERRESOURCE& resources = playerState().getPlayerResourceInfo();
    addStock(resources, Resource::He3, pack.he3);
    addStock(resources, Resource::Metal, pack.metal);
    addStock(resources, Resource::Funds, pack.funds);
    addStock(resources, Resource::Vouchers, pack.vouchers);
    addStock(resources, Resource::MallPoints, pack.packMallPoints);

    MSG_ROLE_INFO& role = playerState().getPlayerRoleInfo();
    role.badges = increased(role.badges, pack.badges);
    role.honor = increased(role.honor, pack.honor);
    role.chips = increased(role.chips, pack.chips);

    // Ids and counts run in parallel, and only the first grantedCount entries mean anything. One
    // bound flag holds for them all.
    const auto ids = firstOf(pack.grantedIds, pack.grantedCount);
    for (size_t i = 0; i < ids.size(); ++i) bag_.add(ids[i], pack.grantedCounts[i], pack.grantedBound);
}

void PropsInfoCtrl::do_MSG_RESP_DELETEPROPS(const MSG_RESP_DELETEPROPS& discard) {
    bag_.remove(discard.itemId, discard.count, discard.bound);
}

void PropsInfoCtrl::do_MSG_RESP_PROPSMOVE(const MSG_RESP_PROPSMOVE& move) {
    const bool storing = move.direction == MoveDirection::ToWarehouse;
    ItemStacks& from = storing ? bag_ : store_;
    ItemStacks& to = storing ? store_ : bag_;
    // Nothing is added unless the removal succeeded, so a move cannot create items that the source
    // did not hold.
    if (from.remove(move.itemId, move.count, move.bound)) to.add(move.itemId, move.count, move.bound);
}

void PropsInfoCtrl::do_MSG_RESP_ADDPACK(const MSG_RESP_ADDPACK& answer) {
    MSG_ROLE_INFO& role = playerState().getPlayerRoleInfo();
    // The answer holds the new capacity itself, not the number of slots gained.
    role.bagCapacity = answer.bagCapacity;
    playerState().setPlayerRoleInfo(role);
}

void PropsInfoCtrl::do_MSG_RESP_BUYGOODS(const MSG_RESP_BUYGOODS& purchase) {
    bag_.add(purchase.itemId, purchase.count, purchase.bound);

    MSG_ROLE_INFO& role = playerState().getPlayerRoleInfo();
    MSG_RESP_PLAYERRESOURCE& resources = playerState().getPlayerResourceInfo();
    // The price is for the whole purchase, so it is not multiplied by the count. One currency at
    // most matches below.
    const int price = purchase.totalPrice;
    if (purchase.currency == MallCurrency::MallPoints) reduceStock(resources, Resource::MallPoints, price);
    if (purchase.currency == MallCurrency::Vouchers) reduceStock(resources, Resource::Vouchers, price);
    if (purchase.currency == MallCurrency::Badges) role.badges = reduced(role.badges, price);
    if (purchase.currency == MallCurrency::Honor) role.honor = reduced(role.honor, price);
    // The capped items share one counter: 3 of item 918 and 2 of item 920 raise it by 5.
    if (isCappedItem(purchase.itemId)) {
        resources.cappedItemsBought = increased(resources.cappedItemsBought, purchase.count);
    }
    announceRoleAndResources();
}
