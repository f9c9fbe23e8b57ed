#pragma once

#include "desktop/DesktopPlatform.h"
#include "engine/core/Geometry.h"
#include "tests/support/TempFolder.h"
#include "tests/support/game/Settler.h"

class GameApplication;
class MainUICtrl;
namespace engine {
class Window;
}

/// The real game on the desktop's platform, with a sandbox to talk to: off screen, with an empty data
/// folder, a frozen clock and seeded chance. The game's singletons last as long as the process, so a
/// process launches one. It knows no test framework; what never happens is thrown.
class SandboxedGame {
public:
    using Profile = sandbox::Profile;
    static constexpr engine::Size kNarrow{960, 640}, kWide{1136, 640};

    SandboxedGame();
    ~SandboxedGame();

    /// Up to the first frame of the loading screen.
    void open();
    /// Up to the touch prompt, with the configuration answered or its notice on show.
    void launch();
    /// Launches if need be, signs in as a new guest, lets `prepare` change that account's world, skips
    /// any story and stops at the HUD. The requests of the login are forgotten.
    void start(Profile profile = Profile::Established, const std::function<void(sandbox::World&)>& prepare = {});
    /// From any sign-in under way, as after a return to loading, to the HUD or to the story.
    void finishLoading();

    /// See Settler. It does nothing while the HUD is away.
    void settle() { settler_.settle(); }
    void settleOffline() { settler_.settleOffline(); }

    /// Waits for the oldest request of that kind that has not been taken.
    template <class Request>
    Request next() {
        return waitForRequest<Request>(server);
    }
    /// Settles, then takes what the server has received.
    std::vector<int> sentIds();

    static MainUICtrl& hud();
    GameApplication& application() { return *application_; }

    engine::Size windowSize = kNarrow;  ///< to be set before the launch
    bool opensWindow = true;            ///< false where the process has opened the one window itself
    TempFolder dataFolder;
    sandbox::Server server;
    std::vector<std::string> openedPages;  ///< what a browser would have shown

private:
    Settler settler_;
    desktop::DesktopPlatform platform_{[this](const std::string& address) { openedPages.push_back(address); }};
    std::unique_ptr<engine::Window> window_;
    std::unique_ptr<GameApplication> application_;
};
