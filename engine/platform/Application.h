#pragma once

#include "engine/platform/Window.h"

namespace engine {

/// What a program implements to be told of the turns in its life. All calls come on the main thread.
class Application {
public:
    virtual ~Application() = default;

    /// The window is open: time to choose the design size and the first scene.
    virtual void onLaunch() = 0;
    /// These two alternate, starting with the background.
    virtual void onBackground() {}
    virtual void onForeground() {}
    /// The keyboard has come or gone, and now covers that many design points at the window's foot.
    /// A physical keyboard covers none.
    virtual void onKeyboardHeight(int /*height*/) {}
};

/// Opens the window and makes frames until it is closed, the process is interrupted or terminated,
/// or the director is ended. In the background timers go on, but nothing is drawn. The result is
/// the process's exit status.
int run(Application& application, const WindowOptions& options);

}  // namespace engine
