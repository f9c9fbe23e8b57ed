/*
 * Checks the helpers that turn a commander's type and a fleet's attack settings into text, and the
 * one that looks for gems. Input out of range has two outcomes: a commander falls back to the
 * first type's name, an attack setting gives an empty string.
 */
#include "UI/Fleet/ForceUIHelpers.h"

#include <gtest/gtest.h>

#include "Common/LocalizedString.h"
#include "tests/support/game/GameTest.h"

namespace {

class ForceUIHelpersTest : public GameTest {};

TEST_F(ForceUIHelpersTest, ACardsQualityIsNamedByItsTypeAndAnUnknownTypeCountsAsTheFirst) {
    // Row 0 is keyed by position: cards 0 to 4.
    overridePack({{"xml/base/Commander.xml",
                   R"(<Table><R ID="0"><S Type="1"/><S Type="3"/><S Type="5"/><S Type="6"/><S/></R></Table>)"}});
    // Names run on from this key by type: type 3 reads CommanderText112 and type 5
    // CommanderText114.
    const std::string common = LocalizedString("CommanderText110");
    // If the texts were not loaded, blank strings would match each other and the cases below would
    // prove nothing.
    ASSERT_FALSE(common.empty());
    const struct {
        int card;
        std::string expected;
    } kCases[] = {
        {-1, common},
        {0, common},  // a type-1 card reads as no card at all
        {1, LocalizedString("CommanderText112")},
        {2, LocalizedString("CommanderText114")},
        {3, common},   // a type beyond the five
        {4, common},   // no type
        {77, common},  // no row
    };
    for (const auto& [card, expected] : kCases) EXPECT_EQ(ForceUI_CommanderTypeToString(card, 12), expected) << card;
    EXPECT_NE(LocalizedString("CommanderText112"), common);
}

TEST_F(ForceUIHelpersTest, AFleetsAttackSettingsOutsideTheirRangesReadAsNothing) {
    std::string text = "stale";
    ForceUI_mappingAttactRangToString(text, 1);
    EXPECT_EQ(text, LocalizedString("FormationText7"));
    for (const int range : {-1, 2}) {
        ForceUI_mappingAttactRangToString(text, range);
        EXPECT_EQ(text, "") << range;
    }
    // The key is 8 plus the target, so 6, the last one, reads FormationText14.
    ForceUI_mappingAttactTargetToString(text, 0);
    EXPECT_EQ(text, LocalizedString("FormationText8"));
    ForceUI_mappingAttactTargetToString(text, 6);
    EXPECT_EQ(text, LocalizedString("FormationText14"));
    for (const int target : {-1, 7}) {
        ForceUI_mappingAttactTargetToString(text, target);
        EXPECT_EQ(text, "") << target;
    }
}

TEST_F(ForceUIHelpersTest, AGemInAnyOfTheTwelveSlotsCounts) {
    int16_t slots[12];
    std::fill(std::begin(slots), std::end(slots), int16_t{-1});
    EXPECT_FALSE(ForceUI_HasStone(slots));
    for (const int slot : {0, 11}) {
        // Only -1 marks an empty slot; 0 is a gem like any other.
        slots[slot] = 0;
        EXPECT_TRUE(ForceUI_HasStone(slots)) << slot;
        // The slot is emptied again so that slot 11 is tested alone.
        slots[slot] = -1;
    }
}

}  // namespace
