/*
 * Turns a ship design into numbers by starting from its hull's table row and adding each part's
 * row, raised by the research bonus for that kind of part. It also builds designs from a list of
 * part ids or from a table row, and tells whether a blueprint is covered by those learned. All of
 * it reads the tables and keeps no state.
 */
#include "Ctrl/ShipDesign.h"

#include "Common/StringTools.h"
#include "Ctrl/Arithmetic.h"
#include "SourceCtrl/SourceCtrl.h"

namespace {

/// Just above 1, so that a product which should be whole is not cut to the number below.
constexpr float kAttackBase = std::bit_cast<float>(0x3F800008);
// Starting value for the smallest range. Starting from 0 would keep the minimum at 0 whatever the
// parts say.
constexpr int kNoRange = 999;

/// The attributes to which the hull and every part contribute alike.
constexpr std::pair<std::string_view, int ShipModelInfoEx::*> kTotals[] = {
    {"Locomotivity", &ShipModelInfoEx::locomotivity},
    {"Storage", &ShipModelInfoEx::storage},
    {"Shield", &ShipModelInfoEx::shield},
    {"Endure", &ShipModelInfoEx::endure},
    {"CreateTime", &ShipModelInfoEx::createTime},
    {"Metal", &ShipModelInfoEx::metal},
    {"He3", &ShipModelInfoEx::he3},
    {"Money", &ShipModelInfoEx::funds},
};

void addPart(ShipModelInfoEx& design, const PropertyMap& part, const PartBonus& bonus) {
    for (const auto& [name, total] : kTotals) design.*total = increased(design.*total, part.integer(name));

    const auto attack = [&](std::string_view name) {
        // With a bonus of 0.2, an attack of 50 becomes 60. The product is cut to a whole number
        // for each part, before summing.
        return saturated(static_cast<float>(part.integer(name)) * (bonus.attack + kAttackBase));
    };
    design.minAttack = increased(design.minAttack, attack("MinAssault"));
    design.maxAttack = increased(design.maxAttack, attack("MaxAssault"));
    design.minRange = std::min(design.minRange, part.integer("MinRange"));
    // Ranges are not summed: the widest span counts. Parts reaching 1 to 3 and 2 to 5, each with a
    // range bonus of 1, give 1 to 6. The bonus never moves the minimum.
    design.maxRange = std::max(design.maxRange, increased(part.integer("MaxRange"), bonus.range));
    design.yare += static_cast<float>(part.integer("Yare"));
    design.supply = static_cast<float>(double{design.supply} + double{part.real("Supply")} * bonus.supplyFactor);
}

}  // namespace

// Every total is assigned from the hull before parts are added, so the same design can be computed
// again without counting anything twice.
void computeDesignValues(ShipModelInfoEx& design, const std::function<PartBonus(int)>& bonusOf) {
    const PropertyMap& hull = tables().FindPropertyMapBySecond(Table::ShipBody, design.hullId);
    for (const auto& [name, total] : kTotals) design.*total = hull.integer(name);
    design.transitionTime = hull.integer("TransitionTime");
    design.validNum = hull.integer("ValidNum");
    design.yare = hull.real("Yare");
    design.minAttack = design.maxAttack = design.maxRange = 0;
    design.minRange = kNoRange;
    design.supply = 0;

    for (const int partId : design.parts()) {
        const int kind = tables().FindFirstPropertyMapBySecond(Table::ShipPart, partId).integer("Kind");
        // Without a bonus function, the default bonus leaves a part's table values as they are.
        addPart(design, tables().FindPropertyMapBySecond(Table::ShipPart, partId),
                bonusOf ? bonusOf(kind) : PartBonus{});
    }
    // No part lowered the starting value, so the design has no range to show.
    if (design.minRange == kNoRange) design.minRange = 0;
}

ShipModelInfo makeDesign(const NameText& name, int hullId, std::span<const Unaligned<int16_t>> partIds) {
    ShipModelInfo design;
    design.name = name;
    design.hullId = static_cast<int16_t>(hullId);
    // Limited to the room in the design, as the copy below relies on this count. Further parts are
    // dropped.
    design.partCount = static_cast<int8_t>(std::min<size_t>(partIds.size(), kMaxDesignParts));
    std::copy_n(partIds.begin(), design.partCount, design.partIds);
    return design;
}

ShipModelInfo stockDesign(int designId) {
    const PropertyMap& row = tables().FindPropertyMap(Table::ShipModel, designId);
    std::vector<Unaligned<int16_t>> partIds;
    for (const std::string& id : StringTools::splitString(row.text("PartInfo"), ",")) {
        // Empty entries are skipped, so "12,,15," gives parts 12 and 15 and no part 0.
        if (!id.empty()) partIds.emplace_back(static_cast<int16_t>(StringTools::converStringToInt(id)));
    }
    return makeDesign(row.text("Name"), row.integer("BodyId"), partIds);
}

// Blueprints of one family share a "GroupID" and differ in "GroupLV". Having learned level 3
// covers level 2 of that family, but not level 4.
bool isBlueprintLearned(BlueprintKind kind, int blueprintId, std::span<const int> learnedIds) {
    const PropertyMap& asked = tables().FindPropertyMapBySecond(tableOf(kind), blueprintId);
    if (asked.empty()) return false;
    for (const int id : learnedIds) {
        const PropertyMap& learned = tables().FindPropertyMapBySecond(tableOf(kind), id);
        if (!learned.empty() && learned.integer("GroupID") == asked.integer("GroupID")) {
            // The first learned blueprint of the family decides, and later ones are not looked at.
            return learned.integer("GroupLV") >= asked.integer("GroupLV");
        }
    }
    return false;
}
