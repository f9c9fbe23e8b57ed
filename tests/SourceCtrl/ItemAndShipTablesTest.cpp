// The shipped tables of items, ships, commanders and rewards agree with each other.

#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "SourceCtrl/SourceCtrl.h"
#include "tests/support/game/GameTest.h"

namespace {

using ItemAndShipTables = GameTest;

// The values are compared with PackID, so the order of the names matters: kGems has to stay 3.
enum BagPage { kBlueprints, kCards, kUsable, kGems };

// A separator at the end adds no piece, so "a#b#" gives two. One in the middle can leave an empty
// piece, and an empty text gives none.
std::vector<std::string> pieces(const std::string& text, char separator) {
    std::vector<std::string> result;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, separator);) result.push_back(piece);
    return result;
}

// `std::stoi` throws on an empty piece or a word, so a malformed list such as "1,,2" fails the
// test. A minus sign is kept, which the callers need for -1.
std::vector<int> numbers(const std::string& text, char separator) {
    std::vector<int> result;
    for (const std::string& piece : pieces(text, separator)) result.push_back(std::stoi(piece));
    return result;
}

const PropertyMap& subRow(Table table, int id) { return tables().FindPropertyMapBySecond(table, id); }
const PropertyMap& item(int id) { return subRow(Table::Props, id); }
// The page is a property of the row that holds the item, not of the item's own row.
int pageOf(int itemId) { return tables().FindFirstPropertyMapBySecond(Table::Props, itemId).integer("PackID"); }

/// The rows of a table, which must have some.
const RowIndex& rows(Table table) {
    // Without this check a loop over an empty table would pass with nothing tested.
    EXPECT_GT(tables().GetChildCount(table), 0) << "table " << static_cast<int>(table);
    return tables().GetAllFirstProperty(table);
}

/// The sub-rows of all rows, whose ids must be unique.
RowIndex subRows(Table table) {
    // The result is a merged copy, sorted by id across all rows. `emplace` refuses an id that is
    // already there, which is how a duplicate is noticed; the first row is kept.
    RowIndex all;
    for (const auto& [key, row] : rows(table)) {
        for (const auto& [id, son] : tables().GetAllSecondProperty(table, key)) {
            EXPECT_TRUE(all.emplace(id, son).second) << "id " << id << " is used twice";
        }
    }
    return all;
}

TEST_F(ItemAndShipTables, TheNextLevelHasTheNextIdAndCostsMore) {
    for (const Table table : {Table::ShipBody, Table::ShipPart}) {
        for (const auto& [id, row] : subRows(table)) {
            SCOPED_TRACE(row.text("Name"));
            EXPECT_GT(row.integer("Cubage"), 0);
            // The last level of a family has no successor, and the id after it may belong to
            // another family.
            if (row.integer("GroupLV") == row.integer("MaxLV")) continue;
            const PropertyMap& next = subRow(table, id + 1);
            EXPECT_EQ(next.text("GroupID"), row.text("GroupID"));
            EXPECT_EQ(next.integer("GroupLV"), row.integer("GroupLV") + 1);
            EXPECT_GT(next.integer("Metal"), row.integer("Metal"));
            EXPECT_GT(next.integer("UpgradeMoney"), row.integer("UpgradeMoney"));
        }
    }
}

TEST_F(ItemAndShipTables, EveryFamilyCanBeLearnedFromABlueprint) {
    for (const Table table : {Table::ShipBody, Table::ShipPart}) {
        // The set holds the hulls or parts taught so far and starts empty for each table, since
        // the ids of the two are separate.
        std::set<int> learned;
        for (const auto& [id, blueprint] : subRows(Table::Props)) {
            // A blueprint has a column for each of the two tables, and -1 means that it teaches
            // nothing from this one.
            const int taught = blueprint.integer(table == Table::ShipBody ? "ShipBodyID" : "ShipPartID");
            if (pageOf(id) != kBlueprints || taught == -1) continue;
            SCOPED_TRACE(blueprint.text("Name"));
            EXPECT_EQ(subRow(table, taught).integer("GroupLV"), 1);
            // A prerequisite has an earlier blueprint, so there are no circles.
            for (const int first : numbers(blueprint.text("FrontID"), ';')) {
                // The blueprints come in rising id order, so "earlier" means a lower id. FrontID
                // lists what has to be learned first by the id of the hull or part, and -1 stands
                // for no prerequisite.
                EXPECT_TRUE(first == -1 || (learned.contains(first) && blueprint.has("FrontComment")));
            }
            // The insertion comes after the check, so a blueprint cannot serve as its own
            // prerequisite.
            learned.insert(taught);
        }
        for (const auto& [id, row] : subRows(table)) {
            // Higher levels come by upgrading, and disabled rows need no blueprint.
            if (row.integer("GroupLV") != 1 || row.integer("Disable")) continue;
            EXPECT_TRUE(learned.contains(id)) << row.text("Name");
        }
    }
}

TEST_F(ItemAndShipTables, DesignsFitTheirHulls) {
    for (const auto& [id, design] : rows(Table::ShipModel)) {
        SCOPED_TRACE(design.text("Name"));
        // The hull's Cubage is the room, and each part takes its own share: parts of 20 and 20 in
        // a hull of 50 leave 10. Exactly 0 is still allowed.
        int room = subRow(Table::ShipBody, design.integer("BodyId")).integer("Cubage");
        int attack = 0;
        for (const int partId : numbers(design.text("PartInfo"), ',')) {
            const PropertyMap& part = subRow(Table::ShipPart, partId);
            // An unknown part would read as 0 for both figures and slip through the sums, so it is
            // checked by itself.
            EXPECT_FALSE(part.empty()) << partId;
            room -= part.integer("Cubage");
            attack += part.integer("MinAssault");
        }
        EXPECT_GE(room, 0);
        // At least one part has to be able to attack.
        EXPECT_GT(attack, 0);
    }
}

TEST_F(ItemAndShipTables, FleetsAndTheCorpsShopNameRealDesigns) {
    for (const auto& [id, fleet] : rows(Table::ShipTeam)) {
        SCOPED_TRACE(fleet.text("Name"));
        EXPECT_TRUE(fleet.has("TeamInfo"));
        // Stacks are separated by '#' and have three fields each: the second is the design and the
        // third the number of ships. The size is asserted before the fields are indexed.
        for (const std::string& stack : pieces(fleet.text("TeamInfo"), '#')) {
            const std::vector<int> fields = numbers(stack, ',');
            ASSERT_EQ(fields.size(), 3u);
            EXPECT_FALSE(tables().FindPropertyMap(Table::ShipModel, fields[1]).empty());
            EXPECT_GT(fields[2], 0);
        }
    }
    for (const auto& [id, article] : rows(Table::CorpsShop)) {
        EXPECT_EQ(tables().FindAttribute(Table::ShipModel, article.integer("ShipModelId"), "Name"),
                  article.text("Name"));
    }
}

TEST_F(ItemAndShipTables, CardsAndScrollsHaveCommanders) {
    for (int id = 0; id <= 2330; ++id) {
        if (!SourceCtrl::isCard(id)) continue;
        SCOPED_TRACE(id);
        ASSERT_EQ(pageOf(id), kCards);
        // A card of a higher star folds onto the first card of its family, so SkillID and the name
        // come from that row.
        const PropertyMap& commander = subRow(Table::Commander, item(id).integer("SkillID"));
        EXPECT_EQ(commander.text("Name"), item(id).text("Name"));
        // The class figures stand under row 5, keyed by type and star together. Stars count from 1
        // and the key from 0, so type 2 with 4 stars packs 2 and 3 into 131075.
        const int classKey = BaseXMLReader::packedKey(commander.integer("Type"), SourceCtrl::getStarLevel(id) - 1);
        EXPECT_TRUE(tables().FindPropertyMap(Table::Commander, 5, classKey).has("Frigate"));
    }
    for (int scroll = 945; scroll <= 965; ++scroll) {
        if (scroll == 953) continue;
        // A scroll names three commanders, and each has to have a skill.
        for (const char* column : {"SkillID", "Skill0", "Skill1"}) {
            ASSERT_TRUE(item(scroll).has(column)) << scroll;
            EXPECT_TRUE(subRow(Table::Commander, item(scroll).integer(column)).has("SkillName")) << scroll;
        }
    }
}

TEST_F(ItemAndShipTables, AGemIsMergedFromTheIdBelow) {
    for (const auto& [id, gem] : subRows(Table::Props)) {
        // A gem of level 0 has nothing below it. For the others, the row just before has to be the
        // same colour one level lower.
        if (pageOf(id) != kGems || gem.integer("GemLevel") == 0) continue;
        EXPECT_EQ(item(id - 1).integer("GemLevel"), gem.integer("GemLevel") - 1) << id;
        EXPECT_EQ(item(id - 1).text("GemColor"), gem.text("GemColor")) << id;
    }
}

TEST_F(ItemAndShipTables, AwardsNameRealItems) {
    for (const auto& [id, chest] : rows(Table::DailyAward)) {
        // Items and amounts are parallel lists, so they have to be equally long.
        const std::vector<int> items = numbers(chest.text("AwardItem"), ':');
        EXPECT_EQ(items.size(), numbers(chest.text("ItemNum"), ':').size());
        for (const int itemId : items) EXPECT_FALSE(item(itemId).empty()) << itemId;
    }
    for (const auto& [id, day] : rows(Table::SignInAward)) {
        // A day with -1 gives no item, so there is no name to compare.
        if (day.integer("AwardItem") == -1) continue;
        EXPECT_EQ(item(day.integer("AwardItem")).text("Name"), day.text("AwardName"));
    }
    for (const auto& [position, prize] : rows(Table::Lottery)) {
        // The prizes are keyed by position, so one dropped row would put the later ones out of
        // step with their OrderID.
        EXPECT_EQ(prize.integer("OrderID"), position) << "a prize was left out, as it names no item";
        EXPECT_EQ(item(prize.integer("PropsId")).text("Name"), prize.text("Name"));
    }
    for (const auto& [level, prizes] : tables().GetAllSecondProperty(Table::CmosLottery)) {
        // Here the second key is itself the id of the item.
        for (const auto& [itemId, prize] : prizes) EXPECT_FALSE(item(itemId).empty()) << itemId;
    }
}

TEST_F(ItemAndShipTables, WhatScreensSellByIdHasAPrice) {
    for (const int id : {900, 901, 902, 903, 904, 905, 906, 907, 912, 918, 919, 920,
                         922, 924, 925, 926, 927, 930, 932, 939, 940, 941, 943, 944}) {
        // An absent item or attribute reads as 0, so this also catches an id that no longer
        // exists.
        EXPECT_GT(item(id).integer("Cash"), 0) << id;
    }
}

}  // namespace
