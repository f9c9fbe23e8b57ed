#pragma once

#include <memory>
#include <string>

#include "engine/core/Geometry.h"

struct SDL_Window;

namespace engine {

struct WindowOptions {
    std::string title;
    Size size{960, 640};
    bool offscreen = false;  ///< draws for real, but needs no display
};

/// The surface that the engine draws on, with its OpenGL ES 2 context. A process opens one, and
/// keeps it for as long as it has textures.
class Window {
public:
    /// Null, with the reason in the log, when there is no display or OpenGL does not start.
    static std::unique_ptr<Window> open(const WindowOptions& options);

    Window(const Window&) = delete;
    ~Window();

    /// Resizes the surface and tells the view; textures are kept. On a display the size is a request,
    /// and the view follows once it has been granted. False, with a log line, on failure.
    bool setSize(Size size);

    /// Shows the frame that has been drawn.
    void present();

private:
    Window() = default;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace engine
