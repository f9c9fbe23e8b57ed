/*
 * Runs an Xvfb server as a child process and works it through xdotool, Xlib and the server's own
 * screen file. The constructor waits until the display's number is known, and the other methods
 * reach the server by that name. Each xdotool call is a short-lived child with environment(),
 * waited for before its output is used. Screenshots need no connection, as they are read from the
 * folder the server was given.
 */
#include "tests/support/VirtualDisplay.h"

#include <netinet/in.h>

#include <cstring>
#include <iterator>
#include <regex>
#include <sstream>

#include "engine/core/Files.h"
#include "engine/core/Strings.h"

// Last, for the sake of their macros.
#include <X11/XWDFile.h>
#include <X11/Xlib.h>

using engine::concat;

VirtualDisplay::VirtualDisplay()
    : server_({"Xvfb", "-displayfd", "1", "-screen", "0", "1440x900x24", "-nolisten", "tcp", "-noreset", "-fbdir",
               folder_.path()}) {
    // The server picks a free display, and writes its number once it is ready.
    const std::regex numberLine("(?:^|\n)([0-9]+)\n");
    // The match holds iterators into this string, so it must live outside the lambda, until the
    // number is taken from it. The pattern asks for the line's end, so a half-written number is
    // not accepted.
    std::string output;
    std::smatch match;
    if (!eventually([&] { return std::regex_search(output = server_.output(), match, numberLine); })) {
        throw std::runtime_error("Xvfb did not start: " + output);
    }
    name_ = ':' + match.str(1);
}

ChildProcess::Environment VirtualDisplay::environment() const {
    return {{"DISPLAY", name_}, {"SDL_VIDEODRIVER", "x11"}, {"XMODIFIERS", "@im=none"}, {"LC_ALL", "C.UTF-8"}};
}

std::string VirtualDisplay::xdotool(const std::string& words) const {
    // Splits at blanks alone and knows no quotes, so an argument cannot contain a blank.
    std::istringstream line("xdotool " + words);
    ChildProcess tool({std::istream_iterator<std::string>(line), {}}, environment());
    if (tool.waitForExit() != 0) throw std::runtime_error(concat("xdotool ", words, " failed: ", tool.output()));
    return tool.output();
}

std::string VirtualDisplay::takeWindow(const std::string& title) const {
    // Started directly and not through xdotool(), so that a title with blanks stays one argument.
    ChildProcess search({"xdotool", "search", "--sync", "--onlyvisible", "--name", title}, environment());
    if (search.waitForExit() != 0) throw std::runtime_error(concat("No window is called ", title));
    // Keeps the first number printed, without its line end, should several windows match.
    std::string id = std::to_string(std::stoul(search.output()));
    xdotool(concat("windowmove ", id, " 0 0 windowfocus --sync ", id));
    return id;
}

void VirtualDisplay::closeWindow(const std::string& id) const {
    const std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(name_.c_str()), XCloseDisplay);
    if (!display) throw std::runtime_error("Cannot reach display " + name_);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = std::stoul(id);
    event.xclient.message_type = XInternAtom(display.get(), "WM_PROTOCOLS", False);
    // Format 32 means that the data is read as longs, hence the l member. The message only asks
    // the program to close its window, and closing the connection on return sends it off.
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(display.get(), "WM_DELETE_WINDOW", False));
    XSendEvent(display.get(), event.xclient.window, False, NoEventMask, &event);
}

engine::Image VirtualDisplay::screenshot() const {
    // The server keeps its screen in this file: a big-endian header, a palette, then blue-green-red pixels.
    const std::string dump = engine::files().read(folder_.path("Xvfb_screen0")).value();
    XWDFileHeader header;
    // Copied out, because the string's bytes need not be aligned for the header.
    std::memcpy(&header, dump.data(), sizeof header);
    // The pixels start after the header, whose stated size includes the window's name, and the
    // palette.
    const size_t start = ntohl(header.header_size) + ntohl(header.ncolors) * sizeof(XWDColor);
    engine::Image image(int(ntohl(header.pixmap_width)), int(ntohl(header.pixmap_height)));
    const size_t stride = ntohl(header.bytes_per_line);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // Rows are stride bytes apart and pixels 4. With a stride of 5760, the pixel at x = 2,
            // y = 1 starts 5768 bytes after start. A dump that is too short makes at() throw.
            const char* pixel = &dump.at(start + y * stride + x * 4);
            image.at(x, y) = {uint8_t(pixel[2]), uint8_t(pixel[1]), uint8_t(pixel[0]), 255};
        }
    }
    return image;
}
