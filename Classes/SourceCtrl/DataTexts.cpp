/*
 * Turns codes and table rows into the localized texts that the player reads. The simple getters
 * hand a code and a list of string keys to nameOf(), which picks by position. Item and trade texts
 * also depend on which hulls, parts and designs the player has; the free functions ask that
 * through the callbacks of a ShipKnowledge, and the SourceCtrl methods at the end supply
 * playerShips() for it. Mail titles with an outcome and trade texts pass through cutTo(), which
 * limits their bytes.
 */
#include "SourceCtrl/DataTexts.h"

#include "Common/Format.h"
#include "Common/LocalizedString.h"
#include "Common/QylUtils.h"
#include "Common/StringTools.h"
#include "Ctrl/PlayerInfoCtrl.h"
#include "SourceCtrl/SourceCtrl.h"

namespace {

constexpr int kNoId = -1;
constexpr size_t kMaxTitleBytes = 127, kMaxTradeBytes = 511;

/// The text for a value, where the keys stand for `first`, `first + 1` and so on.
std::string nameOf(int value, int first, std::initializer_list<const char*> keys) {
    // Widened first, so that the subtraction cannot overflow for an extreme value. With `first` 11
    // and four keys, 11 gives the first text, 14 the last, and 10 or 15 an empty string.
    const int64_t index = int64_t{value} - first;
    return index >= 0 && index < std::ssize(keys) ? LocalizedString(keys.begin()[index]) : "";
}

/// At most that many bytes, and no part of a character.
std::string cutTo(size_t bytes, std::string text) {
    if (text.size() <= bytes) return text;
    text.resize(bytes);
    // The cut may fall inside a character. In text of three-byte characters, 127 bytes hold 42
    // whole ones and one stray byte, which must go.
    QylUtils::NormalUtf8String(text);
    return text;
}

}  // namespace

// The callbacks keep a pointer to the player's ship information, not a snapshot, so each answer
// reflects the moment of the call. A design that is not found has an empty name.
ShipKnowledge playerShips() {
    ShipInfoCtrl* ships = &PlayerInfoCtrl::sharePlayerInfoCtrl().GetShipInfoCtrl();
    return {
        .knowsHull = [ships](int hullId) { return ships->IsLearnBody(hullId); },
        .knowsPart = [ships](int partId) { return ships->IsLearnPart(partId); },
        .designName =
            [ships](int designId) {
                const ShipModelInfoEx* design = ships->GetShipModelInfo(designId, true);
                return design ? design->name.str() : "";
            },
    };
}

BlueprintStanding blueprintStanding(const PropertyMap& item, const ShipKnowledge& ships) {
    // A "ShipBodyID" of -1 marks a part. This decides both which callback is asked and which
    // attribute holds the item's own id.
    const bool isPart = item.integer("ShipBodyID") == kNoId;
    const auto& knows = isPart ? ships.knowsPart : ships.knowsHull;
    // Stops at the first prerequisite that is lacking, or at once if the item itself is learned.
    // For an unlearned item with "12;-1;40", a known 12 and the -1, which means none, are passed
    // over, and an unknown 40 sets lacksPrerequisite.
    for (const int prerequisite : StringTools::splitNumbers(item.text("FrontID"), ";")) {
        const BlueprintStanding standing{.learned = knows(item.integer(isPart ? "ShipPartID" : "ShipBodyID")),
                                         .lacksPrerequisite = prerequisite != kNoId && !knows(prerequisite)};
        if (standing.learned || standing.lacksPrerequisite) return standing;
    }
    return {};
}

std::string itemDescription(const SourceCtrl& source, int itemId, const ShipKnowledge& ships) {
    const PropertyMap& item = source.FindPropertyMapBySecond(Table::Props, itemId);
    // "PackID" stands on the row above the item, and 0 there marks blueprints. For other items the
    // player's knowledge is not asked, and both flags stay false.
    const bool isBlueprint = source.FindFirstPropertyMapBySecond(Table::Props, itemId).integer("PackID") == 0;
    const auto [learned, lacksPrerequisite] = isBlueprint ? blueprintStanding(item, ships) : BlueprintStanding();
    std::string text = LocalizedString("ItemText9");
    if (learned) text += LocalizedString("ItemText8");
    text += "<br/>" + item.text("Comment");
    if (lacksPrerequisite) text += "<br/><font color='#ff0000'>" + item.text("FrontComment") + "</font>";
    return text;
}

std::string tradeGoodsName(const SourceCtrl& source, int goodsKind, bool isItem, int goodsId,
                           const ShipKnowledge& ships) {
    constexpr int kFirstGoodsKind = 2, kShipsOnly = 3, kLastGoodsKind = 4;
    if (goodsKind < kFirstGoodsKind || goodsKind > kLastGoodsKind) return "";
    // Kind 3 names a ship design even when isItem is set. Kinds 2 and 4 name an item if it is set
    // and a design if not, so the same goodsId is read as a key of the item table or as a design
    // id.
    if (isItem && goodsKind != kShipsOnly) return source.FindAttributeBySecond(Table::Props, goodsId, "Name");
    return ships.designName(goodsId);
}

std::string SourceCtrl::getModuleDamageTypeStr(int type) {
    return nameOf(type, 11, {"Text12", "Text13", "Text14", "Text15"});
}

std::string SourceCtrl::getModuleDamageTypeStr2(int type) {
    // The same codes as in getModuleDamageTypeStr(), 11 to 14, with another set of texts; a new
    // code needs a key in both lists.
    return nameOf(type, 11, {"NewText41", "NewText42", "NewText43", "NewText44"});
}

std::string SourceCtrl::getArmorType(int type) {
    return nameOf(type, 1, {"Text7", "Text8", "Text9", "Text10", "Text11"});
}

std::string SourceCtrl::getArmorType2(int type) {
    return nameOf(type, 1, {"NewText36", "NewText37", "NewText38", "NewText39", "NewText40"});
}

std::string SourceCtrl::getJobName(int job) {
    // The place in the list is the code: job 0 is "CorpsText14" and job 4 "CorpsText18". A key
    // inserted in the middle would shift the names of all later jobs.
    return nameOf(job, 0, {"CorpsText14", "CorpsText15", "CorpsText16", "CorpsText17", "CorpsText18"});
}

std::string SourceCtrl::getCorpsLevlupType(int type) {
    return nameOf(type, 0, {"CorpsText52", "CorpsText53", "CorpsText54", "CorpsText55"});
}

std::string SourceCtrl::getAttackRange(int range) { return nameOf(range, 0, {"FormationText6", "FormationText7"}); }

std::string SourceCtrl::getAttackTarget(int target) {
    return nameOf(target, 0,
                  {"FormationText8", "FormationText9", "FormationText10", "FormationText11", "FormationText12",
                   "FormationText13", "FormationText14"});
}

std::string SourceCtrl::getModuleEmailTitle(int mailType, int flag) {
    static constexpr std::pair<int, const char*> kTitles[] = {
        {1, "MailText30"},  {2, "MailText31"},  {3, "MailText32"},     {4, "MailText33"},  {5, "MailText41"},
        {6, "MailText44"},  {7, "MailText55"},  {8, "MailText56"},     {9, "EmailText2"},  {10, "MailText57"},
        {11, "MailText58"}, {12, "MailText60"}, {13, "VIP1"},          {14, "MailText62"}, {15, "Pirate12"},
        {16, "Boss18"},     {17, "Boss37"},     {29, "MailMsgTitle1"},
    };
    constexpr int kReportWithOutcome = 28;
    // The only type that reads `flag`: 1 picks "MailText27", and any other value "MailText28".
    if (mailType == kReportWithOutcome) {
        const std::string outcome = LocalizedString(flag == 1 ? "MailText27" : "MailText28");
        return cutTo(kMaxTitleBytes, formatText("%s(%s)", LocalizedString("MailText1"), outcome));
    }
    for (const auto& [type, key] : kTitles) {
        if (type == mailType) return LocalizedString(key);
    }
    // Types without a title of their own, such as 0 or 18 to 27, share this one.
    return LocalizedString("MailText29");
}

void SourceCtrl::getModuleTradeAttribute(std::string_view text, std::array<int, 6>& numbers) {
    const std::vector<int> given = StringTools::splitNumbers(text, ",");
    // Copies six numbers at most and leaves the places without one untouched. Given "5,7" only the
    // first two change, so the caller must have set the rest.
    std::copy_n(given.begin(), std::min(given.size(), numbers.size()), numbers.begin());
}

std::string SourceCtrl::GetSystemEmailTradeContent(std::string_view format, int goodsKind, int layout, int itemFlagA,
                                                   int itemFlagB, int goodsId, int count, int sellerFlag,
                                                   int price) const {
    enum Layout { GoodsThenPrice, PriceThenGoods, Expired, Withdrawn };
    const std::string goods = tradeGoodsName(*this, goodsKind, itemFlagA || itemFlagB, goodsId, playerShips());
    const std::string role = LocalizedString(sellerFlag ? "AuctionText8" : "AuctionText7");
    // The text stays empty for a layout outside the four. For the others, the placeholders in
    // `format` must match the arguments in order and type: goods and role are strings, count and
    // price integers.
    std::string text;
    if (layout == GoodsThenPrice) text = formatText(format, goods, count, price, role);
    if (layout == PriceThenGoods) text = formatText(format, price, role, goods, count);
    if (layout == Expired || layout == Withdrawn) text = formatText(format, goods, count);
    return cutTo(kMaxTradeBytes, std::move(text));
}

std::string SourceCtrl::getItemInfo(int itemId) const { return itemDescription(*this, itemId, playerShips()); }
