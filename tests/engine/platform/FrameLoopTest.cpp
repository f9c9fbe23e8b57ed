/*
 * Runs the real frame loop and checks in which order it draws, fires timers and reports background
 * and foreground. Each step writes a word to stderr and sets off the next: the first drawing
 * minimises the window, the background timer restores it, and the foreground timer ends the
 * program. The words together must then match one expected line.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "engine/platform/Application.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

void say(const char* word) { std::fprintf(stderr, "%s ", word); }

// Only queues the event. The loop picks it up later, as it would one from the system, so nothing
// changes in the middle of a drawing or a timer.
void sendWindowEvent(SDL_WindowEventID what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    SDL_PushEvent(&event);
}

/// Is minimised after its first drawing, and restored by a timer.
struct Witness : Scene {
    bool drawn = false;

    void draw() override {
        say("draw");
        // Only the first drawing minimises, or the drawing after the return would start the round
        // again.
        if (!std::exchange(drawn, true)) sendWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    }
    void restore(float) {
        say("timer");
        sendWindowEvent(SDL_WINDOWEVENT_RESTORED);
    }
    void finish(float) {
        say("timer");
        director().end();
    }
};

struct Program : Application {
    Witness* scene = nullptr;

    void onLaunch() override { director().replaceScene(scene = create<Witness>()); }
    void onBackground() override {
        say("background");
        // This timer is the only way back, so if timers stopped in the background the program
        // would never end.
        scheduler().once(0, {scene, &Witness::restore});
    }
    void onForeground() override {
        say("foreground");
        // Armed with no delay, yet "draw" must come before its "timer": the return is drawn first.
        scheduler().once(0, {scene, &Witness::finish});
    }
};

TEST(FrameLoopTest, TheBackgroundHasTimersButNoDrawingAndAnEventIsDrawnBeforeItsTimer) {
    // In a fresh process, because a process opens only one window.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Program program;
    // The result of run becomes the exit code, and _Exit leaves at once without running exit
    // handlers. A drawing in the background would put an extra word in the line and break the
    // match.
    EXPECT_EXIT(std::_Exit(run(program, {.title = "", .offscreen = true})), testing::ExitedWithCode(0),
                "draw background timer foreground draw timer");
}

}  // namespace
}  // namespace engine
