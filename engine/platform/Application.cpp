#include "engine/platform/Application.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/input/TouchDispatcher.h"
#include "engine/platform/EventTranslator.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

void makeFrames(Window& window, EventTranslator& events) {
    auto previous = Clock::now();
    auto due = previous;
    while (!director().hasEnded()) {
        const auto now = Clock::now();
        director().update(Seconds(now - std::exchange(previous, now)).count());

        // After the update, so that what a tap shows is drawn before a timer that it armed can fire.
        // SIGINT and SIGTERM arrive here too, as requests to quit.
        for (SDL_Event event; SDL_PollEvent(&event);) events.handle(event);

        if (events.isInBackground()) {
            pool::drain();
        } else {
            director().draw();
            window.present();
        }

        // A late frame is not made up for by hurrying the next ones.
        due = std::max(due + std::chrono::round<Clock::duration>(Seconds(director().frameInterval())), Clock::now());
        std::this_thread::sleep_until(due);
    }
}

}  // namespace

int run(Application& application, const WindowOptions& options) {
    const auto window = Window::open(options);
    if (!window) return EXIT_FAILURE;
    EventTranslator events(application);
    application.onLaunch();
    makeFrames(*window, events);

    // The scene goes while there is still a context. What the services hold goes with the context.
    touches().cancelAll();
    director().reset();
    textures().removeUnused();
    return EXIT_SUCCESS;
}

}  // namespace engine
