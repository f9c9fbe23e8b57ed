/*
 * Feeds hand-made SDL events to the translator and checks which touches, keys, text and
 * application calls come out. The fixture plays the application and the text field itself, so
 * those calls land in the same journal as the listeners' touches, and their order can be compared.
 * Positions are checked in the design area of 960 by 640 with y counted upwards, while SDL counts
 * downwards.
 */
#include "engine/platform/EventTranslator.h"

#include <SDL.h>

#include "engine/input/TextInput.h"
#include "engine/platform/Application.h"
#include "tests/support/InputTest.h"

using namespace engine;

namespace {

// Typed text is kept apart from the journal, so that a test can compare it as one string.
class EventTranslatorTest : public InputTest, public Application, public TextInputClient {
protected:
    void onLaunch() override {}
    void onBackground() override { journal.push_back("background"); }
    void onForeground() override { journal.push_back("foreground"); }
    void onKeyboardHeight(int height) override { journal.push_back(concat("keyboard ", height)); }
    bool canAttach() override { return true; }
    void insertText(std::string_view text) override { typed += text; }
    // Needs text to be there: pop_back on an empty string is undefined.
    void deleteBackward() override { typed.pop_back(); }

    // `which` is the button, and `mouse` the device. SDL marks the mouse events that it makes up
    // from touches with a device number of their own.
    void button(Uint32 type, int x, int y, Uint8 which = SDL_BUTTON_LEFT, Uint32 mouse = 0) {
        SDL_Event event{.button = {}};
        event.type = type;
        event.button.x = x;
        event.button.y = y;
        event.button.button = which;
        event.button.which = mouse;
        events.handle(event);
    }
    // SDL gives finger positions as fractions of the window, from 0 to 1, not in pixels.
    void finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event event{.tfinger = {}};
        event.type = type;
        event.tfinger.fingerId = id;
        event.tfinger.x = x;
        event.tfinger.y = y;
        events.handle(event);
    }
    void key(SDL_Keycode code, Uint16 modifiers = 0, bool repeat = false) {
        SDL_Event event{.key = {}};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = code;
        event.key.keysym.mod = modifiers;
        event.key.repeat = repeat;
        events.handle(event);
    }
    void window(SDL_WindowEventID what) {
        SDL_Event event{.window = {}};
        event.type = SDL_WINDOWEVENT;
        event.window.event = what;
        events.handle(event);
    }

    EventTranslator events{*this};
    std::string typed;
};

TEST_F(EventTranslatorTest, OnlyTheLeftButtonOfARealMouseInsideTheDesignAreaStartsATouch) {
    Listener* map = allAtOnce("map");
    // 960 by 640 fits into 680 by 320 at half size, 480 wide, which leaves (680 - 480) / 2 = 100
    // on each side.
    view().setFrameSize({680, 320});  // half size, between bars 100 wide
    // Three presses that must do nothing: the wrong button, a mouse event made from a finger,
    // which would count that finger twice, and a point on the bar.
    button(SDL_MOUSEBUTTONDOWN, 150, 20, SDL_BUTTON_RIGHT);
    button(SDL_MOUSEBUTTONDOWN, 150, 20, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
    button(SDL_MOUSEBUTTONDOWN, 50, 20);
    EXPECT_EQ(heard(), "");
    button(SDL_MOUSEBUTTONDOWN, 150, 20);
    // A release on the bar still counts, or the touch would never end.
    button(SDL_MOUSEBUTTONUP, 50, 20);
    ASSERT_EQ(heard(), "map began 1, map ended 1");
    // x = (150 - 100) * 2 = 100 and y = 640 - 20 * 2 = 600.
    EXPECT_EQ(map->last[0]->startLocation(), Point(100, 600));
}

TEST_F(EventTranslatorTest, RealFingersAreToldApartByAllOfTheirNumber) {
    Listener* map = allAtOnce("map");
    finger(SDL_FINGERDOWN, 0, 0.25f, 0.25f);
    // This number equals 0 in its lower 32 bits, so cutting it to an int would merge the two
    // fingers.
    finger(SDL_FINGERDOWN, SDL_FingerID(1) << 32, 0.5f, 0.5f);
    finger(SDL_FINGERUP, 0, 0.75f, 0.25f);
    ASSERT_EQ(heard(), "map began 1, map began 1, map ended 1");
    // The finger that ended is the first: 0.25 * 960 = 240 and (1 - 0.25) * 640 = 480.
    EXPECT_EQ(map->last[0]->startLocation(), Point(240, 480));
    finger(SDL_FINGERDOWN, 5, 0.25f, 0.25f);
    // The second finger is still down and must keep its own start at 480,320, although another has
    // ended and a new one begun since.
    finger(SDL_FINGERMOTION, SDL_FingerID(1) << 32, 1, 1);
    ASSERT_EQ(heard(), "map began 1, map moved 1");
    EXPECT_EQ(map->last[0]->startLocation(), Point(480, 320));
}

TEST_F(EventTranslatorTest, AWildSpinOfTheWheelNeverCrossesTheFingers) {
    Listener* map = allAtOnce("map");
    SDL_Event event{.wheel = {}};
    event.type = SDL_MOUSEWHEEL;
    // A scale that fell to zero or below for so large a turn would put the two fingers on top of
    // each other or swap them.
    event.wheel.preciseY = -50;
    events.handle(event);
    ASSERT_EQ(map->last.size(), 2u);
    EXPECT_LT(map->last[0]->location().x, map->last[1]->location().x);
    // The left finger moved right, so the pair did close in, as a turn in this direction should
    // make it.
    EXPECT_GT(map->last[0]->location().x, map->last[0]->startLocation().x);
}

TEST_F(EventTranslatorTest, MinimisingCancelsTouchesAndEachTurnIsToldOnce) {
    allAtOnce("map");
    // The program starts in the foreground, so this first event is no change and is not told.
    window(SDL_WINDOWEVENT_SHOWN);
    button(SDL_MOUSEBUTTONDOWN, 5, 5);
    window(SDL_WINDOWEVENT_HIDDEN);
    // Hiding and minimising may both be reported for one turn. Only the first counts, and the
    // press that follows starts no touch in the background.
    window(SDL_WINDOWEVENT_MINIMIZED);
    button(SDL_MOUSEBUTTONDOWN, 5, 5);
    window(SDL_WINDOWEVENT_RESTORED);
    window(SDL_WINDOWEVENT_MAXIMIZED);
    // The touch was cancelled long ago, so this release has nothing to end.
    button(SDL_MOUSEBUTTONUP, 5, 5);
    EXPECT_EQ(heard(), "map began 1, map cancelled 1, background, foreground");
}

TEST_F(EventTranslatorTest, OnlyBackspaceRepeatsAndAPasteNeverPressesReturn) {
    allAtOnce("map");
    attach();
    // The height is not told from within attach, but only once frames have run.
    EXPECT_EQ(heard(), "");
    frames(2);
    EXPECT_EQ(heard(), "keyboard 0");

    SDL_SetClipboardText("two\r\nlines\n");
    // Without Ctrl this key adds no text, since only the paste is handled as a key press here.
    key(SDLK_v);
    key(SDLK_v, KMOD_LCTRL);
    for (const SDL_Keycode code : {SDLK_BACKSPACE, SDLK_RETURN, SDLK_ESCAPE, SDLK_F10}) {
        // Each key comes once as a press and once as a repeat. The paste gave "two lines", its
        // inner break turned into one space and its last one dropped. Backspace works twice and
        // leaves "two lin", then Return adds a single line break. Escape and F10 are heard once
        // each.
        key(code);
        key(code, 0, true);
    }
    EXPECT_EQ(typed, "two lin\n");
    EXPECT_EQ(heard(), "map back, map menu");
}

}  // namespace
