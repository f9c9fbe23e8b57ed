// Frames of the real game's main views, as a player sees them with the HUD, against three full-window
// blended layers drawn by hand. The game runs against the sandbox in this process, and both wait for
// OpenGL to finish.
//
// `home`: the established player's home, with every kind of building standing at its highest drawn level.
// `galaxy`: the galaxy map under a finger that keeps dragging it across areas, so that cells are refilled.
// `opening/<dialog>`: the frame in which a dialog that was opened and closed before opens again over the home
// planet, against three idle frames of the same home. A ratio above 1 is a second opening that the player feels.

#include <GLES2/gl2.h>

#include "App/MainViewCtrl.h"
#include "Common/Layout/Area.h"
#include "Net/Records/Galaxy.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Galaxy/GalaxyCtrl.h"
#include "UI/Home/HomeCtrl.h"
#include "UI/Home/QenBuild.h"
#include "UI/MainUI/MainUICtrl.h"
#include "bench/Bench.h"
#include "bench/PictureProgram.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "sandbox/World.h"
#include "tests/support/game/SandboxedGame.h"

namespace {

using namespace engine;
using namespace std::chrono_literals;
using Kind = BuildingKind;

constexpr int kKinds = 32;
constexpr auto kFrame = 33333us;

int highestDrawnLevel(Kind kind) {
    return std::max(0, tables().FindPropertyMap(Table::Building, static_cast<int>(kind)).integer("MaxLevel") - 1);
}

/// Raises every building to its highest drawn level, finishes nothing early, and adds the kinds that the
/// established home lacks on plots of their own at the planet's rim.
void buildEverything(sandbox::World& world) {
    std::vector<sandbox::Buildings::Building>& home = world.buildings.home;
    for (auto& building : home) building.level = highestDrawnLevel(building.kind);
    constexpr int kMiddleX = 1000, kMiddleY = 900, kPlot = 124;
    constexpr std::pair<int, int> kFreePlots[] = {{3, 0}, {3, 2}, {2, 3}, {0, 3}, {-2, 3}, {-3, 3}, {-3, 0}, {3, -2}};
    size_t plot = 0;
    for (int number = 0; number < kKinds; ++number) {
        const auto kind = static_cast<Kind>(number);
        if (std::ranges::find(home, kind, &sandbox::Buildings::Building::kind) != home.end()) continue;
        if (plot == std::size(kFreePlots)) throw std::runtime_error("there are more kinds than free plots");
        const auto [a, b] = kFreePlots[plot++];
        home.push_back({.index = static_cast<int>(home.size()),
                        .kind = kind,
                        .level = highestDrawnLevel(kind),
                        .x = static_cast<uint16_t>(kMiddleX + kPlot * (a - b)),
                        .y = static_cast<uint16_t>(kMiddleY + kPlot * (a + b) / 2),
                        .collectedAt = sandbox::World::now() - 3600});
    }
}

MainViewCtrl& root() { return *MainViewCtrl::shareMainViewCtrl(); }

/// The game, started once for the process in the benchmarks' window. While another benchmark runs, its
/// director is put aside, so that the scenes of the others neither replace nor clean up the game's.
class Game {
public:
    static Game& shared() {
        static Game* game = [] {
            needWindow();
            auto* started = new Game;
            whenDone([started] { delete started; });
            return started;
        }();
        return *game;
    }

    /// Puts the game on stage with that view, and waits until it is still.
    void show(MainViewName view) {
        if (parked_) director() = std::move(*std::exchange(parked_, std::nullopt));
        if (root().getCurrentView() != view) root().showMainView(view);
        game_.settle();
        frames(30);
        game_.settle();
    }
    /// Takes the game off stage, and forgets what it has sent.
    void park() {
        game_.server.takeRequests();
        parked_ = std::move(director());
        director() = {};
    }

    /// One frame as the platform's loop makes it, which has to be drawn before the next begins.
    void frame() {
        clock::advance(kFrame);
        director().step(std::chrono::duration<float>(kFrame).count());
        glFinish();
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) frame();
    }

    sandbox::Server& server() { return game_.server; }

private:
    Game() {
        game_.opensWindow = false;
        game_.start(sandbox::Profile::Established, buildEverything);
    }
    ~Game() {
        if (parked_) director() = std::move(*parked_);
    }

    SandboxedGame game_;
    std::optional<Director> parked_;
};

/// Whether each kind of the planet stands on it, and all have their pictures.
bool isFullyBuilt() {
    const HomeCtrl& home = *HomeCtrl::sharedHomeCtrl();
    for (int number = 0; number < kKinds; ++number) {
        const auto kind = static_cast<Kind>(number);
        if (buildingClassOf(kind) == BuildingClass::SpacePort) continue;
        const QenBuild* building = home.getBuildByBuildID(kind);
        if (!building || !building->record() || building->record()->level != highestDrawnLevel(kind)) return false;
    }
    return std::ranges::all_of(home.getMap()->children(), &Node::isVisible);
}

void homeOurs(benchmark::State& state) {
    Game& game = Game::shared();
    game.show(MAINVIEW_Home);
    if (!isFullyBuilt() || !MainUICtrl::shareMainUICtrl()->isRunning()) {
        game.park();
        return failBenchmark(state, "The home planet is not fully built, or the HUD is away");
    }
    size_t drawCalls = 0;
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop is how a benchmark counts
        renderer().stats().drawCalls = 0;
        game.frame();
        drawCalls = renderer().stats().drawCalls;
    }
    state.counters["drawCalls"] = double(drawCalls);
    game.park();
}

/// A finger that drags the map one stroke after another, as far as a few areas one way and then back.
class Finger {
public:
    void move(GalaxyCtrl& map) {
        constexpr float kStroke = 600, kStep = 30, kReach = 4 * kAreaSide * GalaxyMapCtrl::kCellSize;
        constexpr float kY = 330, kMiddle = 480;
        const float x = map.getMap()->position().x;
        if (!origin_) origin_ = x;
        if (travelled_ == 0) {
            if (x < *origin_ - kReach) way_ = 1;
            if (x > *origin_) way_ = -1;
            at_ = kMiddle - way_ * kStroke / 2;
            touches().dispatch(TouchPhase::Began, {at_, kY});
        }
        at_ += way_ * kStep;
        travelled_ += kStep;
        touches().dispatch(TouchPhase::Moved, {at_, kY});
        if (travelled_ < kStroke) return;
        touches().dispatch(TouchPhase::Ended, {at_, kY});
        travelled_ = 0;
    }
    void lift() {
        if (travelled_ > 0) touches().dispatch(TouchPhase::Ended, {at_, 330});
        travelled_ = 0;
    }

private:
    std::optional<float> origin_;
    float way_ = -1, at_ = 0, travelled_ = 0;
};

void galaxyOurs(benchmark::State& state) {
    Game& game = Game::shared();
    game.show(MAINVIEW_Galaxy);
    GalaxyCtrl& map = *GalaxyCtrl::sharedGalaxyCtrl();
    if (!map.isRunning() || !MainUICtrl::shareMainUICtrl()->isRunning()) {
        game.park();
        return failBenchmark(state, "The galaxy map or the HUD is away");
    }
    static Finger finger;
    size_t drawCalls = 0;
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop is how a benchmark counts
        finger.move(map);
        renderer().stats().drawCalls = 0;
        game.frame();
        drawCalls = renderer().stats().drawCalls;
    }
    finger.lift();
    game.frame();
    state.counters["drawCalls"] = double(drawCalls);
    // A stroke crosses an area's edge every 40 frames or so, however short the runs are.
    constexpr int64_t kMostFramesWithoutRefill = 200;
    static int64_t framesWithoutRefill = 0;
    const auto requests = game.server().takeRequests();
    const bool refilled =
        std::ranges::find(requests, int{MSG_REQUEST_MAPAREA::kId}, &sandbox::Received::id) != requests.end();
    framesWithoutRefill = refilled ? 0 : framesWithoutRefill + state.iterations();
    game.park();
    if (framesWithoutRefill > kMostFramesWithoutRefill) failBenchmark(state, "The drag asks for no new areas");
}

/// The dialogs that the areas register, which they do again when the game starts.
std::vector<DialogType> registeredDialogs() {
    RegisterCustomControl();
    std::vector<DialogType> types;
    for (int type = DLG_BuildUI; type <= DLG_DaySignBonusUI; ++type) {
        if (DialogFactory::shareFactory()->hasClass(DialogType(type))) types.push_back(DialogType(type));
    }
    UnRegisterCustomControl();
    return types;
}

void openingOurs(benchmark::State& state) {
    Game& game = Game::shared();
    game.show(MAINVIEW_Home);
    MainUICtrl& hud = *MainUICtrl::shareMainUICtrl();
    const auto type = DialogType(state.range(0));
    constexpr int kFramesToOpen = 15;
    hud.showDialog(type);
    game.frames(kFramesToOpen);
    hud.hideDialog();
    game.frame();
    bool opened = true;
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop is how a benchmark counts
        hud.showDialog(type);
        game.frame();
        state.PauseTiming();
        opened = opened && hud.getCurrentDialogID() == type;
        hud.hideDialog();
        game.frame();
        state.ResumeTiming();
    }
    game.park();
    if (!opened) failBenchmark(state, "The dialog does not open");
}

void threeIdleFrames(benchmark::State& state) {
    Game& game = Game::shared();
    game.show(MAINVIEW_Home);
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop is how a benchmark counts
        game.frames(3);
    }
    game.park();
}

/// Three full-window pictures, each half see-through, blended over one another with a draw call apiece.
class Layers {
public:
    Layers() {
        const Size window = view().designSize();
        for (int layer = 0; layer < 3; ++layer) {
            Image picture(int(window.width), int(window.height));
            for (int y = 0; y < picture.height; ++y) {
                for (int x = 0; x < picture.width; ++x) {
                    picture.at(x, y) = {uint8_t(x * (layer + 1)), uint8_t(y * (3 - layer)), uint8_t(x ^ y),
                                        uint8_t(96 + (x + y + layer * 40) % 128)};
                }
            }
            picture.premultiply();
            pictures_.push_back(make<Texture>(picture));
        }
        const glm::vec4 corners[] = {{-1, -1, 0, 0}, {1, -1, 1, 0}, {-1, 1, 0, 1}, {1, 1, 1, 1}};
        glGenBuffers(1, &buffer_);
        glBindBuffer(GL_ARRAY_BUFFER, buffer_);
        glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    }
    ~Layers() { glDeleteBuffers(1, &buffer_); }

    void draw() {
        const Size pixels = view().frameSize();
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, int(pixels.width), int(pixels.height));
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_STENCIL_TEST);
        glColorMask(true, true, true, true);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glBindBuffer(GL_ARRAY_BUFFER, buffer_);
        program_.use();
        for (const Ref<Texture>& picture : pictures_) {
            glBindTexture(GL_TEXTURE_2D, picture->handle());
            glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        }
    }

private:
    PictureProgram program_;
    GLuint buffer_ = 0;
    std::vector<Ref<Texture>> pictures_;
};

void layers(benchmark::State& state) {
    needWindow();
    Layers layers;
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop is how a benchmark counts
        layers.draw();
        glFinish();
    }
}

const RegisterLast registration([] {
    using Run = void (*)(benchmark::State&);
    const std::pair<const char*, Run> runs[] = {
        {"home/ours", homeOurs}, {"home/floor", layers}, {"galaxy/ours", galaxyOurs}, {"galaxy/floor", layers}};
    for (const auto& [name, run] : runs) {
        benchmark::RegisterBenchmark(name, run)->UseRealTime()->Unit(benchmark::kMillisecond);
    }
    const std::vector<DialogType> dialogs = registeredDialogs();
    for (const auto& [name, run] :
         {std::pair<const char*, Run>("opening/ours", openingOurs), {"opening/threeIdleFrames", threeIdleFrames}}) {
        auto* benchmark = benchmark::RegisterBenchmark(name, run)->UseRealTime()->Unit(benchmark::kMillisecond);
        for (const DialogType type : dialogs) benchmark->Arg(type);
    }
});

}  // namespace
