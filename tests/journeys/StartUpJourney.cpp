/*
 * Follows the game from launch to the home view and through what can go wrong on the way: outages,
 * stalled logins, updates, maintenance, the story of a new player, and the back key. A test sets
 * up the sandbox server before launch() if the change is to be met while starting, then touches
 * the prompt and lets finishLoading() carry it on. A running hud is the sign that the player has
 * arrived in the game. The later tests call start() to begin there, and check sound, views and
 * quitting.
 */
#include "App/GameApplication.h"
#include "App/MainViewCtrl.h"
#include "Common/AudioPlayer.h"
#include "Common/Widgets/CursorTextField.h"
#include "Net/NetCtrl.h"
#include "UI/Galaxy/GalaxyCtrl.h"
#include "UI/Home/HomeCtrl.h"
#include "UI/MainUI/SCommonMsgBox.h"
#include "UI/MainUI/SWaitBox.h"
#include "engine/audio/Audio.h"
#include "engine/core/Files.h"
#include "engine/core/Settings.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "tests/support/game/Journey.h"

using testing::HasSubstr;

namespace {

constexpr std::string_view kPrompt = "TOUCH TO START", kUnreachable = "The servers cannot be reached.";

class StartUpJourney : public Journey {
protected:
    static MainViewCtrl& root() { return *MainViewCtrl::shareMainViewCtrl(); }
    static bool hasQuit() { return engine::director().hasEnded(); }
    // The box is made on demand, so its existence has to be checked before its state.
    static bool isWaiting() { return SWaitBox::existing() && SWaitBox::existing()->isOpen(); }

    /// A touch that is clear of any box.
    void touchTheScenery() { player.tapAt({40, 300}); }

    // Ends with the story on the screen and the hud not running yet, although finishLoading() has
    // returned.
    void reachTheStory() {
        server.web()->profile = Profile::NewPlayer;
        launch();
        player.tap(kPrompt);
        finishLoading();
    }

    void expectNoSignIn() {
        touchTheScenery();
        pass(1s);
        // A sign-in is recognised by this key in the log, so the check holds as long as signing in
        // writes it there.
        EXPECT_THAT(log.text(), testing::Not(HasSubstr("KEY_LOGIN_TYPE")));
    }
};

TEST_F(StartUpJourney, OneTouchLeadsAnEstablishedPlayerHome) {
    windowSize = kWide;
    launch();
    // However long the prompt stands, no login may happen before the touch.
    pass(40s);
    player.screenshot("app/prompt");
    EXPECT_EQ(server.logins(), 0);

    player.tap(kPrompt);
    pass(1s);
    EXPECT_FALSE(player.sees(kPrompt));
    player.screenshot("app/loading");
    finishLoading();
    EXPECT_TRUE(hud().isRunning());
    EXPECT_TRUE(HomeCtrl::sharedHomeCtrl()->isRunning());
    EXPECT_EQ(playerState().stock(Resource::Metal), int64_t{server.world()->player.resources.metal});

    // A login that stalls is reported after about 30 seconds. Waiting for 40 shows that the wait
    // was called off when the login succeeded.
    pass(40s);
    EXPECT_FALSE(player.sees(kUnreachable));
    player.screenshot("app/home");
}

TEST_F(StartUpJourney, ANewPlayerMaySkipTheStoryAndIsNotToldItTwice) {
    reachTheStory();
    pass(12s);
    EXPECT_TRUE(player.sees("nine centuries"));
    EXPECT_FALSE(hud().isRunning());
    player.screenshot("app/story");
    player.tap("Skip");
    player.waitFor([] { return hud().isRunning(); });

    // Reconnecting takes the player out of the game and through loading again. If the story were
    // told a second time, the hud would not be running after finishLoading().
    net().retryConnectLoading();
    EXPECT_FALSE(hud().isRunning());
    finishLoading();
    EXPECT_TRUE(hud().isRunning());
    EXPECT_TRUE(HomeCtrl::sharedHomeCtrl()->isRunning());
}

TEST_F(StartUpJourney, TheStoryEndsByItself) {
    windowSize = kWide;
    reachTheStory();
    pass(10s);
    pass(10s);
    player.screenshot("app/story-wide");
    // Gives the story up to 60 seconds in all, and stops as soon as the game has taken over.
    for (int stretch = 0; stretch < 4 && !hud().isRunning(); ++stretch) pass(10s);
    EXPECT_TRUE(hud().isRunning());
    EXPECT_FALSE(player.sees(kUnreachable));
}

TEST_F(StartUpJourney, AnEmptyStoryIsPassedOver) {
    server.web()->profile = Profile::NewPlayer;
    launch();
    for (const char* name : {"loading_text_en", "loading_text_zh"}) dataFolder.write(name, "");
    auto paths = engine::files().searchPaths();
    // The folder goes in front of the other paths, so its files are found before the game's own of
    // the same name.
    paths.insert(paths.begin(), dataFolder.path());
    engine::files().setSearchPaths(paths);

    player.tap(kPrompt);
    finishLoading();
    EXPECT_TRUE(hud().isRunning());
    EXPECT_THAT(log.takeErrors(), HasSubstr("loading_text"));
}

TEST_F(StartUpJourney, RetrySucceedsOnceTheConfigurationServiceIsBack) {
    server.web()->outage = true;
    launch();
    player.waitFor(kUnreachable);
    player.screenshot("app/retry");
    player.tap("Retry");
    player.waitFor(kUnreachable);
    EXPECT_FALSE(isWaiting());

    // The quit box borrows the retry box, and has to give it back.
    player.pressBack();
    player.tap("Stay");
    server.web()->outage = false;
    player.tap("Retry");
    player.waitFor([] { return root().getIsWaitForTouchStart(); });
    EXPECT_FALSE(isWaiting());
    player.tap(kPrompt);
    finishLoading();
    EXPECT_TRUE(hud().isRunning());
}

TEST_F(StartUpJourney, ATouchBeforeTheConfigurationWaitsForIt) {
    server.web()->outage = true;
    launch();
    player.waitFor(kUnreachable);
    // The retry box is closed by hand so that the touch reaches the scenery under it.
    SCommonMsgBox::existing()->close();
    touchTheScenery();
    EXPECT_TRUE(isWaiting());
    EXPECT_TRUE(player.sees(kPrompt));

    server.web()->outage = false;
    // Fetches the configuration again without the Retry button. No second touch follows, so the
    // early one must have been remembered for the game to go on.
    root().setLoadingStep(MainViewCtrl::LoadingStep::FetchConfiguration);
    finishLoading();
    EXPECT_TRUE(hud().isRunning());
    EXPECT_FALSE(isWaiting());
}

TEST_F(StartUpJourney, ATouchBeforeThePicturesBuildsNoBoxWithoutThem) {
    open();
    // Both phases go straight to the dispatcher, right after open(), while the pictures for the
    // wait box are not there yet. The box may come up later, but not at this point.
    for (const auto phase : {engine::TouchPhase::Began, engine::TouchPhase::Ended})
        engine::touches().dispatch(phase, {40, 300});
    EXPECT_FALSE(SWaitBox::existing());
    waitUntil(isWaiting, "the wait box");
    finishLoading();
    EXPECT_TRUE(hud().isRunning());
    EXPECT_FALSE(isWaiting());
}

TEST_F(StartUpJourney, ALoginThatStallsOffersARetryUntilItGoesOn) {
    launch();
    server.faults()->silent = sandbox::Port::Login;
    player.tap(kPrompt);
    next<MSG_REQUEST_LOGININFO>();
    // After 29 seconds the player is still left waiting, after 31 the retry box is up, so the
    // limit lies between the two.
    pass(29s);
    EXPECT_FALSE(player.sees(kUnreachable));
    pass(2s);
    EXPECT_TRUE(player.sees(kUnreachable));

    server.faults()->silent.reset();
    // The login is resumed without a tap on Retry, so the box has to go away by itself.
    net().excuteServerInfo();
    finishLoading();
    EXPECT_TRUE(hud().isRunning());
    EXPECT_FALSE(player.sees(kUnreachable));
}

TEST_F(StartUpJourney, AStoryThatOutlastsItsLoginWaitsForTheNextOne) {
    reachTheStory();
    server.faults()->silent = sandbox::Port::Login;
    // Starts a new login, which gets no answer, while the story is still showing. Skipping the
    // story must then not open the game, as there is no login to enter it with.
    net().retryConnectLoading();
    player.tap("Skip");
    pass(1s);
    EXPECT_FALSE(hud().isRunning());

    server.faults()->silent.reset();
    net().retryConnectLoading();
    finishLoading();
    EXPECT_TRUE(hud().isRunning());
}

TEST_F(StartUpJourney, TheQuitBoxGivesBackTheOnlyWayToReconnect) {
    start();
    net().showRetryDialog();
    player.pressBack();
    // The second press comes with the quit box already up. It must not make the box forget the
    // retry dialog underneath, whose support button and Retry have to be back after Stay.
    player.pressBack();
    player.tap("Stay");
    EXPECT_TRUE(SCommonMsgBox::existing()->isLiveSupportVisible());
    player.tap("Retry");
    EXPECT_FALSE(hud().isRunning());
}

TEST_F(StartUpJourney, MaintenanceShowsItsTextAndNeverSignsIn) {
    // The notice holds a percent sign, which has to come out unchanged.
    server.web()->maintenanceNotice = "Back at 100% by noon.";
    launch();
    player.waitFor("Back at 100% by noon.");
    player.screenshot("app/maintenance");
    expectNoSignIn();
}

TEST_F(StartUpJourney, AnOptionalUpdateCanBeSkipped) {
    // The second version decides: at 0.0.0 the update can be skipped, while the next test sets it
    // to 9.0.0, the same as the first, and the player may only update or leave.
    server.web()->update = {"9.0.0", "0.0.0", "https://example.org/get", "New hulls and faster battles."};
    launch();
    player.waitFor("New hulls and faster battles.");
    player.screenshot("app/update");
    // Cleared before the tap, so that the wait below ends because Skip has set it and not because
    // it was still set.
    root().setWaitForTouchStart(false);
    player.tap("Skip");
    player.waitFor([] { return root().getIsWaitForTouchStart(); });
    start();
    EXPECT_THAT(openedPages, testing::IsEmpty());
}

TEST_F(StartUpJourney, AForcedUpdateLeadsOnlyToTheStoreOrOut) {
    server.web()->update = {"9.0.0", "9.0.0", "https://example.org/get", "This version is too old."};
    launch();
    player.tap("Update");
    EXPECT_THAT(openedPages, testing::ElementsAre("https://example.org/get"));
    // Opening the store page must not unlock the game: a touch still leads to no sign-in, and the
    // box stays up with its Exit.
    expectNoSignIn();
    EXPECT_FALSE(hasQuit());
    player.tap("Exit");
    EXPECT_TRUE(hasQuit());
}

TEST_F(StartUpJourney, TheBackgroundSilencesTheGameAndLeavesABattle) {
    engine::settings().setBool("EnableMusic", true);
    start();
    AudioPlayer& sounds = *AudioPlayer::getInstance();
    ASSERT_TRUE(engine::audio().isMusicPlaying());

    application().onBackground();
    sounds.play(Sound::Laser);
    EXPECT_FALSE(sounds.isAudioPlaying(Sound::Laser));
    EXPECT_FALSE(engine::audio().isMusicPlaying());
    // The silence of the background must not be written into the player's own setting, or the
    // effects would stay off afterwards.
    EXPECT_TRUE(engine::settings().getBool("EnableEffect", true));

    application().onForeground();
    sounds.play(Sound::Laser);
    EXPECT_TRUE(sounds.isAudioPlaying(Sound::Laser));
    EXPECT_TRUE(engine::audio().isMusicPlaying());

    root().showMainView(MAINVIEW_BattleMap);
    application().onBackground();
    EXPECT_EQ(root().getCurrentView(), MAINVIEW_Home);
}

TEST_F(StartUpJourney, MusicPlaysFromTheStartAndAButtonClicks) {
    start();
    EXPECT_TRUE(engine::audio().isMusicPlaying());
    AudioPlayer& sounds = *AudioPlayer::getInstance();
    EXPECT_TRUE(sounds.isAudioPlaying(Sound::GalaxyMusic));
    // A click from the taps during start() may still be playing, and would pass the check without
    // the button.
    sounds.stop(Sound::Click);
    player.tap("Quests");
    EXPECT_TRUE(sounds.isAudioPlaying(Sound::Click));
}

TEST_F(StartUpJourney, OneViewShowsAtATime) {
    start();
    const engine::Node *home = HomeCtrl::sharedHomeCtrl(), *galaxy = GalaxyCtrl::sharedGalaxyCtrl();
    // This value has no view of its own: the current view changes, yet home stays on the screen
    // until a real view replaces it.
    root().showMainView(MAINVIEW_Reserved3);
    EXPECT_TRUE(home->isRunning());
    EXPECT_EQ(root().getCurrentView(), MAINVIEW_Reserved3);
    root().showMainView(MAINVIEW_Galaxy);
    EXPECT_FALSE(home->isRunning());
    EXPECT_TRUE(galaxy->isRunning());
}

TEST_F(StartUpJourney, TheBackKeyClosesTheKeyboardOrAsksToQuit) {
    start();
    auto* field = CursorTextField::textFieldWithPlaceHolder(200, 40, "", "MagistralC.ttf", 20);
    field->setPosition({400, 300});
    hud().addChild(field);
    field->openIME();
    // With the keyboard open the back key is used up by closing it; the question about quitting
    // comes with the next press.
    player.pressBack();
    EXPECT_FALSE(engine::textInput().client());
    EXPECT_FALSE(player.sees("Quit"));

    player.pressBack();
    player.screenshot("app/quit");
    player.tap("Stay");
    EXPECT_FALSE(hasQuit());
    player.pressBack();
    player.tap("Quit");
    EXPECT_TRUE(hasQuit());
}

}  // namespace
