/*
 * Checks the word filter for names with the shipped list, with small lists put in its place and
 * with none. The filter takes its words from a pack when it is constructed, so a changed pack
 * needs a new filter.
 */
#include "Common/CKeyWords.h"

#include <gmock/gmock.h>

#include "SourceCtrl/SourceCtrl.h"
#include "tests/support/game/GameTest.h"

namespace {

using CKeyWordsTest = GameTest;

TEST_F(CKeyWordsTest, TheShippedListRefusesMarkUpAndWholeWords) {
    const CKeyWords& filter = CKeyWords::Instance();
    // Words match in any case and with spaces around them.
    for (const char* text : {"", "a<b", "b>", "a\tb", "a\rb", "arse", "ARSE fleet", "  Arse", "my arse ", "whore"}) {
        EXPECT_TRUE(filter.FindKeyWord(text)) << text;
    }
    // A listed word inside a longer one, or joined by a hyphen, is let through.
    for (const char* text : {" ", "Arsenal", "Parsec Patrol", "smart-arse", "[HQ] We're 100% ready!\nGo", "舰队"}) {
        EXPECT_FALSE(filter.FindKeyWord(text)) << text;
    }
}

TEST_F(CKeyWordsTest, AShortListHoldsOnlyCharacters) {
    // The second row with id 2 replaces the first: "q" is refused even inside a word, while "z" is
    // not.
    overridePack({{"xml/base/Filter.xml", R"(<F><W id="2" word="z"/><W id="1" word="bad"/><W id="2" word="Q"/></F>)"}});
    const CKeyWords filter(tables().pack());
    EXPECT_TRUE(filter.FindKeyWord("squad"));
    EXPECT_FALSE(filter.FindKeyWord("bad zone"));
}

TEST_F(CKeyWordsTest, WithoutAListEveryTextIsRefused) {
    EXPECT_TRUE(CKeyWords(PackFile()).FindKeyWord("hello"));
    EXPECT_THAT(log.takeErrors(), testing::HasSubstr("Filter.xml"));
}

TEST_F(CKeyWordsTest, ChatIsNotFilteredAndTheRowsCanBeRead) {
    overridePack({{"xml/base/Filter.xml", R"(<F><W id="1" word="x"/><W id="7" word="Worse"/></F>)"}});
    CKeyWords filter(tables().pack());
    EXPECT_TRUE(filter.FindKeyWord("box"));
    EXPECT_FALSE(filter.FindKeyWordChat("box"));
    EXPECT_FALSE(filter.FindKeyWordChat(""));
    EXPECT_EQ(filter.ReadFile("xml/base/Filter.xml") + filter.ReadFileChat("anything"), 0);

    EXPECT_EQ(filter.FindPropertyMap(7).text("word"), "Worse");
    EXPECT_TRUE(filter.FindPropertyMap(2).empty());

    EXPECT_TRUE(CKeyWords::FindBlank("two words"));
    EXPECT_FALSE(CKeyWords::FindBlank("tab\tonly"));
    std::string text = "ÉCLAT Fleet 9";
    // Lowers ASCII letters only, so the bytes of "É" stay intact.
    CKeyWords::makeLower(text);
    EXPECT_EQ(text, "Éclat fleet 9");
}

}  // namespace
