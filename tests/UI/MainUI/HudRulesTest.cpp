/*
 * Checks who may manage buildings, by visit and corps job. At home an ordinary member may; on a
 * visit it takes a corps planet, a truce and the leader's job together.
 */
#include <gtest/gtest.h>

#include "UI/MainUI/HudRules.h"

TEST(HudRules, AwayFromHomeOnlyACorpsLeaderManagesACorpsPlanetUnderTruce) {
    using Visit = GalaxyMapCtrl::Visit;
    constexpr int kLeader = 1, kMember = 2;
    const auto corpsPlanet = [](FightFlag flag) {
        return Visit{.visiting = true, .relation = GalaxyRelation::Corps, .fightFlag = flag};
    };
    // Apart from the first, each refused case breaks one of the three conditions while keeping the
    // other two, so a dropped condition shows up as a failing row.
    const std::tuple<Visit, int, bool> cases[] = {
        {Visit{}, kMember, true},
        {corpsPlanet(FightFlag::Truce), kLeader, true},
        {corpsPlanet(FightFlag::Truce), kMember, false},
        {corpsPlanet(FightFlag::None), kLeader, false},
        {corpsPlanet(FightFlag::Fight), kLeader, false},
        {Visit{.visiting = true, .relation = GalaxyRelation::Friend, .fightFlag = FightFlag::Truce}, kLeader, false},
        {Visit{.visiting = true, .relation = GalaxyRelation::Stranger, .fightFlag = FightFlag::Truce}, kLeader, false},
    };
    for (const auto& [visit, job, allowed] : cases) {
        EXPECT_EQ(mayManageBuildings(visit, job), allowed)
            << int(visit.relation) << " " << int(visit.fightFlag) << " " << job;
    }
}
