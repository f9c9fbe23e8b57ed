#include "engine/platform/Window.h"

#include <SDL.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/core/Log.h"
#include "engine/render/View.h"

namespace engine {
namespace {

constexpr int kSmallestWidth = 240, kSmallestHeight = 160;

/// Pictures pass through buffers of megabytes while they load. Once the first such buffer is freed, the C library
/// would serve all below that size from its heaps, where they stay resident after they are freed; a fixed bound
/// keeps every buffer of this size in memory of its own, which goes back to the system when it is let go.
void keepLargeBuffersApart() {
#ifdef __GLIBC__
    constexpr int kLargeBuffer = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargeBuffer);
#endif
}

bool isOffscreen() { return std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen"; }

/// Without a display SDL settles for a driver that shows nothing, and does not say so.
bool fellBackToNoDisplay() {
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (asked && *asked) return false;
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

SDL_Window* createWindow(const char* title, Size size) {
    return SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(size.width), int(size.height),
                            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

Size pixelSize(SDL_Window* window) {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    return {width, height};
}

}  // namespace

std::unique_ptr<Window> Window::open(const WindowOptions& options) {
    keepLargeBuffersApart();
    const auto fail = [](std::string_view what) {
        log::error(what, ": ", SDL_GetError());
        return nullptr;
    };
    if (options.offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail("Cannot start the video system");

    std::unique_ptr<Window> window(new Window);
    if (fellBackToNoDisplay()) {
        log::error("There is no display to open a window on. Start this from a desktop, or set DISPLAY.");
        return nullptr;
    }
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    window->window_ = createWindow(options.title.c_str(), options.size);
    if (!window->window_) return fail("Cannot open a window for OpenGL ES 2");
    window->context_ = SDL_GL_CreateContext(window->window_);
    if (!window->context_) return fail("Cannot start OpenGL ES 2");
    SDL_SetWindowMinimumSize(window->window_, kSmallestWidth, kSmallestHeight);
    view().setFrameSize(pixelSize(window->window_));
    return window;
}

Window::~Window() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::setSize(Size size) {
    if (!isOffscreen()) {
        SDL_SetWindowSize(window_, int(size.width), int(size.height));
        return true;
    }
    // An off-screen surface cannot change its size, so the context moves to a new one.
    SDL_Window* resized = createWindow(SDL_GetWindowTitle(window_), size);
    if (!resized || SDL_GL_MakeCurrent(resized, context_) != 0) {
        log::error("Cannot resize the off-screen window: ", SDL_GetError());
        if (resized) SDL_DestroyWindow(resized);
        return false;
    }
    SDL_DestroyWindow(std::exchange(window_, resized));
    view().setFrameSize(pixelSize(window_));
    return true;
}

void Window::present() { SDL_GL_SwapWindow(window_); }

}  // namespace engine
