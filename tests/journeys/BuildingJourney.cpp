/*
 * Follows single buildings on the home planet over time: a countdown that ends with the server's
 * word, and a resource bubble that is collected and grows back. Both tests find their node through
 * building(), move the clock with pass() and compare the node with what the player can see.
 */
#include "Common/BaseAnimate.h"
#include "Common/QylUtils.h"
#include "UI/Home/Countdown.h"
#include "UI/Home/QenBuild.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "sandbox/World.h"
#include "tests/support/game/Journey.h"

namespace {

class BuildingJourney : public Journey {
protected:
    /// The one of its kind that is nearest to the window's middle, once the pictures are in.
    QenBuild& building(BuildingKind kind) {
        player.waitFor([] { return engine::textures().pendingCount() == 0; }, "the pictures");
        auto all = visibleNodesOf<QenBuild>();
        std::erase_if(all, [kind](const QenBuild* each) { return each->kind() != kind; });
        // Taking the minimum of an empty range is undefined, so a missing building ends the test
        // here with a message.
        if (all.empty()) throw std::runtime_error("no such building is on show");
        return *std::ranges::min(all, {}, [this](const QenBuild* each) {
            const engine::Point offset = each->toWorld({}) - windowSize.center();
            return std::hypot(offset.x, offset.y);
        });
    }
};

TEST_F(BuildingJourney, TheCountdownRunsUntilTheServerEndsTheWork) {
    start(Profile::Established,
          [](sandbox::World& world) { world.buildings.home[0].readyAt = sandbox::World::now() + 50; });
    QenBuild& hub = building(BuildingKind::CivicCenter);
    const int seconds = hub.getSpareTime();
    // Starting up uses some of the 50 seconds. More than 30 must be left, so that the work is
    // still running after the next 20.
    ASSERT_GT(seconds, 30);
    pass(20s);
    EXPECT_NEAR(hub.getSpareTime(), seconds - 20, 1);
    EXPECT_TRUE(player.sees(countdownText(hub.getSpareTime())));
    player.screenshot("home/countdown");

    // 20 + 31 = 51 seconds have now passed since the start, just over the 50 set.
    pass(31s);
    EXPECT_FALSE(hub.isCountingDown());
    EXPECT_EQ(+hub.record()->level, 6);
}

TEST_F(BuildingJourney, ATappedBubbleFloatsItsAmountRaisesTheTotalAndComesBack) {
    start(Profile::Established, [](sandbox::World& world) { world.player.resources.metal = 100; });
    QenBuild& mine = building(BuildingKind::MetalMine);
    const auto metal = [] { return int64_t{playerState().getPlayerResourceInfo().metal}; };
    const int64_t before = metal();
    player.tap(mine.getBuildingIconBg());
    EXPECT_EQ(+next<MSG_REQUEST_GETSTORAGERESOURCE>().index, mine.index());
    // Counts the animations among the mine's children, which tells whether the collecting effect
    // is running or has removed itself.
    const auto effects = [&mine] {
        return std::ranges::count_if(mine.children(), [](const engine::Node* child) {
            return dynamic_cast<const BaseAnimate*>(child) != nullptr;
        });
    };
    EXPECT_EQ(effects(), 1);
    // Short enough to catch the floating text, which carries the difference between the new total
    // and the old.
    pass(0.3s);
    EXPECT_GT(metal(), before);
    EXPECT_TRUE(player.sees(engine::concat("Metal +", metal() - before)));
    player.screenshot("home/collecting");

    // The bubble is still away after four minutes and back after seven, so its return is pinned
    // between the two.
    pass(4min);
    EXPECT_EQ(effects(), 0) << "the effect removes itself";
    EXPECT_FALSE(mine.getBuildingIconBg());
    EXPECT_TRUE(player.sees(QylUtils::GetCountString(metal()))) << Sight().describe();
    pass(3min);
    EXPECT_TRUE(mine.getBuildingIconBg());
}

}  // namespace
