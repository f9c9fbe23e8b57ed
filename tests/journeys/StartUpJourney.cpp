#include "App/MainViewCtrl.h"
#include "tests/support/game/Journey.h"

namespace {

class StartUpJourney : public Journey {
protected:
    static MainViewCtrl& root() { return *MainViewCtrl::shareMainViewCtrl(); }
};

TEST_F(StartUpJourney, AnEstablishedPlayerReachesTheHomePlanet) {
    start(Profile::Established, [](sandbox::World& world) { world.player.resources.metal = 4321; });
    EXPECT_TRUE(hud().isRunning());
    EXPECT_EQ(root().getCurrentView(), MAINVIEW_Home);
    EXPECT_EQ(playerState().stock(Resource::Metal), 4321);
    player.screenshot("app/home");
}

TEST_F(StartUpJourney, ANewPlayerIsToldTheStory) {
    server.web()->profile = Profile::NewPlayer;
    launch();
    player.screenshot("app/prompt");
    player.tap("TOUCH TO START");
    pass(0.5s);
    player.screenshot("app/loading");
    finishLoading();
    pass(12s);
    player.screenshot("app/story");
    player.tap("Skip");
    player.waitFor([] { return hud().isRunning(); });
}

}  // namespace
