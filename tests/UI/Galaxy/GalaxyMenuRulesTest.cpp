/*
 * Checks, as plain tables of input and result, which keys a galaxy's menu offers. For a star the
 * relation alone decides; for a resource planet the fight state counts as well, and for the corps
 * that holds it also the player's job. Keys not named in a row are expected to be off.
 */
#include <gtest/gtest.h>

#include "UI/Galaxy/GalaxyMenuRules.h"

namespace {

using enum FightFlag;
using Mode = GalaxyMenuMode;

constexpr GalaxyRelation kStranger = GalaxyRelation::Stranger, kHome = GalaxyRelation::Home,
                         kCorps = GalaxyRelation::Corps, kFriend = GalaxyRelation::Friend;
constexpr GalaxyRelation kThree{3}, kFour{4};
constexpr int kMember = 0, kOfficer = 1;

TEST(GalaxyMenuRulesTest, AStarsKeysFollowTheRelation) {
    const struct {
        GalaxyRelation relation;
        GalaxyMenuKeys keys;
    } cases[] = {
        {kHome, {.enter = true}},
        {kStranger, {.enter = true, .send = true, .mail = true, .friendship = true}},
        {kCorps, {.enter = true, .send = true, .mail = true, .friendship = true}},
        {kFriend, {.enter = true, .send = true, .mail = true}},
        {kThree, {.enter = true, .send = true, .mail = true}},
        {kFour, {.enter = true, .send = true, .mail = true, .friendship = true}},
    };
    // Each relation is tried with all three fight states and both jobs, and the keys must not
    // change.
    for (const auto& [relation, keys] : cases) {
        for (const FightFlag fight : {None, Fight, Truce}) {
            for (const int job : {kMember, kOfficer})
                EXPECT_EQ(galaxyMenuKeys(Mode::Star, relation, fight, job), keys) << int(relation);
        }
    }
}

TEST(GalaxyMenuRulesTest, AResourcePlanetIsEnteredByItsCorpsOrInAFightAndReinforcedOnlyByOfficersUnderTruce) {
    const struct {
        GalaxyRelation relation;
        FightFlag fight;
        int job;
        bool enter, send;
    } cases[] = {
        {kCorps, Truce, kOfficer, true, true},      {kCorps, Truce, kMember, true, false},
        {kCorps, None, kOfficer, true, false},      {kCorps, Fight, kOfficer, true, false},
        {kStranger, None, kMember, false, true},    {kStranger, Fight, kMember, true, true},
        {kStranger, Truce, kOfficer, false, false}, {kFriend, None, kMember, false, true},
    };
    // The corps always enters, but sends only as an officer under truce. Others enter only during
    // a fight, and send unless there is a truce.
    for (const auto& [relation, fight, job, enter, send] : cases) {
        const GalaxyMenuKeys keys = galaxyMenuKeys(Mode::ResourcePlanet, relation, fight, job);
        // Whole sets are compared, so mail and friendship must stay off for a planet.
        EXPECT_EQ(keys, (GalaxyMenuKeys{.enter = enter, .send = send}))
            << int(relation) << ' ' << int(fight) << ' ' << job;
    }
}

}  // namespace
