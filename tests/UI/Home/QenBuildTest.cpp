/*
 * Drives building nodes on a stage through loading, countdown, moving and placing, and checks the
 * marks drawn on them. stand() fills the player's building list and makes nodes that reach their
 * entry through record(), while place() makes a node from a kind alone. Both wait for the
 * pictures, because a building stays hidden until its picture is in. The tests then advance time
 * with pass() and read the outcome from the node, from what the player sees or from the drawn
 * image.
 */
#include "UI/Home/QenBuild.h"

#include "Common/Widgets/SButton.h"
#include "Ctrl/GalaxyMapCtrl.h"
#include "Net/Messages.h"
#include "UI/Home/Countdown.h"
#include "UI/Home/RobotNPC.h"
#include "engine/input/Touch.h"
#include "engine/render/TextureCache.h"
#include "tests/support/game/Player.h"
#include "tests/support/game/StateTest.h"

using namespace engine;
using enum BuildingKind;

namespace {

class QenBuildTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        loadSheets();
    }
    void TearDown() override {
        // The visit belongs to the shared galaxy map, so a test that sets it would otherwise leave
        // later tests in visiting mode.
        galaxyMap().visit = {};
        StateTest::TearDown();
    }

    /// Lists the buildings, and stands them on the stage with their pictures loaded.
    std::vector<QenBuild*> stand(const std::vector<QenBuild::Record>& records) {
        MSG_RESP_BUILDINFO list{};
        for (QenBuild::Record record : records) {
            // The index follows the position in the list, whatever the caller wrote there. The
            // loop works on copies, so the caller's records stay unchanged.
            record.index = list.count;
            list.entries[list.count++] = record;
        }
        playerState().GetBulidInfoCtrl().SetBuildInfo(list);
        std::vector<QenBuild*> nodes;
        // The loop goes over the controller's own records by reference, since each node is given
        // the address of its record and not that of a local copy.
        for (QenBuild::Record& record : playerState().GetBulidInfoCtrl().buildings()) {
            nodes.push_back(QenBuild::createWithData({+record.x, +record.y}, &record));
            stage().addChild(nodes.back());
        }
        awaitPictures();
        // Setting the list a second time means that record() must still find its entry afterwards;
        // the tests below rely on that.
        playerState().GetBulidInfoCtrl().SetBuildInfo(list);  // the countdowns start now, however long that took
        return nodes;
    }
    // The fields are seconds, x, y, index, kind and level. The building stands at 480, 240, away
    // from the stage's origin.
    QenBuild& stand(BuildingKind kind, int8_t level = 0, int seconds = 0) {
        return *stand({{seconds, 480, 240, 0, kind, level}})[0];
    }
    QenBuild& place(BuildingKind kind, Point position) {
        QenBuild* building = QenBuild::createBuilding(kind);
        building->setPosition(position);
        stage().addChild(building);
        awaitPictures();
        return *building;
    }
    void awaitPictures() {
        // An empty queue covers the pictures of all nodes made so far, so one call after the loop
        // in stand() is enough.
        player.waitFor([] { return textures().pendingCount() == 0; }, "the pictures");
    }

    static bool hitsBubble(const QenBuild& building, Point local) {
        // The point is given relative to the building and turned into world coordinates, so a test
        // need not know where the building stands.
        return building.touchInIconRect(Touch(0, building.toWorld(local)));
    }

    Player player;
};

TEST(CountdownTest, TextsAndPercentages) {
    // The two largest units are shown and the rest is dropped: 3725 seconds are 1 hour, 2 minutes
    // and 5 seconds, and read 1 H 2 M.
    for (const auto& [seconds, text] :
         {std::pair{59, "59 S"}, {60, "1 M 0 S"}, {3725, "1 H 2 M"}, {86400, "1 D 0 H"}}) {
        EXPECT_EQ(countdownText(seconds), text);
    }
    EXPECT_EQ(countdownPercent(600, 150.9), 75);
    EXPECT_EQ(countdownPercent(200, 50.5), 74);
    // The percentage is the share already done and stays within 0 and 100: more time left than the
    // total gives 0, negative time left gives 100, and a total of 0 gives 0 instead of a division
    // by zero.
    EXPECT_EQ(countdownPercent(200, INT32_MAX), 0);
    EXPECT_EQ(countdownPercent(200, -5), 100);
    EXPECT_EQ(countdownPercent(0, 5), 0);
}

TEST_F(QenBuildTest, StaysHiddenUntilItsPictureIsInAndMayDieBefore) {
    QenBuild* shown = add<QenBuild>(CommanderCenter, 40);
    QenBuild* hidden = add<QenBuild>(MetalMine, 0);
    // The weak reference does not keep the node alive, so it dies at the end of this statement,
    // before the wait for the pictures. Loading must cope with a building that is gone.
    const Weak<QenBuild> dropped = make<QenBuild>(House, 0);
    // A visibility set during loading is remembered and applied once the picture is in, which is
    // why this node appears later and the other one does not.
    shown->setVisible(true);
    hidden->setVisible(false);
    EXPECT_FALSE(shown->isVisible());
    awaitPictures();
    EXPECT_TRUE(shown->isVisible());
    EXPECT_FALSE(hidden->isVisible());
    EXPECT_FALSE(dropped);

    shown->setPosition({480, 200});
    shown->showName(true);
    EXPECT_TRUE(player.sees("Lv 41"));
    EXPECT_EQ(shown->getBGSize(), Size(16, 16));
}

TEST_F(QenBuildTest, TheCountdownFollowsTheClockAndTheRecordUntilItIsEnded) {
    QenBuild& mine = stand(MetalMine, 7, 100);
    const SpriteFrame* before = mine.getBuildingSprite()->frame();
    mine.showBuildingIcon();
    pass(9.5f);
    mine.upgrade();
    // A repeated call must neither restart nor double the countdown: 100 seconds less 9.5 leave
    // 90.5, read as 90.
    mine.upgrade();
    EXPECT_EQ(mine.getSpareTime(), 90);
    EXPECT_TRUE(player.sees("1 M 30 S"));
    EXPECT_FALSE(mine.getBuildingIconBg()->isVisible());

    // Time is counted from when the list was set, not from this change: 5 seconds less the 10.5
    // that have passed is below zero and is shown as 0 S.
    mine.record()->remainingSeconds = 5;
    pass(1);
    EXPECT_TRUE(player.sees("0 S"));

    mine.record()->level = 8;
    mine.upgradeFinish();
    mine.showName(true);
    pass(1);
    EXPECT_FALSE(player.sees("0 S"));
    EXPECT_TRUE(player.sees("Lv9"));
    EXPECT_NE(mine.getBuildingSprite()->frame(), before);
    EXPECT_TRUE(mine.getBuildingIconBg()->isVisible());
}

TEST_F(QenBuildTest, OnlyAnUpgradeCanBeCancelled) {
    // Level -1 marks a building that is not yet finished for the first time; its work goes on when
    // a cancel is refused.
    const auto nodes = stand({{30, 200, 200, 0, House, -1}, {30, 600, 250, 0, House, 0}});
    for (QenBuild* node : nodes) node->upgrade();
    EXPECT_FALSE(nodes[0]->cancelUpgrade());
    EXPECT_TRUE(nodes[0]->isCountingDown());
    EXPECT_TRUE(nodes[1]->cancelUpgrade());
    EXPECT_FALSE(nodes[1]->isCountingDown());
    // The drawing order is 10000 less the y position, here 250, so buildings with a smaller y are
    // drawn in front.
    EXPECT_EQ(nodes[1]->zOrder(), 9750);
}

TEST_F(QenBuildTest, KeepsItsRecordWhenAnEarlierBuildingIsDemolished) {
    const auto nodes = stand({{0, 0, 0, 0, House, 1}, {0, 0, 0, 0, House, 2}, {0, 0, 0, 0, House, 3}});
    MSG_RESP_DELETEBUILD demolition{};
    demolition.index = 0;
    receive(demolition);
    ASSERT_EQ(playerState().GetBulidInfoCtrl().buildings().size(), 2u);
    // The first entry is gone and the list has shrunk, so a node that relied on its old slot 1
    // could now read the house of level 3. The plus sign turns the int8_t into an int.
    EXPECT_EQ(+nodes[1]->record()->level, 2);
}

TEST_F(QenBuildTest, ACancelledMoveReturnsToTheSavedPlace) {
    QenBuild& mine = stand(MetalMine);
    mine.stateMove();
    EXPECT_TRUE(mine.isMoving());
    // A moving building leaves the order by y and takes 10000, which puts it in front of those
    // standing at a positive y.
    EXPECT_EQ(mine.zOrder(), 10000);
    mine.setPosition({300, 100});
    // The save decides where a cancel leads: back to 300, 100, not to the starting place and not
    // to the later 700, 400.
    mine.savePosition();
    mine.setPosition({700, 400});
    pass(0.5f);
    EXPECT_NE(mine.getBuildingSprite()->color(), kWhite);
    mine.moveCanceled();
    EXPECT_FALSE(mine.isMoving());
    EXPECT_EQ(mine.position(), Point(300, 100));
    EXPECT_EQ(mine.zOrder(), 9900);
    EXPECT_EQ(mine.getBuildingSprite()->color(), kWhite);
}

TEST_F(QenBuildTest, ThePlacingButtonsNameTheirBuildingAndACoveredOneCannotBeConfirmed) {
    QenBuild &kept = place(House, {250, 200}), &dropped = place(House, {700, 200});
    Object observer;
    std::vector<std::pair<int, bool>> heard;
    for (const int id : {MSG_LOCAL_BUILD_CONFIRM, MSG_LOCAL_BUILD_CANCEL}) {
        // The id is captured by value because the handler outlives the loop step, while the list
        // and the building outlive the taps.
        observeMessage(id, {&observer, [&, id](const SMessage& m) { heard.emplace_back(id, kept.isSubjectOf(m)); }});
    }
    kept.setIsCovered(true, false);
    player.tap(kept.confirmButton());
    EXPECT_TRUE(heard.empty());
    kept.setIsCovered(false, false);
    player.tap(kept.confirmButton());
    player.tap(dropped.cancelButton());
    EXPECT_EQ(heard, (decltype(heard){{MSG_LOCAL_BUILD_CONFIRM, true}, {MSG_LOCAL_BUILD_CANCEL, false}}));
    // Using one button takes away the other one too, so a placement cannot be both confirmed and
    // cancelled.
    EXPECT_FALSE(kept.cancelButton() || dropped.confirmButton());
}

TEST_F(QenBuildTest, AProducersFootprintCountsAsItsBubble) {
    const auto nodes = stand({{0, 250, 200, 0, MetalMine, 0}, {0, 700, 200, 0, CommanderCenter, 0}});
    QenBuild &mine = *nodes[0], &academy = *nodes[1];
    EXPECT_FALSE(hitsBubble(mine, {}));
    for (QenBuild* node : nodes) node->showBuildingIcon();
    // With its bubble shown, the mine reacts across its ground area, so 78 to the side hits while
    // the nearer 50, -20 misses. The academy reacts at the bubble itself and not at its own
    // origin.
    EXPECT_TRUE(hitsBubble(mine, {78, 0}));
    EXPECT_FALSE(hitsBubble(mine, {50, -20}));
    EXPECT_FALSE(hitsBubble(academy, {}));
    EXPECT_TRUE(hitsBubble(academy, academy.getBuildingIconBgPos()));

    mine.removeBuildingIcon();
    mine.claimResource("Metal", 1200);
    pass(0.4f);
    EXPECT_TRUE(player.sees("Metal +1200"));
    pass(0.5f);
    EXPECT_FALSE(player.sees("Metal +1200"));
}

TEST_F(QenBuildTest, AVisitorGetsNeitherBubblesNorArrows) {
    galaxyMap().visit.visiting = true;
    QenBuild& mine = stand(MetalMine);
    // Counting the children before and after shows that nothing was added, not even a hidden part.
    const size_t parts = mine.children().size();
    mine.showBuildingIcon();
    mine.showBgArrow();
    EXPECT_EQ(mine.children().size(), parts);
}

TEST_F(QenBuildTest, EveryMarkAndLightIsDrawn) {
    add<ColorLayer>(Rgba{70, 96, 84, 255});
    const auto nodes = stand({{0, 150, 400, 0, CivicCenter, 0},
                              {0, 430, 400, 0, CommanderCenter, 4},
                              {40, 680, 400, 0, AllianceCenter, 0},
                              {0, 870, 440, 0, Warehouse, 0},
                              {0, 90, 220, 0, He3Refinery, 0},
                              {0, 250, 220, 0, MetalMine, 0},
                              {0, 90, 60, 0, Fountain, 0},
                              {0, 410, 70, 0, RepairDock, 0}});
    for (QenBuild* node : nodes) node->showBuildingIcon();
    nodes[2]->upgrade();
    nodes[2]->showName(true);
    for (const int x : {640, 850}) {
        QenBuild& house = place(House, {x, 90});
        house.stateCreate();
        house.showBg(true);
        house.showBgArrow();
        // The house at 640 is free and the one at 850 is covered, so both looks are in the
        // picture.
        house.setIsCovered(x > 700, false);
    }
    add<RobotNPC>()->setPosition({660, 400});
    frames(2);
    pass(1);
    nodes[2]->showParticle(QenBuild::kWorkStarts);
    nodes[7]->showParticle(QenBuild::kWorkEnds);
    // The picture is taken 0.6 seconds into the effects, while they are under way.
    pass(0.6f);
    player.screenshot("home/building-marks");

    for (QenBuild* node : {nodes[0], nodes[1]}) {
        for (const int8_t level : {0, 2, 4}) {
            node->record()->level = level;
            node->updateBuildingAnimate();
            // Each update must replace the previous animation; if it added to it, the count would
            // grow with every level tried.
            EXPECT_EQ(node->getBuildingSprite()->children().size(), 1u);
        }
    }
}

TEST_F(QenBuildTest, ADefenceShowsItsRangeWhileItMoves) {
    QenBuild& cannon = stand(AntiaircraftGun);
    const float width = look().inkBox().size.width;
    cannon.stateMove();
    pass(0.3f);
    // The expected width is 2 * 3 * sqrt(2), about 8.49 port units, with 8 allowed either way.
    EXPECT_NEAR(look("home/building-range").inkBox().size.width, 2 * 3 * std::sqrt(2) * QenBuild::kPortUnit, 8);
    cannon.moveEnd();
    EXPECT_EQ(look().inkBox().size.width, width);
}

TEST_F(QenBuildTest, TheRobotsRoundCountsFromItsLastRestart) {
    auto* robot = add<RobotNPC>();
    frames(2);
    pass(10);
    robot->restart();
    // Holding the old round keeps its memory in use, so the next round cannot get the same address
    // and the comparison below stays meaningful.
    const Ref<Node> round = robot->layoutRoot();
    EXPECT_TRUE(round->isVisible());
    // The 10 seconds before the restart do not count: the round is still the same 15 seconds after
    // it and has been replaced at 16.
    pass(15);
    EXPECT_EQ(robot->layoutRoot(), round.get());
    pass(1);
    EXPECT_NE(robot->layoutRoot(), round.get());
    EXPECT_EQ(robot->children().size(), 1u);
}

}  // namespace
