#pragma once

#include <chrono>
#include <functional>

#include "tests/support/game/Sight.h"

class LayoutHost;
class QenBuild;
enum class BuildingKind : uint8_t;

/// Plays the game as a person does: reads the screen, and answers with real touches and keys. Every
/// act takes frames of the game's time and ends with a drawn one. What cannot be done throws, which
/// ends a test, and says what was on the screen.
///
///     player.tap("Upgrade");
///     player.pass(10min);
///     EXPECT_TRUE(player.sees("Lv. 2"));
class Player {
public:
    using Seconds = std::chrono::duration<double>;
    /// Whether a dragging finger lifts in full motion, or comes to rest first.
    enum class Lift { Moving, AtRest };

    /// With a server: waits until all that is under way has arrived. It is called after every act.
    std::function<void()> settle = [] {};
    /// With a server: before time passes, lets the servers and the game's threads do what they would do in that
    /// time where no settle can tell, as in the loading.
    std::function<void()> beforeTimePasses = [] {};

    /// The topmost label with that text, which may take a moment to appear.
    void tap(std::string_view text);
    /// The middle of a node that is on show. Whatever covers it gets the touch.
    void tap(const engine::Node* node);
    void tap(const LayoutHost& host, std::string_view path);
    void tapAt(engine::Point place);
    /// Its cell of the galaxy map, which is first opened and brought there if need be.
    void tapGalaxy(int galaxyId);
    /// The first building of a kind on the home planet or in the space port, whichever is on show. It is scrolled to
    /// the window's middle first. A producer that shows its bubble is collected by the first tap and selected by the
    /// next.
    QenBuild* tapBuilding(BuildingKind kind);

    /// Moves a finger in `steps` steps, a frame apart.
    void drag(engine::Point from, engine::Point to, int steps = 10, Lift lift = Lift::Moving);
    /// Moves two fingers, side by side about `center`, from one gap to the other.
    void pinch(engine::Point center, float fromGap, float toGap, int steps = 10);
    /// The parts of a gesture, for looking at what happens in between.
    void press(engine::Point place, int finger = 0);
    void moveTo(engine::Point place, int finger = 0);
    void release(engine::Point place, int finger = 0);

    /// A character at a time, into the field that has the keyboard. "\n" is the return key.
    void type(std::string_view text);
    void backspace(int count = 1);
    void pressBack();

    /// Whether these words are on the screen now, in one label or running on over several.
    bool sees(std::string_view words) const { return Sight().shows(words); }
    void waitFor(std::string_view words);
    void waitFor(const std::function<bool()>& condition, std::string_view what = "a condition");

    void frames(int count = 1);
    /// Draws only the last frame, and takes long strides through the middle of a long time.
    void pass(Seconds duration);

    /// Saves the screen among the build's screenshots, and fails the test for each of its Sight::flaws().
    void screenshot(std::string_view name);

    static engine::Point middleOf(const engine::Node* node);

private:
    void endAct();
};
