/*
 * Sorts SDL's events into calls on the director, the key and touch dispatchers and the text input.
 * handle() deals with quitting, lifecycle and window events first, and drops input while in the
 * background. Mouse and finger places are turned into design points before they are reported. In
 * the other direction, the text input asks for the keyboard through a hook that lives as long as
 * the translator.
 */
#include "engine/platform/EventTranslator.h"

#include <SDL.h>

#include <algorithm>

#include "engine/input/KeyDispatcher.h"
#include "engine/input/TextInput.h"
#include "engine/platform/Application.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

// Fingers on a screen are numbered from one above this, so the mouse and a finger can be down
// together without sharing an id.
constexpr int kMouseFinger = 0;
constexpr float kPinchPerNotch = 0.1f;
// Keeps the pinch factor between 0.7 and 1.3, so that a fast spin cannot bring it to zero or
// below.
constexpr float kMostNotchesAtOnce = 3;

/// The pointer is reported in the desktop's units, each of which is several pixels on a dense screen.
Point pointerToDesign(Uint32 windowId, int x, int y) {
    // Both stay 0 when the window is not found, and the scale is then 1. A window 1000 units and
    // 2000 pixels wide has a scale of 2, so x = 400 becomes pixel 800.
    int units = 0, pixels = 0;
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) {
        SDL_GetWindowSize(window, &units, nullptr);
        SDL_GL_GetDrawableSize(window, &pixels, nullptr);
    }
    return view().toDesign(Point(x, y) * (units > 0 ? float(pixels) / float(units) : 1));
}

bool isOnBars(Point place) { return !Rect({}, view().designSize()).contains(place); }

/// Nothing starts on the bars, behind which nodes may lie unseen; a drag may run on over them.
void reportFinger(TouchPhase phase, Point place, int id) {
    if (phase != TouchPhase::Began || !isOnBars(place)) touches().dispatch(phase, place, id);
}

void paste() {
    const std::unique_ptr<char, decltype(&SDL_free)> clipboard(SDL_GetClipboardText(), SDL_free);
    // A copied line break must not press Return on the player's behalf.
    std::string text = clipboard ? clipboard.get() : "";
    // Takes the byte as unsigned, because where char is signed the bytes of a multi-byte UTF-8
    // character are negative and would pass for control characters.
    const auto isControl = [](unsigned char byte) { return byte < ' '; };
    while (!text.empty() && isControl(text.back())) text.pop_back();
    // Goes before the replacement, so that a Windows line break becomes one space and not two:
    // "a\r\nb\n" ends up as "a b".
    std::erase(text, '\r');
    std::ranges::replace_if(text, isControl, ' ');
    if (!text.empty()) textInput().insert(text);
}

}  // namespace

EventTranslator::EventTranslator(Application& application) : application_(application) {
    SDL_StopTextInput();  // it starts out on
    textInput().onKeyboardWanted = [this](bool wanted) { setKeyboardWanted(wanted); };
}

// The hook holds a pointer to this object, so it must not outlast it.
EventTranslator::~EventTranslator() { textInput().onKeyboardWanted = nullptr; }

void EventTranslator::handle(const SDL_Event& event) {
    // These are handled in the background too, because some of them are what brings the program
    // back from it.
    switch (event.type) {
        case SDL_QUIT:
            return director().end();
        case SDL_APP_WILLENTERBACKGROUND:
            return setInBackground(true);
        case SDL_APP_DIDENTERFOREGROUND:
            return setInBackground(false);
        case SDL_WINDOWEVENT:
            return handleWindow(event);
    }
    if (inBackground_) return;
    switch (event.type) {
        case SDL_KEYDOWN:
            return handleKey(event);
        case SDL_TEXTINPUT:
            return textInput().insert(event.text.text);
        case SDL_MOUSEBUTTONDOWN:
            return handleMouseButton(TouchPhase::Began, event);
        case SDL_MOUSEBUTTONUP:
            return handleMouseButton(TouchPhase::Ended, event);
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;
            // Sent whether or not the button is down; the dispatcher drops a move of a finger that
            // has not begun.
            return reportFinger(TouchPhase::Moved,
                                pointerToDesign(event.motion.windowID, event.motion.x, event.motion.y), kMouseFinger);
        case SDL_MOUSEWHEEL:
            return handleWheel(event);
        case SDL_FINGERDOWN:
            return handleFinger(TouchPhase::Began, event);
        case SDL_FINGERMOTION:
            return handleFinger(TouchPhase::Moved, event);
        case SDL_FINGERUP:
            return handleFinger(TouchPhase::Ended, event);
    }
}

void EventTranslator::handleWindow(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            return setInBackground(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            return setInBackground(false);
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            if (SDL_Window* window = SDL_GetWindowFromID(event.window.windowID)) {
                int width = 0, height = 0;
                SDL_GL_GetDrawableSize(window, &width, &height);
                // A size of zero is passed over, and the view keeps the last one it had.
                if (width > 0 && height > 0) view().setFrameSize({width, height});
            }
    }
}

void EventTranslator::handleKey(const SDL_Event& event) {
    const SDL_Keysym& key = event.key.keysym;
    // Comes before the check for repeats, so that holding Backspace goes on deleting, while the
    // keys below act once per press.
    if (key.sym == SDLK_BACKSPACE) return textInput().deleteBackward();
    if (event.key.repeat) return;
    switch (key.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return keys().dispatch(Key::Back);
        case SDLK_MENU:
        case SDLK_APPLICATION:
        case SDLK_F10:
            return keys().dispatch(Key::Menu);
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            // SDL's text events do not carry Return, so it is inserted here.
            return textInput().insert("\n");
    }
    const bool pastes = (key.sym == SDLK_v && key.mod & KMOD_CTRL) || (key.sym == SDLK_INSERT && key.mod & KMOD_SHIFT);
    if (pastes && textInput().client()) paste();
}

void EventTranslator::handleMouseButton(TouchPhase phase, const SDL_Event& event) {
    const SDL_MouseButtonEvent& button = event.button;
    // SDL reports a real finger a second time, as a mouse.
    if (button.button != SDL_BUTTON_LEFT || button.which == SDL_TOUCH_MOUSEID) return;
    reportFinger(phase, pointerToDesign(button.windowID, button.x, button.y), kMouseFinger);
}

void EventTranslator::handleWheel(const SDL_Event& event) {
    const SDL_MouseWheelEvent& wheel = event.wheel;
    const float notches = std::clamp(wheel.preciseY, -kMostNotchesAtOnce, kMostNotchesAtOnce);
    const Point place = pointerToDesign(wheel.windowID, wheel.mouseX, wheel.mouseY);
    // Two notches up give a factor of 1.2, three down give 0.7.
    if (notches != 0 && !isOnBars(place)) touches().pinch(place, 1 + notches * kPinchPerNotch);
}

void EventTranslator::handleFinger(TouchPhase phase, const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // Neither the mouse reported as a finger nor a finger on a trackpad is on the screen.
    if (finger.touchId == SDL_MOUSE_TOUCHID || SDL_GetTouchDeviceType(finger.touchId) > SDL_TOUCH_DEVICE_DIRECT) return;
    // A finger's id is unique only within its touch device, so the device is part of the key.
    const std::pair key(finger.touchId, finger.fingerId);
    if (phase == TouchPhase::Began) {
        // One above the highest number in use: 1 when no finger is down, 4 when 1 and 3 are. A
        // number is thus never shared by two fingers that are down.
        int unused = kMouseFinger + 1;
        for (const auto& other : fingers_) unused = std::max(unused, other.second + 1);
        // Leaves an entry that is already there alone, so a repeated beginning keeps its number
        // and the dispatcher then ignores it.
        fingers_.emplace(key, unused);
    }
    // Drops a finger that was down before fingers_ was cleared for the background: its touch has
    // been cancelled, and it must land again to count.
    if (!fingers_.contains(key)) return;
    const int id = fingers_.at(key);
    if (phase == TouchPhase::Ended) fingers_.erase(key);
    const Size frame = view().frameSize();
    // SDL gives a finger's place as a fraction of the window, so 0.5 in a frame 1080 pixels wide
    // is pixel 540. Unlike the pointer, it needs no scaling from desktop units.
    reportFinger(phase, view().toDesign({finger.x * frame.width, finger.y * frame.height}), id);
}

void EventTranslator::setInBackground(bool background) {
    // SDL may report one change in several ways, such as minimised and then hidden. Only a real
    // change passes, which is what makes the two calls to the application alternate.
    if (std::exchange(inBackground_, background) == background) return;
    if (!background) return application_.onForeground();
    fingers_.clear();
    // Done before the application is told, so that no touch is still open when onBackground()
    // runs.
    touches().cancelAll();
    application_.onBackground();
}

void EventTranslator::setKeyboardWanted(bool wanted) {
    wanted ? SDL_StartTextInput() : SDL_StopTextInput();
    // Later, as on a phone: a field starts to listen for the notice only after it has attached.
    scheduler().once(0, {this, &EventTranslator::announceKeyboard});
}

void EventTranslator::announceKeyboard(float) { application_.onKeyboardHeight(int(textInput().keyboardHeight())); }

}  // namespace engine
