/*
 * Runs the whole game in the test's process against the sandbox, in stages that build on each
 * other. start() calls launch() when there is no application yet, and launch() calls open(). Each
 * stage runs frames until the game reaches a known point, and throws if it never does. The clock,
 * the chance and the folders are set in the constructor, before any game code is launched.
 */
#include "tests/support/game/SandboxedGame.h"

#include "App/GameApplication.h"
#include "App/MainViewCtrl.h"
#include "App/ServiceSettings.h"
#include "App/SplashScreen.h"
#include "Ctrl/PlayerInfoCtrl.h"
#include "Net/NetCtrl.h"
#include "UI/MainUI/MainUICtrl.h"
#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

constexpr clock::Duration kFrame = 33333us;

MainViewCtrl& root() { return *MainViewCtrl::shareMainViewCtrl(); }

SplashScreen* splashScreen() {
    for (Node* child : root().children()) {
        if (auto* screen = dynamic_cast<SplashScreen*>(child)) return screen;
    }
    return nullptr;
}

// This is also the settler's test for being online, so settle() returns at once until a main view
// is chosen.
bool isInGame() { return root().getCurrentView() != MAINVIEW_None; }

void runFrames(int count, clock::Duration length) {
    for (int frame = 0; frame < count; ++frame) runFrame(length);
}

}  // namespace

SandboxedGame::SandboxedGame() : settler_(server, isInGame) {
    clock::freeze(std::chrono::sys_days(2026y / 3 / 14) + 12h);
    random::seed(1);
    files().setAssetRoot(ORVANTA_BUILD_DIR "/assets");
    files().setWritablePath(dataFolder.path());
}

SandboxedGame::~SandboxedGame() {
    // Only a launched game has these to take down. The connection and the touches end while the
    // scenes still exist.
    if (application_) {
        net().closeNetworkThread();
        touches().cancelAll();
        director().reset();
    }
    clock::thaw();
}

MainUICtrl& SandboxedGame::hud() { return *MainUICtrl::shareMainUICtrl(); }

void SandboxedGame::open() {
    if (opensWindow) {
        window_ = Window::open({"Orvanta", windowSize, true});
        if (!window_) throw std::runtime_error("the window does not open");
    }
    // Must come before onLaunch(), so that the game finds the sandbox's addresses from its first
    // request on.
    overrideServiceBases(server.servicesUrl());
    application_ = std::make_unique<GameApplication>();
    application_->onLaunch();

    // The logo scene's timer needs time. The clock is left out, so that it reads the same on every run.
    waitUntil([] { return director().update(0.01f), root().isRunning(); }, "the main scene");
}

void SandboxedGame::launch() {
    open();
    // In an outage the touch prompt may never come, so a request that has met the outage ends the
    // wait as well.
    const auto hasMetOutage = [this] {
        const auto web = server.web();
        return web->outage && !web->requested.empty();
    };
    waitUntil([&] { return root().getIsWaitForTouchStart() || hasMetOutage(); }, "the configuration");
    runFrame();
}

void SandboxedGame::start(Profile profile, const std::function<void(sandbox::World&)>& prepare) {
    server.web()->profile = profile;
    if (!application_) launch();
    const auto accountCount = [this] {
        const auto accounts = server.accounts();
        return accounts->end() - accounts->begin();
    };
    // Taken before the touch, this is also the index of the new account: with two earlier ones,
    // the wait is for a third, and begin()[2] is the guest's.
    const auto earlier = accountCount();
    const Point middle = Rect({}, view().designSize()).center();
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) touches().dispatch(phase, middle);

    // The game hears of its account in a frame, and none runs between these two lines.
    waitUntil([&] { return accountCount() > earlier; }, "the guest's account");
    if (prepare) prepare(*server.accounts()->begin()[earlier].world);

    finishLoading();
    if (SplashScreen* story = splashScreen()) story->loadingFinished();
    runFrames(2, kFrame);
    if (!isInGame()) throw std::runtime_error("loading never ended");
    sentIds();
    drawFrame();
}

void SandboxedGame::finishLoading() {
    constexpr int kFramesToFillBar = 50, kFramesToFinish = 8;
    waitUntil([] { return !playerState().isLoading(); }, "the player's data");
    // These frames take no time. Only the eight after them move the clock, by about 0.27 seconds
    // in all.
    runFrames(kFramesToFillBar, 0s);
    runFrames(kFramesToFinish, kFrame);
    settle();
}

std::vector<int> SandboxedGame::sentIds() {
    settle();
    std::vector<int> ids;
    // Taking the requests removes them from the server, which is how start() forgets those of the
    // login.
    for (const sandbox::Received& request : server.takeRequests()) ids.push_back(request.id);
    return ids;
}
