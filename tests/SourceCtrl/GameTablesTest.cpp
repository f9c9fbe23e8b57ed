// The game's own tables, as built: they must hang together, and a new player must be able to get through them.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>

#include "SourceCtrl/BuildingKind.h"
#include "SourceCtrl/SourceCtrl.h"

namespace {

// The research test walks these tables one at a time and starts each with nothing reached, so a
// requirement has to name a technology of its own table.
constexpr Table kTechnologyTables[] = {Table::BuildingTech, Table::DefenceTech, Table::WeaponTech};

/// Every number in a text, whatever separates them.
std::vector<int> numbers(const std::string& text) {
    // The regex is static so that it is compiled once and not on each call. It takes digits only,
    // so a minus sign is a separator too: "3:2,5:1" gives 3, 2, 5, 1, and "-1" would give 1.
    static const std::regex number("[0-9]+");
    std::vector<int> found;
    for (std::sregex_iterator match(text.begin(), text.end(), number), end; match != end; ++match)
        found.push_back(std::stoi(match->str()));
    return found;
}

/// The level reached, by building kind or technology id.
using Levels = std::map<int, int>;

/// Whether every "id:level" of a list of requirements has been reached.
bool meets(const Levels& reached, const std::string& requirements) {
    // The numbers lie flat, ids at even places and levels at odd ones. An empty list skips the
    // loop and counts as met. An id that has not been reached returns false before its level is
    // read; otherwise `at` throws if the list ends without that level.
    const auto pairs = numbers(requirements);
    for (size_t i = 0; i < pairs.size(); i += 2)
        if (!reached.contains(pairs[i]) || reached.at(pairs[i]) < pairs.at(i + 1)) return false;
    return true;
}

/// Checks that the keys run from first to last without a gap, and that each of the columns rises with them.
void expectLadder(const RowIndex& levels, int first, int last, std::initializer_list<const char*> columns) {
    // The keys of an index are distinct and sorted, so the right size together with the right two
    // ends proves that there is no gap: four keys from 0 to 3 can only be 0, 1, 2, 3. A failed
    // ASSERT leaves this helper only, and the calling test goes on.
    ASSERT_EQ(std::ssize(levels), last - first + 1);
    ASSERT_EQ(levels.begin()->first, first);
    ASSERT_EQ(levels.rbegin()->first, last);
    for (const char* column : columns) {
        // Starting from 0 makes the first level need a value above zero as well. The comparison is
        // strict, so 100 followed by 100 fails.
        int before = 0;
        for (const auto& [level, row] : levels) {
            EXPECT_GT(row.integer(column), before) << column << " at level " << level;
            before = row.integer(column);
        }
    }
}

// Google Test makes a new fixture for each test, so each one opens the built pack for itself. The
// helpers hand out references, and a test that wants to change an index has to copy it first.
class GameTables : public testing::Test {
protected:
    const RowIndex& rows(Table table) const { return source.GetAllFirstProperty(table); }
    const RowIndex& levels(Table table, int key) const { return source.GetAllSecondProperty(table, key); }
    const RowIndex& levels(BuildingKind kind) const { return levels(Table::Building, static_cast<int>(kind)); }
    // An item is looked up by its own id, whichever row of the table it stands under. A miss comes
    // back as an empty row.
    bool isItem(int id) const { return !source.FindPropertyMapBySecond(Table::Props, id).empty(); }

    // The path is joined from adjacent string literals, so the macro has to expand to a literal
    // and not to a variable.
    const SourceCtrl source{ORVANTA_BUILD_DIR "/assets/PackFile.pak"};
};

TEST_F(GameTables, EveryTableHasRows) {
    for (unsigned slot = 0; slot < kTableSlots; ++slot) {
        const auto table = static_cast<Table>(slot);
        // The slots strictly between RankChange and Help have to be empty and the others filled.
        // Comparing the two booleans catches a mistake in either direction.
        EXPECT_EQ(rows(table).empty(), table > Table::RankChange && table < Table::Help) << "slot " << slot;
    }
}

TEST_F(GameTables, BuildingsHaveEveryLevelAtARisingPrice) {
    // Without columns this checks the keys alone: the kinds run from 0 to MissionBoard. A kind
    // added after it has to move this bound.
    expectLadder(rows(Table::Building), 0, static_cast<int>(BuildingKind::MissionBoard), {});
    for (const auto& [kind, building] : rows(Table::Building)) {
        SCOPED_TRACE(building.text("BuildingName"));
        const auto& ladder = levels(Table::Building, kind);
        const int last = building.integer("MaxLevel");
        // MaxLevel is the last key and not a count, so a building with MaxLevel 5 has six rows, 0
        // to 5. The look of its last level is read with `at` afterwards, which throws if that row
        // is absent.
        expectLadder(ladder, 0, last, {"CostMetal", "CostHelium_3", "CostFunds", "Time"});
        // The last level is drawn as the one before it.
        for (const char* look : {"ImageName", "OccupationSpace"})
            EXPECT_EQ(ladder.at(last).text(look), ladder.at(std::max(0, last - 1)).text(look));

        if (building.integer("BuildingClass") == 0) continue;
        // Fortification counts its levels from 1 and Building from 0, so level n here belongs to
        // row n + 1 there. With a last level of 5, rows 0 to 5 pair with rows 1 to 6.
        const auto& figures = levels(Table::Fortification, kind);
        expectLadder(figures, 1, last + 1, {"Endure"});
        for (const auto& [level, row] : ladder) EXPECT_EQ(row.text("AttackRange"), figures.at(level + 1).text("Range"));
        // MaxLevel is a count in this table, unlike in Building: a value of 10 means the keys 0 to
        // 9.
        expectLadder(levels(Table::FortificationStar, kind), 0,
                     source.FindPropertyMap(Table::FortificationStar, kind).integer("MaxLevel") - 1, {"Wealth"});
    }
    expectLadder(levels(BuildingKind::He3Refinery), 0, 23, {"OutHelium_3"});
    expectLadder(levels(BuildingKind::MetalMine), 0, 23, {"OutMetal"});
    expectLadder(levels(BuildingKind::House), 0, 23, {"OutMoney"});
}

TEST_F(GameTables, EveryPictureOfABuildingExists) {
    // An empty name would look for a file called ".png", so a row that names no picture fails like
    // one that names a wrong picture.
    const auto expectPicture = [](const std::string& name) {
        EXPECT_TRUE(std::filesystem::exists(ORVANTA_BUILD_DIR "/assets/building/" + name + ".png")) << name;
    };
    for (const auto& [kind, building] : rows(Table::Building)) expectPicture(building.text("IconName"));
    for (const auto& [level, row] : rows(Table::StarLevel)) expectPicture(row.text("ImageName"));
    // Both tables have the building kind as first key and a level as second, so one loop serves
    // them.
    for (const Table table : {Table::Building, Table::FortificationStar})
        for (const auto& [kind, building] : rows(table))
            for (const auto& [level, row] : levels(table, kind)) expectPicture(row.text("ImageName"));
}

TEST_F(GameTables, EveryBuildingCanReachItsLastLevel) {
    Levels reached;
    // The loop plays until nothing can be built any more. `std::exchange` reads the flag and
    // clears it in one step, so another pass follows only if the last one raised some kind. One
    // pass raises a kind by one level at most.
    for (bool grew = true; std::exchange(grew, false);) {
        for (const auto& [kind, building] : rows(Table::Building)) {
            // Level 0 is a level that has to be built, so a kind absent from the map comes next at
            // 0, and one that stands at 3 comes next at 4.
            const int next = reached.contains(kind) ? reached[kind] + 1 : 0;
            // Past the last level the lookup gives an empty row. That stops a finished kind from
            // growing and so lets the outer loop end.
            const auto& row = source.FindPropertyMap(Table::Building, kind, next);
            if (row.empty() || !meets(reached, row.text("Dependbuilding"))) continue;
            reached[kind] = next;
            grew = true;
        }
    }
    // Two kinds that wait for each other would both stop short and show up here. `contains` is
    // asked first because `reached[kind]` would insert a level 0 for a kind that was never built.
    for (const auto& [kind, building] : rows(Table::Building))
        EXPECT_TRUE(reached.contains(kind) && reached[kind] == building.integer("MaxLevel")) << "kind " << kind;
}

TEST_F(GameTables, AMainBuildingAnnouncesAKindAtTheLevelThatUnlocksIt) {
    // The column of each kind from 1 on; the space station has none.
    constexpr const char* kColumns[] = {"He3ResourcesNum",
                                        "MetalResourcesNum",
                                        "HouseNum",
                                        "WarehouseNum",
                                        "CommandCenterNum",
                                        "AlliancecenterNum",
                                        "ShipFactoryNum",
                                        "CompoundingCenterNum",
                                        "TechnologyCenterNum",
                                        "WeaponResearchCtrNum",
                                        "TradecenterNum",
                                        "RecyclingPlantNum",
                                        nullptr,
                                        "RaderNum",
                                        "MeteorNum",
                                        "ParticleCannonNum",
                                        "AntiaircraftGunNum",
                                        "ThorCannonNum",
                                        "CasinoResort",
                                        "Beacon",
                                        "Monument",
                                        "Fountain",
                                        "Library",
                                        "Theater",
                                        "Park",
                                        "College",
                                        "Hospital",
                                        "ShoppingCenter",
                                        "Statue",
                                        "SpacedockNum"};
    int kind = 0;
    for (const char* column : kColumns) {
        // The kind is counted before the null entry is skipped, so that entry still uses up its
        // number. It is the 13th, which makes "RaderNum" the column of kind 14. The order of the
        // list is therefore the order of the kinds.
        ++kind;
        if (!column) continue;
        const bool inPort = source.FindPropertyMap(Table::Building, kind).integer("BuildingClass") == 1;
        const auto main = inPort ? BuildingKind::SpaceStation : BuildingKind::CivicCenter;
        // Level 0 is the first one built, so its requirements decide when a kind is unlocked.
        const auto& needs = source.FindAttribute(Table::Building, kind, 0, "Dependbuilding");
        for (const auto& [level, row] : levels(main)) {
            EXPECT_TRUE(row.has(column)) << column;
            // Only the main building is passed as reached. If a kind needs it at level 3, the
            // column has to be 0 up to level 2 and above 0 from level 3 on. A kind that needed
            // some other building too would never count as unlocked here.
            EXPECT_EQ(row.integer(column) > 0, meets({{static_cast<int>(main), level}}, needs))
                << column << " at level " << level;
        }
    }
}

TEST_F(GameTables, EveryTechnologyCanBeResearchedToItsEnd) {
    for (const Table table : kTechnologyTables) {
        Levels reached;
        // A pass that gets anywhere reaches at least one new technology, so as many passes as
        // there are rows suffice even for a single long chain listed backwards. A technology jumps
        // straight to its last level, since only what is possible at all matters.
        for (size_t pass = 0; pass < rows(table).size(); ++pass)
            for (const auto& [id, technology] : rows(table))
                if (meets(reached, technology.text("Tech"))) reached[id] = technology.integer("MaxLV");

        for (const auto& [id, technology] : rows(table)) {
            SCOPED_TRACE(technology.text("Name"));
            EXPECT_TRUE(reached.contains(id));
            // Technologies start at level 1, where buildings start at 0.
            expectLadder(levels(table, id), 1, technology.integer("MaxLV"), {"Money", "Time", "Value"});

            // The memo shown to the player is rebuilt from the requirements. "3:2,5:1" becomes the
            // name of 3 with " Lv 2", then ", ", then the name of 5 with " Lv 1". No requirements
            // give an empty memo.
            std::string memo;
            const auto needs = numbers(technology.text("Tech"));
            for (size_t i = 0; i < needs.size(); i += 2)
                memo += (i ? ", " : "") + source.FindAttribute(table, needs[i], "Name") + " Lv " +
                        std::to_string(needs.at(i + 1));
            EXPECT_EQ(technology.text("TechMemo"), memo);
        }
    }
}

TEST_F(GameTables, TechnologiesGiveTheBonusesThatTheRulesLookFor) {
    // Each set is complete: a technology that gives the bonus without being listed fails the test
    // just as a listed one that does not give it.
    const struct {
        Table table;
        const char* column;
        std::set<int> technologies;
    } bonuses[] = {
        {Table::WeaponTech, "Hit", {0, 16, 28, 31, 32, 42, 48, 52, 58}},
        {Table::WeaponTech, "LowCubage", {3, 24, 44, 60}},
        {Table::WeaponTech, "BoostCarry", {14, 31, 47, 63}},
        {Table::WeaponTech, "LowerHe3", {62}},
        {Table::WeaponTech, "DecHeadoff", {43, 47, 54, 59, 63}},
        {Table::WeaponTech, "Turn", {25, 41, 49}},
        {Table::DefenceTech, "Shield", {70, 71, 74}},
        {Table::DefenceTech, "Endure", {70, 80, 83}},
        {Table::DefenceTech, "DecreaseMetalConsume", {89}},
        {Table::DefenceTech, "IncreaseBuilding", {90}},
        {Table::DefenceTech, "AddBuiltNum", {93}},
        {Table::DefenceTech, "AddThorNum", {95}},
        {Table::BuildingTech, "DecreaseMetalConsume", {101}},
        {Table::BuildingTech, "IncreaseBuilding", {102}},
        {Table::BuildingTech, "DecreaseShipMetalConsume", {104}},
        {Table::BuildingTech, "IncreaseMetalOut", {106}},
        {Table::BuildingTech, "IncreaseHe3Out", {107}},
        {Table::BuildingTech, "IncreaseMoneyOut", {108}},
    };
    for (const auto& bonus : bonuses) {
        std::set<int> giving;
        // Level 1 decides, so a bonus that began at a higher level would not count. The value is
        // read as a real number so that a fraction such as 0.05 is not cut to 0.
        for (const auto& [id, ladder] : source.GetAllSecondProperty(bonus.table))
            if (ladder.at(1).real(bonus.column) > 0) giving.insert(id);
        EXPECT_EQ(giving, bonus.technologies) << bonus.column;
    }
}

TEST_F(GameTables, StagesHaveRealRewardsAPriceAndAMap) {
    // The maps are searched as plain text and not parsed, so the checks below depend on how the
    // tags are written.
    const auto& maps = source.getCachePackFile("xml/base/Ectype.xml");
    // Treasure and Number are parallel lists, one amount for each item, so their lengths have to
    // agree. `mapped` tells whether the stages of a table must have a map or must have none.
    const auto check = [&](const RowIndex& stages, bool mapped) {
        for (const auto& [id, stage] : stages) {
            SCOPED_TRACE(id);
            const auto items = numbers(stage.text("Treasure"));
            EXPECT_EQ(items.size(), numbers(stage.text("Number")).size());
            for (const int item : items) EXPECT_TRUE(isItem(item)) << item;
            EXPECT_GT(source.FindPropertyMap(Table::InstanceCredit, id).integer("Credit"), 0);
            // The closing bracket belongs to the search: without it, stage 1 would be found in the
            // tag of stage 12.
            EXPECT_EQ(maps.find("<Ectype" + std::to_string(id) + ">") != std::string::npos, mapped);
        }
    };
    check(rows(Table::Instance), true);
    check(rows(Table::InstanceChallenge), true);
    check(rows(Table::StageMode), false);
    for (const auto& [id, stages] : source.GetAllSecondProperty(Table::InstanceConstellations)) check(stages, true);

    // The pattern itself contains a parenthesis followed by a quote, which would end a plain raw
    // string, hence the delimiter `re`.
    const std::regex fleet(R"re(ShipTeamID="([0-9]+)")re");
    for (std::sregex_iterator match(maps.begin(), maps.end(), fleet), end; match != end; ++match)
        EXPECT_TRUE(rows(Table::ShipTeam).contains(std::stoi(match->str(1)))) << match->str();
}

TEST_F(GameTables, TheMainQuestsFormOneChainWithRealRewards) {
    constexpr int kLastQuest = 233;
    // `auto` takes a copy, because the walk strikes off each quest that it meets. What is left at
    // the end was not on the chain.
    auto unplayed = levels(Table::MainTask, 0);
    int last = -1;
    for (int id = 0; id >= 0;) {
        ASSERT_TRUE(unplayed.contains(id)) << id;
        const auto& quest = unplayed.at(id);
        EXPECT_TRUE(!quest.has("ItemNum") || isItem(quest.integer("ItemAward"))) << id;
        unplayed.erase(id);
        last = std::exchange(id, quest.integer("NextID"));
    }
    EXPECT_EQ(last, kLastQuest);
    EXPECT_TRUE(unplayed.empty());
}

TEST_F(GameTables, TheDailyTasksEarnEveryChest) {
    // This is the most that the tasks can yield: one that counts 3 times at 5 points adds 15. No
    // chest may ask for more than the sum.
    int points = 0;
    for (const auto& [id, task] : levels(Table::DailyTask, 2))
        points += task.integer("MaxOperation") * task.integer("PointAward");
    for (const auto& [id, chest] : rows(Table::DailyAward)) EXPECT_LE(chest.integer("PointDepend"), points) << id;
}

TEST_F(GameTables, ACorpsGrowsAtARisingPrice) {
    // Each of the four facilities has the levels 0 to 9, and even level 0 has to cost something.
    for (int facility = 0; facility < 4; ++facility)
        expectLadder(levels(Table::Corps, facility), 0, 9, {"wealth", "Time"});
    expectLadder(rows(Table::CorpsPirate), 0, 9, {"wealth", "HonorNum"});
    expectLadder(rows(Table::StarLevel), 1, 10, {"NeedRiches", "ShipNum"});
}

}  // namespace
