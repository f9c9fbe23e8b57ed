/*
 * Turns the acts of a person into touches, keys and text for the engine's dispatchers, and moves
 * the game's clock on frame by frame. Acts that lift a finger, type or press a key finish in
 * endAct(), while press() and moveTo() only run a frame and leave the gesture open. Places are
 * found by reading the drawn screen through Sight, and whatever cannot be done ends in giveUp(),
 * which throws.
 */
#include "tests/support/game/Player.h"

#include <gtest/gtest.h>

#include <thread>

#include "Common/Layout/LayoutHost.h"
#include "Common/Widgets/SScale9Button.h"
#include "engine/core/Clock.h"
#include "engine/input/KeyDispatcher.h"
#include "engine/input/TextInput.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "tests/support/game/Settler.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

constexpr Player::Seconds kFrame(1.0 / 30);
// In game time these are two seconds, ten seconds and about 0.27 seconds.
constexpr int kFramesToAppear = 60, kFramesToWait = 300, kFramesToRest = 8;
/// How long other threads get, in real time, once the game's time has not helped.
constexpr auto kPatience = 20s;
/// So long, at each end of a pass, goes by in single frames.
constexpr Player::Seconds kInFrames = 5s;
constexpr int kMostStrides = 3600;

void advance(Player::Seconds time) {
    clock::advance(std::chrono::round<clock::Duration>(time));
    director().update(float(time.count()));
    pool::drain();
}

/// Goes by the clock's own unit, so that the steps add up exactly.
void advanceInSteps(clock::Duration time, Player::Seconds step, int mostSteps = kMostStrides) {
    // The small subtraction keeps a rounding error from adding a step: 8.00001 frames count as 8,
    // not 9. Past the limit the steps grow longer instead of more numerous, so 7190s in strides of
    // 1s becomes 3600 steps of about 2s. No time means no step.
    for (int left = int(std::min<double>(std::ceil(time / step - 0.001), mostSteps)); left > 0; --left) {
        // Dividing what is left by the steps that are left spreads the remainder, and the last
        // step takes all the rest. Ten units in three steps go as 3, 3 and 4.
        const clock::Duration part = time / left;
        advance(part);
        time -= part;
    }
}

// Reading the screen for the message draws a frame first, so the text listed is what shows at the
// moment of failure.
[[noreturn]] void giveUp(std::string_view problem) {
    throw std::runtime_error(concat(problem, "; the screen shows ", Sight().describe()));
}

void needKeyboard() {
    if (!textInput().client()) giveUp("no field has the keyboard");
}

}  // namespace

void Player::tap(std::string_view text) {
    settle();
    // A control that is still flying in would be gone from under the finger.
    std::optional<Point> place = Sight().find(text);
    // The label has to be found at the same place in two looks, one frame apart. One that is still
    // moving after the last frame is tapped where it was last seen, and only one that is not there
    // at all gives up.
    for (int frame = 0; frame < kFramesToAppear; ++frame) {
        advance(kFrame);
        const auto before = std::exchange(place, Sight().find(text));
        if (place && place == before) break;
        settle();
    }
    if (!place) giveUp(concat("there is no \"", text, "\" to tap"));
    tapAt(*place);
}

void Player::tap(const Node* node) {
    if (!node) giveUp("there is no node to tap");
    if (!node->isRunning() || !node->isVisible() || !node->areAncestorsVisible()) giveUp("the node to tap is hidden");
    if (!Rect({}, view().designSize()).contains(middleOf(node))) giveUp("the node to tap is outside the window");
    tapAt(middleOf(node));
}

Point Player::middleOf(const Node* node) {
    // A nine-slice button's space is centred on its picture.
    return dynamic_cast<const SScale9Button*>(node) ? node->toWorld({}) : node->worldBox().center();
}

void Player::tap(const LayoutHost& host, std::string_view path) {
    const Node* node = host.FindControl(path);
    if (!node) giveUp(concat(host.layoutName(), " has no control ", path));
    tap(node);
}

void Player::tapAt(Point place) {
    press(place);
    release(place);
}

void Player::drag(Point from, Point to, int steps, Lift lift) {
    press(from);
    // Each place is worked out from the start and not from the last step, so no error adds up and
    // the final move lands on `to`.
    for (int step = 1; step <= steps; ++step) moveTo(from + (to - from) * (float(step) / steps));
    if (lift == Lift::AtRest) pass(kFramesToRest * kFrame);
    release(to);
}

void Player::pinch(Point center, float fromGap, float toGap, int steps) {
    // Half the gap, as an offset from the centre. From a gap of 100 to one of 200 in ten steps, it
    // is 50 at the start, 75 at step 5 and 100 at the end.
    const auto half = [&](int step) { return Point(std::lerp(fromGap, toGap, float(step) / steps) / 2, 0); };
    press(center - half(0), 0);
    press(center + half(0), 1);
    for (int step = 1; step <= steps; ++step) {
        const TouchDispatcher::Contact fingers[] = {{0, center - half(step)}, {1, center + half(step)}};
        // Both fingers move in one dispatch, so that the gap never changes by one finger alone.
        touches().dispatch(TouchPhase::Moved, fingers);
        frames();
    }
    // The first finger lifts without a frame or a settle. The release of the second ends the act
    // for both.
    touches().dispatch(TouchPhase::Ended, center - half(steps), 0);
    release(center + half(steps), 1);
}

void Player::press(Point place, int finger) {
    touches().dispatch(TouchPhase::Began, place, finger);
    frames();
}

void Player::moveTo(Point place, int finger) {
    touches().dispatch(TouchPhase::Moved, place, finger);
    frames();
}

void Player::release(Point place, int finger) {
    touches().dispatch(TouchPhase::Ended, place, finger);
    endAct();
}

void Player::type(std::string_view text) {
    needKeyboard();
    while (!text.empty()) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character, so they stay with the one before:
        // "é" goes in as one piece of two bytes, never as two halves.
        size_t length = 1;
        while (length < text.size() && (text[length] & 0xC0) == 0x80) ++length;
        textInput().insert(text.substr(0, length));
        text.remove_prefix(length);
    }
    endAct();
}

void Player::backspace(int count) {
    needKeyboard();
    for (int i = 0; i < count; ++i) textInput().deleteBackward();
    endAct();
}

void Player::pressBack() {
    keys().dispatch(Key::Back);
    endAct();
}

void Player::waitFor(std::string_view words) {
    waitFor([&] { return sees(words); }, concat('"', words, '"'));
}

void Player::waitFor(const std::function<bool()>& condition, std::string_view what) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    for (int frame = 0; settle(), !condition(); ++frame) {
        // Game time comes first: 300 frames, or ten seconds. After that the clock stands still and
        // only real time is given, until 20 seconds have gone by since the call. Both must run out
        // before this gives up, and the condition is checked after a settle each time.
        if (frame >= kFramesToWait) {
            if (std::chrono::steady_clock::now() > deadline) giveUp(concat("waited in vain for ", what));
            std::this_thread::sleep_for(10ms);
        }
        advance(frame < kFramesToWait ? kFrame : 0s);
        drawFrame();
    }
}

void Player::frames(int count) {
    for (int i = 0; i < count; ++i) {
        advance(kFrame);
        drawFrame();
    }
}

void Player::pass(Seconds duration) {
    const auto whole = std::chrono::round<clock::Duration>(duration);
    const auto edge = std::chrono::round<clock::Duration>(kInFrames);
    settle();
    // A pass of no time leaves the hook out, but still settles and draws.
    if (whole > 0s) beforeTimePasses();
    // Up to ten seconds go by wholly in frames. Ten minutes take 150 frames, 590 strides of a
    // second and 150 frames, so that what starts or ends near either edge still runs smoothly.
    if (whole <= 2 * edge) {
        advanceInSteps(whole, kFrame);
    } else {
        advanceInSteps(edge, kFrame);
        advanceInSteps(whole - 2 * edge, 1s);
        advanceInSteps(edge, kFrame);
    }
    settle();
    drawFrame();
}

void Player::screenshot(std::string_view name) {
    // Sight draws a frame as it is built, so it must come before the picture is taken. The flaws
    // then belong to the frame that is saved.
    const Sight sight;
    director().screenshot().savePng(concat(ORVANTA_BUILD_DIR "/screenshots/", name, ".png"));
    for (const std::string& flaw : sight.flaws()) ADD_FAILURE() << "In screenshot " << name << ", " << flaw;
}

void Player::endAct() {
    // Settling first lets the answers to the act arrive, so that the drawn frame can show them.
    settle();
    frames();
}
