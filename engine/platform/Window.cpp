#include "engine/platform/Window.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/render/View.h"

namespace engine {

std::unique_ptr<Window> Window::open(const WindowOptions& options) {
    const auto fail = [](std::string_view what) {
        log::error(what, ": ", SDL_GetError());
        return nullptr;
    };
    if (options.offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail("Cannot start the video system");

    std::unique_ptr<Window> window(new Window);
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    window->window_ =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(options.size.width),
                         int(options.size.height), SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (!window->window_) return fail("Cannot open a window for OpenGL ES 2");
    window->context_ = SDL_GL_CreateContext(window->window_);
    if (!window->context_) return fail("Cannot start OpenGL ES 2");
    view().setFrameSize(options.size);
    return window;
}

Window::~Window() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::present() { SDL_GL_SwapWindow(window_); }

}  // namespace engine
