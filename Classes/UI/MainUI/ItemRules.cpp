/*
 * Decides what may be bought and used by joining rows of the item table with the player's current
 * state, and keeps nothing between calls. purseOf() ties each currency to its price column, the
 * player's balance and the text for a shortage; the price and purchase checks build on it.
 * buyAndUse() sends its requests without checking, so CheckBuy() has to come first. toastUse()
 * interprets the answer to a use.
 */
#include "UI/MainUI/ItemRules.h"

#include "Common/Format.h"
#include "Common/LocalizedString.h"
#include "Common/Widgets/Alert.h"
#include "Ctrl/PlayerInfoCtrl.h"
#include "Net/NetCtrl.h"
#include "SourceCtrl/DataTexts.h"
#include "SourceCtrl/SourceCtrl.h"

namespace {

enum Pack { kBlueprints = 0, kCards = 1, kGems = 3, kImplants = 4 };
constexpr int kResourceGroup = 11;
constexpr int kBadgeShelf = 4, kHonorShelf = 5;
constexpr int kLastRefusal = 3;

constexpr int kNeverUsedDirectly[] = {901, 903, 904, 921, 922, 924, 925, 926, 932, 944, 953};
constexpr int kUsedSeveralAtATime[] = {905, 906, 907, 912, 913, 914, 915, 916, 917, 918, 919, 920, 927,
                                       928, 930, 931, 933, 934, 935, 938, 939, 940, 941, 979, 3101};
constexpr int kTruces[] = {902, 937};

bool isAmong(std::span<const int> ids, int itemId) { return std::ranges::find(ids, itemId) != ids.end(); }

// PackID and the group's ID are read from this row; names, prices and piece counts come from
// itemRow().
const PropertyMap& groupRow(int itemId) { return tables().FindFirstPropertyMapBySecond(Table::Props, itemId); }

int piecesPerPurchase(int itemId) {
    const PropertyMap& item = ItemRules::itemRow(itemId);
    // A row without a "Num" column brings one piece per purchase.
    return item.has("Num") ? item.integer("Num") : 1;
}

struct Purse {
    const char* priceColumn;
    const char* shortageKey;
    int64_t amount;
};

/// An unknown currency has no column, so everything is free in it.
Purse purseOf(MallCurrency currency) {
    const PlayerInfo& player = playerState().getPlayerInfo();
    switch (currency) {
        case MallCurrency::MallPoints:
            // Mall points and vouchers share one price column, so an item costs the same number of
            // either; the balance and the shortage text differ.
            return {"Cash", "AuctionText31", player.resources.mallPoints};
        case MallCurrency::Vouchers:
            return {"Cash", "AuctionText30", player.resources.vouchers};
        case MallCurrency::Badges:
            return {"BuyBadge", "BagTXT21", player.role.badges};
        case MallCurrency::Honor:
            return {"BuyHonor", "BagTXT30", player.role.honor};
    }
    return {"", "", 0};
}

bool canEnlist(int skillId) {
    const CCommanderCtrl& commanders = playerState().GetCommanderInfoCtrl();
    // Level 0 is enough for the building. Besides it, no commander with this skill may be present
    // yet and a place must be free.
    return playerState().GetBulidInfoCtrl().getBuildingLevelByID(BuildingKind::CommanderCenter) >= 0 &&
           !commanders.hasCommanderBySkillID(skillId) &&
           commanders.getCurPlayerCommanderNum() < commanders.getCurPlayerComanderCapcity();
}

/// Null when there is nothing to say.
const char* refusalKey(int itemId) {
    const PropertyMap& item = ItemRules::itemRow(itemId);
    // The order matters: "Sp" decides before the group is looked at, and the resource columns
    // count within the resource group alone. There the first column present picks the text.
    if (item.has("Sp")) return "NewItemText1";
    if (groupRow(itemId).integer("ID") != kResourceGroup) return "StarText23";
    if (item.has("Metal")) return "MainUITXT24";
    if (item.has("He3")) return "MainUITXT25";
    return item.has("Money") ? "MainUITXT26" : nullptr;
}

void toastAbout(std::string_view key, int itemId) {
    Alert::getInstance()->show(formatText(LocalizedString(key), ItemRules::itemRow(itemId).text("Name")));
}

bool refuse(std::string_view key) {
    toast(key);
    return false;
}

}  // namespace

const PropertyMap& ItemRules::itemRow(int itemId) { return tables().FindPropertyMapBySecond(Table::Props, itemId); }

bool ItemRules::isBlueprint(int itemId) { return groupRow(itemId).integer("PackID") == kBlueprints; }

Props ItemRules::held(int itemId) {
    const Props* stack = playerState().GetPropsInfoCtrl().GetBagPropsById(itemId);
    return stack ? *stack : Props{};
}

bool ItemRules::CheckCanUse(int itemId) {
    // Each test can refuse by itself. The pack rules out gems and implants, cards need room for
    // the commander, and blueprints must be unlearned with their prerequisite met.
    const int pack = groupRow(itemId).integer("PackID");
    if (pack == kGems || pack == kImplants || isAmong(kNeverUsedDirectly, itemId)) return false;
    if (pack == kCards && !canEnlist(itemRow(itemId).integer("SkillID"))) return false;
    if (pack == kBlueprints) {
        const BlueprintStanding standing = blueprintStanding(itemRow(itemId), playerShips());
        if (standing.learned || standing.lacksPrerequisite) return false;
    }
    const auto runs = [](auto type) { return playerState().isHaveTimeQueueStateByType(type); };
    // The truce items are refused while a truce runs and also while truces are barred; other items
    // pass here.
    return !isAmong(kTruces, itemId) ||
           !(runs(enPlayerTimeQueueType::Truce) || runs(enPlayerTimeQueueType::TruceBarred));
}

bool ItemRules::CanUseMore(int itemId) { return isAmong(kUsedSeveralAtATime, itemId); }

ItemRules::Offer ItemRules::offerOf(int itemId, bool prefersAwards) {
    const PropertyMap& item = itemRow(itemId);
    int shelf = item.integer("AssortID");
    // Honor is tested after badges, so it wins when an item has both prices. Without the
    // preference, the row's own shelf decides.
    if (prefersAwards && item.has("BuyBadge")) shelf = kBadgeShelf;
    if (prefersAwards && item.has("BuyHonor")) shelf = kHonorShelf;
    if (shelf == kBadgeShelf) return {MallCurrency::Badges};
    if (shelf == kHonorShelf) return {MallCurrency::Honor};
    // Vouchers can stand in for mall points alone; the two offers above leave takesVouchers false.
    return {MallCurrency::MallPoints, item.text("UseMoney") == "1"};
}

int ItemRules::unitPrice(int itemId, MallCurrency currency) {
    return itemRow(itemId).integer(purseOf(currency).priceColumn);
}

bool ItemRules::canPay(int itemId, int count, MallCurrency currency) {
    return int64_t{unitPrice(itemId, currency)} * count <= purseOf(currency).amount;
}

bool ItemRules::fitsStack(int itemId, int count) {
    const Props stack = held(itemId);
    // An item that the bag does not hold passes whatever the count, and bound copies do not add to
    // the sum. With 9990 unbound copies and 5 pieces per purchase, one purchase makes 9995 and
    // fits, while two make 10000 and do not.
    return stack.total() == 0 || stack.unbound + int64_t{count} * piecesPerPurchase(itemId) <= kStackLimit;
}

bool ItemRules::CheckBuy(int itemId, int count, MallCurrency currency) {
    // The first failing test picks the toast: the bag, then the stack, then the money. refuse()
    // returns false, so its result can be passed straight on.
    if (CModuleBase::CheckBagPropsPack()) return refuse("BagTXT19");
    if (!fitsStack(itemId, count)) return refuse("BagTXT20");
    return canPay(itemId, count, currency) || refuse(purseOf(currency).shortageKey);
}

int ItemRules::GetCanBuyNum(int itemId, MallCurrency currency) {
    const Props stack = held(itemId);
    const int pieces = piecesPerPurchase(itemId), price = unitPrice(itemId, currency);
    // With 9990 unbound copies and 5 pieces per purchase the stack allows 9 / 5 = 1. A balance of
    // 100 at a price of 30 would allow 3, so the result is 1. The tests for zero avoid a division
    // by it, and a free item is bounded by the stack alone.
    int64_t most = stack.total() > 0 && pieces > 0 ? (kStackLimit - stack.unbound) / pieces : kStackLimit;
    if (price > 0) most = std::min(most, purseOf(currency).amount / price);
    // A player who can afford none still gets 1, so the result does not prove that the purchase
    // can be paid.
    return static_cast<int>(std::max<int64_t>(most, 1));
}

void ItemRules::buyAndUse(int itemId, int count, MallCurrency currency, Props alsoUsed) {
    // The purchase goes out first, because the uses that follow count on what it brings.
    net().get_MSG_REQUEST_BUYGOODS(itemId, currency, count);

    // Goods paid with mall points count as unbound, others as bound. Buying 5 with vouchers while
    // also using 2 unbound and 3 bound copies gives 2 unbound and 8 bound to use.
    const bool arrivesBound = currency != MallCurrency::MallPoints;
    const auto toUse = [&](bool bound) { return alsoUsed.count(bound) + (bound == arrivesBound ? count : 0); };
    // For these items one request for a single piece is sent whatever the count, and it takes a
    // bound copy if there is one among those to use.
    if (!CanUseMore(itemId)) {
        net().get_MSG_REQUEST_USEPROPS(itemId, toUse(true) > 0, 1);
        return;
    }
    // One request covers one kind of copy, so a mixed amount takes two, the unbound first. A kind
    // with nothing to use is skipped.
    for (const bool bound : {false, true}) {
        if (toUse(bound) > 0) net().get_MSG_REQUEST_USEPROPS(itemId, bound, toUse(bound));
    }
}

void ItemRules::toastPurchase(int itemId) { toastAbout("AuctionText34", itemId); }

bool ItemRules::toastUse(const MSG_RESP_USEPROPS& answer) {
    const int itemId = answer.itemId;
    // Results 1 to 3 are refusals; any other value, 0 included, counts as a use.
    if (answer.result < kUseRefused || answer.result > kLastRefusal) {
        toastAbout(isBlueprint(itemId) ? "ItemText10" : "ItemText7", itemId);
        return true;
    }
    // Results 2 and 3 return false without a toast, and so does result 1 when refusalKey() has no
    // text for the item.
    if (const char* key = refusalKey(itemId); key && answer.result == kUseRefused) toast(key);
    return false;
}
