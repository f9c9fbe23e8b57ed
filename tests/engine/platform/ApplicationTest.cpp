/*
 * Runs the built showcase program as a child process and treats it as a user would. On a virtual
 * display xdotool sends the mouse and keyboard input, and the results are read from the program's
 * output and from screenshots. Further tests check that signals end it with success, and that a
 * missing display or OpenGL gives a message and exit code 1. The steps of the window test build on
 * one another, so their order must be kept.
 */
#include <csignal>

#include "engine/core/Strings.h"
#include "tests/support/Printers.h"
#include "tests/support/VirtualDisplay.h"

using namespace engine;

namespace {

const std::string kShowcase = ORVANTA_BUILD_DIR "/engine-showcase";
constexpr Color kButtonColor{255, 180, 60}, kBarColor{0, 0, 0};

TEST(ApplicationTest, ARealWindowTakesTheMouseAndTheKeyboard) {
    const VirtualDisplay display;
    ChildProcess showcase({kShowcase}, display.environment());
    ASSERT_TRUE(showcase.says("launched")) << showcase.output();
    const std::string window = display.takeWindow("Orvanta");

    // Sends the input and then looks for the line it should lead to. On failure the program's
    // whole output is attached.
    const auto causes = [&](const std::string& input, std::string_view line) {
        display.xdotool(input);
        if (showcase.says(line)) return testing::AssertionSuccess();
        return testing::AssertionFailure() << showcase.output();
    };
    const auto shows = [&](Color color, int x, int y) {
        // Polls, because the picture appears some time after the event that changes it.
        return eventually([&] { return display.screenshot().at(x, y).rgb() == color; });
    };

    // Waits for the first picture before sending any input.
    ASSERT_TRUE(shows(kButtonColor, 595, 574));
    ASSERT_TRUE(causes("mousemove 100 200 click 1", "touch ended 100,440"));
    // Later steps start from where this drag leaves the planet. The wheel then zooms by 1.1 about
    // the pointer: 660,570 in the window is 660,70 with y counted upwards, and the planet's
    // distance of -140,240 grows to -154,264, which puts it at 506,334.
    ASSERT_TRUE(causes("mousedown 1 mousemove 120 190 mousemove 140 220 mouseup 1", "planet at 520,310 zoom 100"));
    // Over the button, which must neither be pressed nor be in the way.
    ASSERT_TRUE(causes("mousemove 660 570 click 4", "planet at 506,334 zoom 110"));
    // One step back multiplies by 0.9, and 110 becomes 99, not 100.
    ASSERT_TRUE(causes("click 5", "zoom 99"));
    // The button prints this word when it is pressed, as happens further down.
    EXPECT_THAT(showcase.output(), testing::Not(testing::HasSubstr("claimed")));

    ASSERT_TRUE(causes("mousemove 300 570 click 1", "keyboard height 0"));
    display.xdotool("type Vegas");
    // "Vegas" loses its last letter and gains a space and a 9.
    ASSERT_TRUE(causes("key BackSpace space 9 Return", "entered \"Vega 9\""));
    ASSERT_TRUE(causes("key Escape", "back key"));
    ASSERT_TRUE(causes("key F10", "menu key"));
    display.screenshot().savePng(ORVANTA_BUILD_DIR "/screenshots/showcase.png");

    // Half the size, between bars 160 wide.
    display.xdotool(concat("windowsize ", window, " 800 320"));
    // The button's old place, 595,574, is halved and moved right by the bar.
    ASSERT_TRUE(shows(kButtonColor, 160 + 298, 287));
    EXPECT_TRUE(shows(kBarColor, 155, 160));
    // Just inside the left edge of the picture, so the bar must already have ended.
    EXPECT_NE(display.screenshot().at(165, 160).rgb(), kBarColor);
    // Mouse positions must allow for the bar and the scale as well. The press at 260,100 further
    // down gives x = (260 - 160) * 2 = 200 and y = 640 - 100 * 2 = 440.
    ASSERT_TRUE(causes("mousemove 458 287 click 1", "claimed"));

    // Unmapping is what a window manager does to minimise.
    ASSERT_TRUE(causes("mousemove 260 100 mousedown 1", "touch began 200,440"));
    // The button is still held here, so going to the background has to cancel the touch.
    ASSERT_TRUE(causes("windowunmap " + window, "touch cancelled"));
    ASSERT_TRUE(showcase.says("background"));
    ASSERT_TRUE(causes("mouseup 1 windowmap --sync " + window, "foreground"));
    display.takeWindow("Orvanta");
    ASSERT_TRUE(shows(kButtonColor, 160 + 298, 287));

    display.closeWindow(window);
    EXPECT_EQ(showcase.waitForExit(), 0) << showcase.output();
}

TEST(ApplicationTest, InterruptingAndTerminatingEndItCleanly) {
    for (const int number : {SIGINT, SIGTERM}) {
        ChildProcess showcase({kShowcase}, {{"SDL_VIDEODRIVER", "offscreen"}});
        // Waits for the launch, so that the signal meets a running program. Exit code 0 then shows
        // that it left by itself and was not killed.
        ASSERT_TRUE(showcase.says("launched")) << showcase.output();
        showcase.signal(number);
        EXPECT_EQ(showcase.waitForExit(), 0) << showcase.output();
    }
}

TEST(ApplicationTest, WithoutADisplayOrOpenGlItSaysSoAndFails) {
    // The first case leaves no display to connect to. The second uses the offscreen driver, which
    // needs none, and so gets as far as OpenGL, where the driver list points to nowhere.
    const std::pair<ChildProcess::Environment, const char*> cases[] = {
        {{{"DISPLAY", {}}, {"WAYLAND_DISPLAY", {}}, {"XDG_RUNTIME_DIR", {}}, {"SDL_VIDEODRIVER", {}}}, "no display"},
        {{{"SDL_VIDEODRIVER", "offscreen"}, {"__EGL_VENDOR_LIBRARY_FILENAMES", "/nowhere"}}, "OpenGL ES 2"},
    };
    for (const auto& [environment, message] : cases) {
        ChildProcess showcase({kShowcase}, environment);
        EXPECT_EQ(showcase.waitForExit(), 1) << message;
        EXPECT_THAT(showcase.output(), testing::HasSubstr(message));
    }
}

}  // namespace
