/*
 * Checks what the instance controller keeps from the server's records: the highest instance
 * passed, the state of the league, the stage and match figures, and the count of restricted
 * attacks. Records go in through receive(), and the getters or the role show the result.
 */
#include "tests/support/game/StateTest.h"

namespace {

using testing::ElementsAre;
using InstancesTest = StateTest;

CEctypeInfoCtrl& instances() { return playerState().GetEctypeInfoCtrl(); }

TEST_F(InstancesTest, TheHighestPassedIsAmongThoseThatArrived) {
    // The claim is 1000 ids, but three fit into 20 bytes, and the highest of those is 7. In the
    // next record the count is 0, so the 9 behind it is ignored and the answer is -1.
    receive(Wire(1436, 20).i32(4, 1000).i32(8, 3).i32(12, 7).i32(16, 5));
    EXPECT_EQ(instances().getEctypeId(), 7);
    receive(Wire(1436, 12).i32(4, 0).i32(8, 9));
    EXPECT_EQ(instances().getEctypeId(), -1);
}

TEST_F(InstancesTest, TheLeagueFollowsTheReportedState) {
    // The steps run on one state, so their order matters. For instance 1000, state 3 leaves the
    // league flag as it was: false at the start, true after state 1. States 4 and 5 also mean
    // waiting.
    const struct {
        int instance, state;
        bool inLeague, waiting;
    } steps[] = {{1000, 3, false, false}, {1000, 4, true, true}, {1000, 5, true, true},  {1000, 1, true, false},
                 {1000, 3, true, false},  {12, 3, false, false}, {1000, 2, true, false}, {1000, 9, false, false}};
    for (const auto& step : steps) {
        SCOPED_TRACE(&step - steps);
        receive(Wire(1135, 8).i16(4, step.instance).i8(7, step.state));
        EXPECT_EQ(instances().getIsInLeague(), step.inLeague);
        EXPECT_EQ(instances().isWaitingInLeague(), step.waiting);
        EXPECT_EQ(instances().getEctypeInfo().instanceId, step.instance);
    }
}

TEST_F(InstancesTest, ClearingKeepsOnlyTheChoiceOfFleets) {
    receive(Wire(1136, 8).i32(4, 6));
    receive(Wire(1457, 8).i32(4, 1));
    receive(Wire(1447, 20).i32(8, 46).i8(17, 2).i8(18, 3));
    instances().setLastFleets({4, 5});
    EXPECT_EQ(instances().getTollgateId(), 6);
    EXPECT_EQ(role().lastStagePassed, 6) << "the stage mode reads it there";
    EXPECT_EQ(instances().GetMatchInfo().rankLevel, 2);
    EXPECT_EQ(instances().GetMatchInfo().matchesAvailable, 3);

    instances().clear();
    EXPECT_EQ(instances().getTollgateId(), 0);
    EXPECT_EQ(instances().GetMatchInfo().score, 0);
    EXPECT_EQ(instances().getFleetSetStatus(), 1);
    EXPECT_THAT(instances().getLastFleets(), ElementsAre(4, 5));
}

TEST_F(InstancesTest, ARestrictedInstanceNeedsTheRoleAndIsCounted) {
    net().get_MSG_REQUEST_ECTYPE(30);
    EXPECT_THAT(sentIds(), ElementsAre());

    role().msgId = MSG_ROLE_INFO::kId;
    // With the role present all four requests go out, but just two are counted. The ids lie on
    // both sides of the two ends of the range 30 to 39.
    for (const int id : {29, 30, 39, 40}) net().get_MSG_REQUEST_ECTYPE(id);
    EXPECT_EQ(sent().size(), 4u);
    EXPECT_EQ(role().restrictedAttacksUsed, 2);
}

}  // namespace
