#pragma once

#include "engine/render/Image.h"
#include "tests/support/ChildProcess.h"

/// An X server of the test's own, with no window manager, and a hand on its mouse and keyboard.
/// What goes wrong with the server or its tools is thrown.
class VirtualDisplay {
public:
    VirtualDisplay();

    /// What makes a program open its window here.
    ChildProcess::Environment environment() const;

    /// Runs xdotool with these blank-separated words, and gives what it printed.
    std::string xdotool(const std::string& words) const;
    /// Waits for the window with that title, moves it to the screen's top-left corner, focuses it and gives its id.
    std::string takeWindow(const std::string& title) const;
    /// Does what a window manager's close button does.
    void closeWindow(const std::string& id) const;

    /// What the whole screen shows.
    engine::Image screenshot() const;

private:
    TempFolder folder_;
    ChildProcess server_;
    std::string name_;
};
