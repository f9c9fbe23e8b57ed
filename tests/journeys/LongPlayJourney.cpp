// Long play: many rounds of every view and every dialog leave the game as the first round left it.
//
// CTest runs a few rounds. ORVANTA_ROUNDS sets another number, as for the full thousand:
//     LP_NUM_THREADS=0 ORVANTA_ROUNDS=1000 build/release/game-tests --gtest_filter='LongPlayJourney.Rounds*'
// LP_NUM_THREADS=0 keeps the software rasteriser on the test's thread, rather than on a thread for each core.

#include <filesystem>
#include <fstream>

#include "App/MainViewCtrl.h"
#include "Common/Layout/DialogFactory.h"
#include "Common/Layout/SDialogBack.h"
#include "Common/LocalizedString.h"
#include "Common/Widgets/UIButton.h"
#include "UI/Galaxy/GalaxyCtrl.h"
#include "UI/MainUI/HudControls.h"
#include "UI/MainUI/SCommonMsgBox.h"
#include "UI/MainUI/SwitchScreenUI.h"
#include "engine/actions/ActionRunner.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Scheduler.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/platform/Window.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "sandbox/World.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/game/Journey.h"

using namespace engine;

namespace {

/// What the rounds after the second may add to the peak: the test's own log of them, and no leak.
constexpr size_t kMostPeakGrowthKiB = 2 * 1024;
/// What the game may use at most beyond a bare window: 100 MB.
constexpr size_t kMostAboveBareKiB = 100'000'000 / 1024;
// Enough to tell a level from a slope: growth by a round shows between the second round and the last. The
// sanitizers are slow, and hold freed memory back for a while, so that there the peak tells of no leak.
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr int kRoundsUnderCTest = 3;
constexpr bool kPeakTellsOfLeaks = false;
#else
constexpr int kRoundsUnderCTest = 5;
constexpr bool kPeakTellsOfLeaks = true;
#endif
constexpr std::string_view kPeakWord = "peak KiB: ";

ptrdiff_t entriesIn(const char* folder) { return std::distance(std::filesystem::directory_iterator(folder), {}); }

/// What this process has used at most, from the kernel's account of it.
size_t peakKiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::stoul(line.substr(6));
    }
    throw std::runtime_error("the kernel tells no peak");
}

/// What a round may leave behind.
struct Levels {
    size_t objects, textures, observers, timers, actions, touchListeners;
    ptrdiff_t threads, descriptors;

    bool operator==(const Levels&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Levels& levels) {
        return out << levels.objects << " objects, " << levels.textures << " textures, " << levels.observers
                   << " observers, " << levels.timers << " timers, " << levels.actions << " actions, "
                   << levels.touchListeners << " touch listeners, " << levels.threads << " threads, "
                   << levels.descriptors << " descriptors";
    }

    static Levels now() {
        return {Object::liveCount(),          Texture::liveCount(),      notifications().observerCount(),
                scheduler().timerCount(),     actionRunner().runCount(), touches().listenerCount(),
                entriesIn("/proc/self/task"), entriesIn("/proc/self/fd")};
    }
};

class LongPlayJourney : public Journey {
protected:
    static constexpr MainViewName kViews[] = {MAINVIEW_Home, MAINVIEW_SpacePort, MAINVIEW_Galaxy};

    static MainViewName currentView() { return MainViewCtrl::shareMainViewCtrl()->getCurrentView(); }

    static std::vector<DialogType> registeredDialogs() {
        std::vector<DialogType> types;
        for (int type = DLG_BuildUI; type <= DLG_DaySignBonusUI; ++type) {
            if (DialogFactory::shareFactory()->hasClass(DialogType(type))) types.push_back(DialogType(type));
        }
        return types;
    }

    /// The view switch, tapped until the view is on show.
    void goTo(MainViewName view) {
        for (int tap = 0; currentView() != view; ++tap) {
            if (tap == std::size(kViews)) throw std::runtime_error("the switch never reaches the view");
            player.tap(hud().controls().viewSwitch->button());
        }
        pass(1s);
    }

    void openAndClose(DialogType type) {
        hud().showDialog(type);
        pass(0.5s);
        ASSERT_EQ(hud().getCurrentDialogID(), type);
        hud().closeDialog();
        pass(0.5s);
        ASSERT_FALSE(hud().currentDialog) << type;
    }

    /// The close button of the dialog's frame: a frame of its own, or one that its layout draws.
    void tapClose() {
        const LayoutHost& dialog = *hud().currentDialogAs<LayoutHost>();
        if (const auto* frame = dynamic_cast<const DialogFrame*>(dialog.FindControl("1"))) {
            return player.tap(*frame, "2");
        }
        player.tap(dialog, "1/2/1");
    }

    /// The ways in that a player takes: the HUD's buttons, the dialogs' own close buttons and the back key.
    void playByHand() {
        goTo(MAINVIEW_Home);
        for (const UIButton* button : {hud().controls().build.get(), hud().controls().settings.get()}) {
            player.tap(button);
            pass(0.5s);
            ASSERT_TRUE(hud().currentDialog);
            tapClose();
            pass(0.5s);
            ASSERT_FALSE(hud().currentDialog);
        }
        player.pressBack();
        pass(0.5s);
        player.tap(std::string(LocalizedString("QuiteGameText1")));
        pass(0.5s);
        ASSERT_FALSE(SCommonMsgBox::getSingleton()->isOpen());

        goTo(MAINVIEW_Galaxy);
        player.tap(hud().controls().radar);
        pass(1s);
        ASSERT_EQ(hud().getCurrentDialogID(), DLG_RadarFrame);
        tapClose();
        pass(0.5s);
        ASSERT_FALSE(hud().currentDialog);
    }

    void playRound() {
        for (const MainViewName view : kViews) {
            goTo(view);
            for (const DialogType type : dialogs) {
                openAndClose(type);
                if (HasFatalFailure()) return;
            }
        }
        playByHand();
        // What was let go of goes at the end of a frame, and the closing boxes need their time.
        pass(2s);
    }

    std::vector<DialogType> dialogs;
};

TEST_F(LongPlayJourney, RoundsOfEveryViewAndDialogLeaveNothingBehindAndStayInMemory) {
    const char* asked = std::getenv("ORVANTA_ROUNDS");
    const int rounds = asked ? std::max(2, std::atoi(asked)) : kRoundsUnderCTest;
    // Nothing is under way, so that no building or research finishes in the middle and changes the picture.
    start(Profile::Established, [](sandbox::World& world) {
        for (auto& building : world.buildings.home) building.readyAt = 0;
        world.research.running.reset();
    });
    // The countdowns of a fresh login, such as the online award's, run out.
    pass(30min);
    dialogs = registeredDialogs();
    ASSERT_GE(dialogs.size(), 5u);

    playRound();
    ASSERT_FALSE(HasFatalFailure());
    const Levels first = Levels::now();
    playRound();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Levels::now(), first) << "after the second round";
    const size_t secondPeak = peakKiB();
    for (int round = 3; round <= rounds && !HasFatalFailure(); ++round) playRound();
    EXPECT_EQ(Levels::now(), first) << "after round " << rounds;
    const size_t peak = peakKiB();

    // The same program, with no more than its window, for comparison. With a software rasteriser the textures, and
    // the code that the driver compiles for each way of drawing, are in the process's memory too. The sandbox and the
    // test hold little beside the game: under a megabyte of the peak.
    ChildProcess bare(
        {"/proc/self/exe", "--gtest_also_run_disabled_tests", "--gtest_filter=LongPlayBaseline.DISABLED_BareWindow"});
    ASSERT_EQ(bare.waitForExit(), 0) << bare.output();
    const std::string output = bare.output();
    const size_t place = output.find(kPeakWord);
    ASSERT_NE(place, std::string::npos) << output;
    const size_t barePeak = std::stoul(output.substr(place + kPeakWord.size()));
    std::cout << "After " << rounds << " rounds: " << first << "; peak " << peak / 1024 << " MiB, after two rounds "
              << secondPeak / 1024 << " MiB, a bare window's " << barePeak / 1024 << " MiB\n";
    if (kPeakTellsOfLeaks) {
        EXPECT_LE(peak, secondPeak + kMostPeakGrowthKiB);
        EXPECT_LE(peak, barePeak + kMostAboveBareKiB) << "KiB, against a bare window's " << barePeak;
    }
}

TEST_F(LongPlayJourney, TheLoadingScreensPicturesGoOnceItHas) {
    launch();
    const Weak<Texture> sky = textures().load("splash_sky.png");
    ASSERT_TRUE(sky);
    start();
    pass(1s);
    EXPECT_FALSE(sky);
    EXPECT_TRUE(player.sees("Build"));
}

// Run by the first test, in a process of its own.
TEST(LongPlayBaseline, DISABLED_BareWindow) {
    const auto window = Window::open({"Orvanta", SandboxedGame::kNarrow, true});
    ASSERT_TRUE(window);
    for (int frame = 0; frame < 3; ++frame) {
        director().draw();
        window->present();
    }
    std::cout << kPeakWord << peakKiB() << std::endl;
}

}  // namespace
