/*
 * Checks how the table registry turns the XML files of a pack into rows and finds them again. Most
 * tests replace a table or two with a few rows and then ask through `tables()`, so the replacement
 * has to come before the first lookup. The cases cover how keys are read, how rows with the same
 * key combine, and the rules of single tables such as cards and stages. The last ones cover what
 * holds for the registry as a whole: lookups without allocation, use from two threads, and empty
 * tables with a logged error when a file is damaged or absent.
 */
#include "SourceCtrl/SourceCtrl.h"

#include <gmock/gmock.h>

#include <thread>

#include "engine/core/Files.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/game/GameTest.h"

using namespace testing;

namespace {

class SourceCtrlTest : public GameTest {
protected:
    // Calls for different tables add up, so a test can replace several before it asks.
    void useTable(const std::string& name, const std::string& rows) {
        overridePack({{"xml/base/" + name + ".xml", "<Table>" + rows + "</Table>"}});
    }

    // The keys come in the order of the index, so a comparison with ElementsAre checks the sorting
    // as well.
    static std::vector<int> keysOf(const auto& index) {
        std::vector<int> keys;
        keys.reserve(index.size());
        for (const auto& [key, row] : index) keys.push_back(key);
        return keys;
    }
};

TEST_F(SourceCtrlTest, TheBuiltPackFillsEveryTable) {
    for (unsigned slot = 0; slot < kTableSlots; ++slot) {
        // The slots between RankChange and Help have no table behind them and have to stay empty.
        const bool unused = Table(slot) > Table::RankChange && Table(slot) < Table::Help;
        EXPECT_EQ(tables().GetAllFirstProperty(Table(slot)).empty(), unused) << slot;
    }
}

TEST_F(SourceCtrlTest, RowsAreKeyedByAnAttributeOrByPosition) {
    useTable("StarLevel", R"(<R Level=" 12ab" Name="a &amp; b" Rate="1.5" Blank=""/> text <!-- c -->
                             <R Level="x" Name="zero"/> <R Level="-3"/>)");
    useTable("GameTip", R"(<R ID="7" Text="first"/> <R Text="second"/>)");
    // A key is read like a number at the start of a text: " 12ab" gives 12 and "x" gives 0.
    EXPECT_THAT(keysOf(tables().GetAllFirstProperty(Table::StarLevel)), ElementsAre(-3, 0, 12));
    // The second row has no ID, so its position counts, starting from 0: it becomes row 1.
    EXPECT_EQ(tables().FindAttribute(Table::GameTip, 1, "Text"), "second");

    const PropertyMap& row = tables().FindPropertyMap(Table::StarLevel, 12);
    EXPECT_EQ(row.text("Name"), "a & b");
    EXPECT_EQ(row.real("Rate"), 1.5f);
    EXPECT_EQ(row.integer("Absent"), 0);
    // An attribute that is present but empty takes the fallback too.
    EXPECT_EQ(BaseXMLReader::GetProps(row, "Blank", "fallback"), "fallback");
    EXPECT_EQ(BaseXMLReader::GetProps(row, "Name", "fallback"), "a & b");
}

TEST_F(SourceCtrlTest, RowsOfOneKeyMergeAndTheSmallestKeyOwnsASharedSecondKey) {
    useTable("Building",
             R"(<R BuildingID="3" Name="early"><L LevelID="5" V="a"/><L LevelID="6" V="b"/><L LevelID="-1" V="n"/></R>
                            <R BuildingID="1" Name="low"><L LevelID="5" V="c"/></R>
                            <R BuildingID="3" Name="late"><L LevelID="6" V="d"/></R>)");
    // The two rows with key 3 become one. Attributes and sub-rows of the later row win, while
    // sub-row 5, which it does not mention, keeps "a".
    EXPECT_EQ(tables().FindAttribute(Table::Building, 3, "Name"), "late");
    EXPECT_EQ(tables().FindAttribute(Table::Building, 3, 5, "V"), "a");
    EXPECT_EQ(tables().FindAttribute(Table::Building, 3, 6, "V"), "d");
    EXPECT_EQ(tables().FindAttribute(Table::Building, 1, -1, "V"), "");
    // Sub-row 5 exists under 3 and under 1. The smaller first key wins although its row comes
    // later in the file.
    EXPECT_EQ(tables().FindAttributeBySecond(Table::Building, 5, "V"), "c");
    EXPECT_EQ(tables().FindFirstAttributeBySecond(Table::Building, 5, "Name"), "low");
    EXPECT_THAT(keysOf(tables().GetAllSecondProperty(Table::Building, 3)), ElementsAre(-1, 5, 6));
    // This counts the elements of the file, so the two rows with key 3 count separately: three,
    // though there are only two keys.
    EXPECT_EQ(tables().GetChildCount(Table::Building), 3);
    EXPECT_EQ(tables().GetChildCount(Table::Building, 1), 1);
}

TEST_F(SourceCtrlTest, HullsTakeTheirIdFromTheElementName) {
    useTable("ShipBody", R"(<R KindID="2"><Body1203 ID="9"/><B Name="short"/></R>)");
    // The digits after "Body" become the key and also replace the written ID of 9. An element name
    // without digits gives key 0.
    EXPECT_EQ(tables().FindAttributeBySecond(Table::ShipBody, 1203, "ID"), "1203");
    EXPECT_EQ(tables().FindAttribute(Table::ShipBody, 2, 0, "Name"), "short");
}

TEST_F(SourceCtrlTest, TheCommanderTableIndexesOnlyItsOwnRows) {
    useTable("Commander", R"(<R ID="1"><S V="a"/><S V="b"/></R> <R ID="1"><S V="ignored"/></R> <R ID="4"><S/></R>
        <R ID="5"><S CommandType="2" CommandStar="3"/><S CommandType="2" CommandStar="-1"/>
                  <S CommandType="65537" CommandStar="65540"/></R>)");
    // A second row with key 1 is ignored here and not merged, and row 4 is not indexed.
    EXPECT_THAT(keysOf(tables().GetAllFirstProperty(Table::Commander)), ElementsAre(1, 5));
    EXPECT_EQ(tables().FindAttribute(Table::Commander, 1, 0, "V"), "a");
    // Under row 5 the key is the type times 65536 plus the star, each cut to 16 bits first. Type 2
    // with star 3 gives 131075, and with star -1 it gives 131071. 65537 and 65540 are cut to 1 and
    // 4, which gives 65540.
    EXPECT_THAT(keysOf(tables().GetAllSecondProperty(Table::Commander, 5)), ElementsAre(65540, 131071, 131075));
}

TEST_F(SourceCtrlTest, CardsFoldOntoTheFirstOfTheirFamily) {
    useTable("Props", R"(<R ID="1"><P PropsId="18"/><P PropsId="2007"/><P PropsId="504"/><P PropsId="514"/></R>
                         <R ID="2"><P PropsId="18"/><P PropsId="20"/><P PropsId="2006"/></R>)");
    useTable("Building", R"(<R BuildingID="1"><L LevelID="18"/></R>)");
    // A lookup by id alone folds even when the id has a row of its own: 20 stands under row 2, and
    // yet 18 is found.
    for (const auto& [asked, found] : {std::pair{20, 18}, {2010, 2007}, {512, 504}, {514, 514}, {2006, 2006}}) {
        EXPECT_EQ(tables().FindPropertyMapBySecond(Table::Props, asked).integer("PropsId"), found);
    }
    EXPECT_EQ(tables().FindFirstAttributeBySecond(Table::Props, 20, "ID"), "1");
    // With the first key given, the exact id goes first: row 2 holds 20 itself, while row 1 does
    // not and falls back to 18.
    EXPECT_EQ(tables().FindAttribute(Table::Props, 1, 20, "PropsId"), "18");
    EXPECT_EQ(tables().FindAttribute(Table::Props, 2, 20, "PropsId"), "20");
    // The lookup of a whole row by both keys does not fold, and neither do tables other than
    // Props.
    EXPECT_TRUE(tables().FindPropertyMap(Table::Props, 1, 20).empty());
    EXPECT_TRUE(tables().FindPropertyMapBySecond(Table::Building, 20).empty());

    // The count starts again with each family: 17 has 9 stars and 18 has 1. The ids 600 and -1
    // give 0.
    for (const auto& [id, stars] :
         {std::pair{17, 9}, {18, 1}, {2330, 9}, {1500, 1}, {1529, 30}, {1535, -4}, {1549, 10}, {600, 0}, {-1, 0}}) {
        EXPECT_EQ(SourceCtrl::getStarLevel(id), stars) << id;
    }
}

TEST_F(SourceCtrlTest, AStageIsFoundInWhicheverTableHoldsIt) {
    useTable("Instance", R"(<R EctypeID="1" Name="plain"/><R EctypeID="105" Name="hidden"/>)");
    useTable("InstanceChallenge", R"(<R EctypeID="1" Name="hidden"/><R EctypeID="2" Name="challenge"/>)");
    useTable("StageMode", R"(<R EctypeID="109" Name="stage"/>)");
    useTable("InstanceConstellations", R"(<R ConstellationsID="6"><S EctypeID="105" Name="hidden"/></R>
        <R ConstellationsID="7"><S EctypeID="101" Name="seven"/></R><R ConstellationsID="8"><S EctypeID="108" Name="eight"/></R>)");
    // Stage 1 stands in two tables, and Instance wins. Stage 105 stands in Instance and under
    // constellation 6 and is still not found, so the id itself has a say in where the search goes.
    for (const auto& [id, name] : {std::pair{1, "plain"},
                                   {2, "challenge"},
                                   {109, "stage"},
                                   {101, "seven"},
                                   {108, "eight"},
                                   {105, ""},
                                   {3, ""}}) {
        EXPECT_EQ(tables().getInstancePropertyMap(id).text("Name"), name) << id;
    }
}

TEST_F(SourceCtrlTest, NeitherHitsNorMissesAllocate) {
    useTable("Building",
             R"(<R BuildingID="1"><L LevelID="2" AnAttributeWithALongName="a text too long to lie in a string"/></R>)");
    // The registry is fetched before the counter starts, so whatever it allocates on the way is
    // not counted.
    const SourceCtrl& source = tables();
    const AllocationCounter allocations;
    // Only Building has rows here. The other values stand for tables that hold nothing, including
    // one outside the valid range.
    for (const Table table : {Table::Building, Table(40), Table(63), Table(-1)}) {
        const bool hit = table == Table::Building;
        // A miss returns the one shared empty row, so comparing addresses tells it from a hit. The
        // long attribute names would cost an allocation if a lookup turned them into a
        // `std::string`.
        EXPECT_EQ(&source.FindPropertyMap(table, 1) != &NULL_MAP, hit);
        EXPECT_EQ(source.FindPropertyMapBySecond(table, 2).has("AnAttributeWithALongName"), hit);
        EXPECT_TRUE(source.FindAttribute(table, 1, 2, "AnotherLongNameThatIsAbsent").empty());
        EXPECT_TRUE(source.GetAllSecondProperty(table, 9).empty());
    }
    EXPECT_EQ(allocations.count(), 0u);
}

TEST_F(SourceCtrlTest, ThreadsThatAskAtOnceShareOneRegistry) {
    useTable("GameTip", R"(<R Text="tip"/>)");
    const std::string* theirs = nullptr;
    std::thread other([&] { theirs = &tables().FindAttribute(Table::GameTip, 0, "Text"); });
    const std::string* ours = &tables().FindAttribute(Table::GameTip, 0, "Text");
    // The other thread writes `theirs`, so it may be read only after the join. Equal addresses
    // mean that both threads were answered from the same rows.
    other.join();
    EXPECT_EQ(ours, theirs);
}

TEST_F(SourceCtrlTest, AnEntryIsStillFoundAfterTheSearchPathsChange) {
    overridePack({{"xml/base/Extra.xml", "packed"}});
    // The registry is taken while the old search paths hold. The loose file of the same name must
    // not replace the packed entry afterwards.
    const SourceCtrl& source = tables();
    engine::files().setSearchPaths({folder.path("later")});
    folder.write("later/xml/base/Extra.xml", "loose");
    EXPECT_EQ(source.getCachePackFile("xml/base/Extra.xml"), "packed");
}

TEST_F(SourceCtrlTest, DamageIsReportedAndLeavesEmptyTables) {
    useTable("GameTip", R"(<R Text="before the fault"/><R)");
    // The row before the fault is dropped as well: a table is read whole or left empty.
    EXPECT_EQ(tables().GetChildCount(Table::GameTip), 0);
    EXPECT_EQ(log.takeErrors(), "Missing table \"xml/base/GameTip.xml\": it does not parse\n");

    // At 60 bytes the entry of the Building table is still whole and that of Props is lost, so
    // only the second may be reported.
    const SourceCtrl cut(folder.write("cut.pak", packWithAllTables({}).substr(0, 60)));
    EXPECT_THAT(log.takeErrors(),
                AllOf(HasSubstr("cut.pak\": it is damaged"), HasSubstr("Props.xml"), Not(HasSubstr("/Building.xml"))));

    // Without its file a registry can still be built and asked, and its lookups give empty rows.
    EXPECT_TRUE(SourceCtrl("absent.pak").FindPropertyMap(Table::Building, 0).empty());
    EXPECT_THAT(log.takeErrors(), HasSubstr("Missing file \"absent.pak\""));
}

}  // namespace
