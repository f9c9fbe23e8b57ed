/*
 * Feeds server messages to the player state and checks what they do to buildings, technologies,
 * resources and posted notices. A Wire is given a message number and a size, then values at byte
 * offsets. list() and learn() set the starting point, and single messages then start, shorten,
 * cancel or complete work. Building work also changes the queue count kept by the technology
 * controller, so the two controllers are checked together.
 */
#include "tests/support/game/StateTest.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using Kind = BuildingKind;

// A level of -1 marks a building whose first construction is still running. The seconds are the
// time left, with 0 for no work.
struct Entry {
    int index, kind, level, seconds = 0;
};

class BuildingsTest : public StateTest {
protected:
    static BuildInfoCtrl& ctrl() { return playerState().GetBulidInfoCtrl(); }
    static TechInfoCtrl& techs() { return playerState().GetTechInfoCtrl(); }

    void list(const std::vector<Entry>& entries, int galaxyId = 0) {
        Wire wire = Wire(1203, 2420).i32(8, galaxyId).i32(16, entries.size());
        for (size_t at = 20; const Entry& each : entries) {
            wire.i32(at, each.seconds).i16(at + 8, each.index).i8(at + 10, each.kind).i8(at + 11, each.level);
            at += 12;
        }
        receive(wire);
        // Drops the notices caused by the list itself, so that the next posted() holds what the
        // test triggers.
        posted();
    }

    /// Ids with their levels from 1.
    void learn(const std::map<int, int>& levels) {
        Wire wire = Wire(1212, 8 + 4 * levels.size()).i32(4, levels.size());
        // Levels go out one lower than the caller counts them: level 1 is sent as 0.
        for (size_t at = 8; const auto& [id, level] : levels) wire.i16(at, id).i16(at + 2, level - 1), at += 4;
        receive(wire);
    }
};

TEST_F(BuildingsTest, ANewBuildingIsPaidForAndCountedOnceWhenItCompletes) {
    resources().he3 = resources().metal = resources().funds = 100;
    // The costs are 10, 20 and 500. Funds of 100 must stop at 0, as an unsigned amount would
    // otherwise wrap.
    receive(Wire(1201, 32).i32(4, 2).i32(8, -1).i32(12, 7).i32(16, 60).i32(20, 10).i32(24, 20).i32(28, 500));
    EXPECT_THAT(posted(), ElementsAre(2601, 2601, 2601, 2605, 2604));
    EXPECT_EQ(resources().he3, 90u);
    EXPECT_EQ(resources().metal, 80u);
    EXPECT_EQ(resources().funds, 0u);
    EXPECT_EQ(ctrl().GetBulidInfo(Kind::MetalMine), nullptr);
    engine::clock::advance(15s);
    EXPECT_EQ(ctrl().secondsLeft(ctrl().buildings()[0]), 45);

    list({{7, 2, -1, 45}});
    // The first completion takes the level from -1 to 0 and counts the building. The second is an
    // upgrade to 1 and must leave the count at 1.
    for (const int level : {0, 1}) {
        receive(Wire(1204, 16).i32(12, 7));
        EXPECT_THAT(posted(), ElementsAre(2604, 2605));
        EXPECT_EQ(ctrl().getAlreadyBuildNumberByID(Kind::MetalMine), 1);
        EXPECT_EQ(ctrl().getBuildingLevelByID(Kind::MetalMine), level);
    }
}

TEST_F(BuildingsTest, WorkIsShortenedAndCancelled) {
    list({{1, 2, 3, 500}});
    const auto& mine = ctrl().buildings()[0];
    resources().vouchers = 5;
    // The three messages take 150 s off the 500: 100 by the first and 50 by just one of the other
    // two, which differ in the field at offset 12. Vouchers stop at 0 instead of going negative.
    receive(Wire(1223, 24).i32(4, 1).i32(12, 100).i32(16, 1).i32(20, 9));
    receive(Wire(1231, 20).i32(8, 1).i32(12, 1).i32(16, 50));
    receive(Wire(1231, 20).i32(8, 1).i32(12, 0).i32(16, 50));
    // Without the byte at offset 20 the cancel changes nothing. With it, 1, 2 and 3 are given
    // back, read together as 123. A refund made twice would show as 246.
    Wire cancel = Wire(1206, 21).i32(4, 1).i32(8, 1).i32(12, 2).i32(16, 3);
    receive(cancel);
    EXPECT_EQ(ctrl().secondsLeft(mine), 350);
    EXPECT_EQ(resources().vouchers, 0);

    receive(cancel.i8(20, 1));
    EXPECT_EQ(techs().getCurBuildQueue(), 0);
    EXPECT_EQ(resources().he3 * 100 + resources().metal * 10 + resources().funds, 123u);
}

TEST_F(BuildingsTest, AnotherPlanetChangesTheListButNotTheTallies) {
    list({{0, 0, 4}});
    // The level 9 building of kind 0 in this second list must not replace the civic centre level
    // of 4 from the first. Once index 1 is removed, building 900 moves up to position 1.
    list({{1, 0, 9}, {2, 200, 1}, {900, 3, 0, 5}}, 77);
    receive(Wire(1208, 8).i32(4, 1));
    receive(Wire(1235, 12).i32(4, 900).i16(8, 30).i16(10, 40));
    receive(Wire(1227, 20).i32(12, 900));
    receive(Wire(1238, 16).i32(12, 900));
    ASSERT_EQ(ctrl().buildings().size(), 2u);
    EXPECT_EQ(ctrl().GetBulidInfoByPos(30, 40), &ctrl().buildings()[1]);
    EXPECT_EQ(ctrl().buildings()[1].level, 1);
    EXPECT_EQ(techs().getCurBuildQueue(), 0);
    EXPECT_EQ(ctrl().getCivicCenterLevel(), 4);
    EXPECT_EQ(ctrl().getBuildingLevelByID(Kind{200}), -1);
}

TEST_F(BuildingsTest, ADependencyIsMetByTheHighestLevelOfItsKind) {
    // Kind 3 stands at levels 1 and 3, so 3 is met and 4 is not. A building under construction
    // meets -1 but not 0, and a kind that is absent does not meet 0.
    list({{1, 3, 1}, {2, 3, 3}, {3, 4, 0}, {4, 7, -1, 60}});
    const std::tuple<Kind, int, bool> cases[] = {{Kind::House, 3, true},     {Kind::House, 4, false},
                                                 {Kind::Warehouse, 0, true}, {Kind::Shipyard, 0, false},
                                                 {Kind::Shipyard, -1, true}, {Kind::MetalMine, 0, false}};
    for (const auto& [kind, level, met] : cases) {
        EXPECT_EQ(CModuleBase::CheckBulidingDepend(kind, level), met) << static_cast<int>(kind) << ' ' << level;
    }
}

TEST_F(BuildingsTest, TechnologiesChangePricesLimitsAndParts) {
    const auto table = [](const std::string& rows) { return "<T>" + rows + "</T>"; };
    const auto tech = [](int id, const char* effects) {
        return engine::concat("<R GroupID='", id, "'><L GroupLV='1' ", effects, "/></R>");
    };
    overridePack({
        {"xml/base/Building.xml", table("<R BuildingID='13'><L LevelID='0' MeteorNum='4' ThorCannonNum='1' "
                                        "CostMetal='1000' CostFunds='9' Time='99'/></R>")},
        {"xml/base/BuildingTech.xml", table(tech(101, "DecreaseMetalConsume='15'"))},
        {"xml/base/DefenceTech.xml",
         table(tech(90, "IncreaseBuilding='50'") + tech(93, "AddBuiltNum='0.5'") + tech(95, "AddThorNum='2'") +
               tech(70, "Shield='1' Endure='2'") + tech(83, "Endure='4'"))},
        {"xml/base/WeaponTech.xml", table(tech(62, "LowerHe3='0.1'") + tech(63, "BoostCarry='3' DecHeadoff='0.25'"))},
    });
    list({{0, 13, 0}});
    learn({{101, 1}, {90, 1}, {93, 1}, {95, 1}, {70, 1}, {83, 1}, {62, 1}, {63, 1}});

    // 15% off 1000 metal is 850 on a planet, while a space port pays in full. Half of 99 s is cut
    // to 49, the limit of 4 grows by half to 6, and the Endure values 2 and 4 add up to 6.
    EXPECT_EQ(ctrl().getCostResourceFromID(Kind::SpaceStation, 0, BuildingClass::Planet), (BuildCost{850, 0, 9}));
    EXPECT_EQ(ctrl().getCostResourceFromID(Kind::SpaceStation, 0, BuildingClass::SpacePort).metal, 1000);
    EXPECT_EQ(ctrl().getCostTimeFromID(Kind::SpaceStation, 0, BuildingClass::SpacePort), 49);
    EXPECT_EQ(ctrl().getBuildLimitByID(Kind::Meteor), 6);
    EXPECT_EQ(ctrl().getBuildLimitByID(Kind::ThorCannon), 3);
    const PartTechEffect fighters = techs().GetShipPartEffect(15);
    EXPECT_FLOAT_EQ(fighters.he3Factor, 0.9f);
    EXPECT_FLOAT_EQ(fighters.headOff, -0.25f);
    EXPECT_EQ(fighters.carry, 3);
    EXPECT_FLOAT_EQ(techs().GetShipBodyEffect().structure, 6);
}

TEST_F(BuildingsTest, ResearchIsStartedCancelledAndCompleted) {
    resources().funds = resources().mallPoints = 100;
    receive(Wire(1216, 18).i16(4, 12).i16(6, 30).i32(8, 50).i32(12, 5));
    // A repeated start is charged again but listed once: 100 - 30 - 30, plus 7 returned by the
    // cancel, leaves 47.
    for (int twice = 0; twice < 2; ++twice) receive(Wire(1210, 18).i32(4, 102).i32(8, 70).i32(12, 30));
    receive(Wire(1218, 12).i32(4, 5).i32(8, 7));
    receive(Wire(1229, 24).i32(20, 3));
    EXPECT_EQ(techs().getIncTechPercent(), 12);
    ASSERT_EQ(techs().getTechInfo().researches.size(), 1u);
    EXPECT_EQ(techs().getUpgradeInfoFromID(102)->secondsLeft(), 70);
    EXPECT_EQ(resources().funds, 47u);
    EXPECT_EQ(resources().mallPoints, 97u);

    receive(Wire(1219, 8).i32(4, 102));
    receive(Wire(1219, 8).i32(4, 65));
    EXPECT_EQ(techs().getLevelFromID(102), 1);
    EXPECT_EQ(techs().getUpgradeInfoFromID(102), nullptr);
    EXPECT_THAT(lastToast(), testing::StartsWith("[Prefab Frames]"));
}

TEST_F(BuildingsTest, BuildQueuesAreBoughtUpToFive) {
    learn({{100, 1}});
    receive(Wire(1932, 16).i32(4, 1));
    receive(Wire(1932, 16).i32(8, 100).i32(12, 3));
    // Covers learn() and both messages after it, as nothing has emptied the notices in between.
    EXPECT_THAT(posted(), ElementsAre(2604, 2601));
    EXPECT_EQ(techs().getMaxBuildQueue(), 3);
    receive(Wire(1225, 16).i32(4, 1));
    EXPECT_EQ(techs().getMaxBuildQueue(), 5);
}

}  // namespace
