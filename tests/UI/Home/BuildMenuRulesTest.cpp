/*
 * Checks how requirement texts and table rows turn into what the build menu shows. A text holds
 * kind and level entries split by semicolons, which are weighed against the two buildings of
 * home(). Rows are compared in pairs to find what a new level allows more of. Cards and upgrades
 * read the same kind of text by different rules.
 */
#include "UI/Home/BuildMenuRules.h"

#include "Common/QylUtils.h"
#include "UI/Home/BuildMenuLook.h"
#include "tests/support/game/StateTest.h"

namespace {

using Kind = BuildingKind;

class BuildMenuRulesTest : public StateTest {
protected:
    /// A home with a habitat at index 4 and a shipyard at index 1.
    static const BuildInfoCtrl& home() {
        MSG_RESP_BUILDINFO list{};
        appendEntry(list, MSG_RESP_BUILDINFO_TEMP{.index = 0, .kind = Kind::House, .level = 4});
        appendEntry(list, MSG_RESP_BUILDINFO_TEMP{.index = 1, .kind = Kind::Shipyard, .level = 1});
        playerState().GetBulidInfoCtrl().SetBuildInfo(list);
        return playerState().GetBulidInfoCtrl();
    }
    static PropertyMap row(std::initializer_list<PropertyMap::Attribute> attributes) {
        PropertyMap map;
        for (const auto& [name, value] : attributes) map.set(name, value);
        return map;
    }
};

TEST_F(BuildMenuRulesTest, ACardWeighsItsFirstThreeRequirements) {
    // An entry without a level asks just for the building, so 7 is met and 9 is not. Empty entries
    // keep their place: in 3:0;;7:0;9:0 the 9 comes fourth and is ignored, in ;;9:0 it comes third
    // and counts.
    const std::pair<const char*, bool> cases[] = {
        {"", true},  {"3:4;7:1", true}, {"3:4;7:2", false},     {"3:5;7:1", false}, {"9:0", false},
        {"7", true}, {"9", false},      {"3:0;;7:0;9:0", true}, {";;9:0", false},
    };
    for (const auto& [text, met] : cases) EXPECT_EQ(areMet(cardRequirements(text, home())), met) << text;

    const CardRequirements places = cardRequirements("3:4;;7:2", home());
    ASSERT_TRUE(places[0] && !places[1] && places[2]);
    // Stored levels start at 0, so the required level 2 is shown as 3.
    EXPECT_EQ(places[2]->caption(), "Shipyard Lv 3");
}

TEST_F(BuildMenuRulesTest, AnUpgradeColoursEachRequirementAndNeedsAll) {
    const UpgradeRequirements both = upgradeRequirements("9:0;7:1:extra", home());
    EXPECT_FALSE(both.met);
    EXPECT_EQ(both.markup, QylUtils::addColorTag("Requires Research Lab Lv 1,", kUnmetColor) +
                               QylUtils::addColorTag("Shipyard Lv 2<br/>", kMetColor));

    // Unlike on a card, an entry without a level is skipped here, so the absent kind 9 does not
    // make the result unmet.
    const UpgradeRequirements malformed = upgradeRequirements("9;3:4;", home());
    EXPECT_TRUE(malformed.met);
    EXPECT_EQ(malformed.markup, QylUtils::addColorTag("Habitat Lv 5,", kMetColor));
    EXPECT_EQ(upgradeRequirements("", home()).markup, "");
}

TEST_F(BuildMenuRulesTest, ALevelUnlocksWhatItAllowsMoreOf) {
    // The unlock count is the difference between the rows: HouseNum from 2 to 3 gives 1. Park
    // starts at 0 like Library, yet its flag stays false.
    const auto before = row({{"Library", "0"}, {"HouseNum", "2"}, {"Park", "0"}, {"Beacon", ""}, {"MeteorNum", "4"}});
    const auto after = row({{"Library", "1"}, {"HouseNum", "3"}, {"Park", "2"}, {"Beacon", "1"}, {"MeteorNum", "6"}});
    using Unlocks = std::vector<BuildUnlock>;
    EXPECT_EQ(unlocksBetween(Kind::CivicCenter, before, after),
              (Unlocks{{Kind::House, 1, false}, {Kind::Library, 1, true}, {Kind::Park, 2, false}}));
    EXPECT_EQ(unlocksBetween(Kind::SpaceStation, before, after), (Unlocks{{Kind::Meteor, 2, false}}));
    EXPECT_EQ(unlocksBetween(Kind::House, before, after), Unlocks{});
    EXPECT_EQ(unlocksBetween(Kind::CivicCenter, before, NULL_MAP), Unlocks{});
}

}  // namespace
