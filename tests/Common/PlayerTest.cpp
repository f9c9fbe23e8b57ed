/*
 * The tests lay out small stages of labels and boxes by hand, then let `player` or a `Sight` look
 * at them and compare what is seen, tapped or reported. Layers and labels go through add(),
 * write() or the two box helpers. What input did is read back from a Recorder, which keeps the
 * last tap, the back presses and the timer ticks. Order matters throughout, since a node added
 * later lies over one added earlier. The last test swaps the hand-built stage for a logged-in
 * session with a server that counts logins.
 */
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include "Common/Widgets/PopupLayer.h"
#include "engine/core/Clock.h"
#include "engine/render/ScissorScope.h"
#include "engine/scene/Layer.h"
#include "engine/text/TextField.h"
#include "tests/support/game/GalleryTest.h"
#include "tests/support/game/OnlineTest.h"

using namespace engine;
using namespace std::chrono_literals;
using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty;

namespace {

// Both kinds of input are switched on in the constructor, since the tests read taps as well as
// back presses from it.
struct Recorder : Layer {
    Recorder() {
        setTouchEnabled(true);
        setKeysEnabled(true);
    }
    void onTouchesEnded(Touches touches) override { tapped = touches[0]->location(); }
    void onBackKey() override { ++backs; }
    void tick(float) { ++ticks; }

    Point tapped;
    int backs = 0, ticks = 0;
};

/// Shows only the window's left half.
struct LeftHalf : Node {
    void visit() override {
        // The clip lives until visit() returns, so it covers the children drawn by Node::visit()
        // and is gone before the next sibling is drawn.
        const ScissorScope clip({0, 0, 480, 640});
        Node::visit();
    }
};

class PlayerTest : public GalleryTest {
protected:
    /// A box as most layouts make one: a modal layer whose element with ID 1 is its frame, here from (100, 200) to
    /// (400, 400).
    PopupLayer* box() {
        auto* layer = add<PopupLayer>();
        auto* frame = create<Node>();
        frame->setPosition({100, 200});
        frame->setContentSize({300, 200});
        // The last argument is the ID, and 1 is what marks this node as the frame of the box.
        layer->addChild(frame, 0, 1);
        return layer;
    }
    /// A box whose controls sit in its panel, which has no ID 1: the panel is its frame, from (100, 200) to (400, 400).
    Node* panelBox() {
        auto* panel = create<Node>();
        panel->setPosition({100, 200});
        panel->setContentSize({300, 200});
        add<PopupLayer>()->addChild(panel, 0, 2);
        return panel;
    }
    // Puts the middle of the label's left edge at `place`, so the text starts at that x and is
    // centred on that y. The place counts in the parent's coordinates; without a parent, the stage
    // is used.
    Label* write(std::string_view text, Point place, Node* parent = nullptr) {
        auto* label = create<Label>(text);
        label->setAnchor({0, 0.5});
        label->setPosition(place);
        (parent ? parent : &stage())->addChild(label);
        return label;
    }
};

// Each decoy fails for one reason: the first "Go" lies lower in the drawing order, "Go home" says
// more than was asked for, and the others are hidden, fully transparent, clipped away at x = 600
// by a box that ends at 480, or past the stage's right edge at 960.
TEST_F(PlayerTest, TapsTheTopmostTextThatCanBeSeen) {
    auto* recorder = add<Recorder>();
    write("Go", {100, 100});
    const Label* wanted = write("Go", {100, 200});
    write("Go home", {100, 300});
    write("Go", {100, 400})->setVisible(false);
    write("Go", {100, 500})->setOpacity(0);
    write("Go", {600, 100}, add<LeftHalf>());
    write("Go", {1000, 100});
    player.tap("Go");
    EXPECT_TRUE(wanted->worldBox().contains(recorder->tapped));

    // Part of a label is not enough for a tap, and the error quotes the text that came close.
    EXPECT_THAT([&] { player.tap("home"); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("\"Go home\"")));
}

TEST_F(PlayerTest, ReadsWholeWordsAcrossThePiecesOfALine) {
    float x = 100;
    // Each piece starts where the one before it ended, so the three labels read as one line
    // without gaps.
    for (const char* piece : {"Your ", "fleet ", "has arr"}) x += write(piece, {x, 300})->contentSize().width;
    // This label continues the word "arrived" on the next line, 24 units lower, so a match has to
    // go on from the end of one line to the start of the next.
    write("ived at Lv. 20", {100, 276});
    // The same height as the second line but far to the right, so "20 today" must not be read as
    // one phrase.
    write("today", {700, 276});
    for (const char* words : {"Your fleet has arrived", "fleet", "Lv. 20"}) EXPECT_TRUE(player.sees(words)) << words;
    // "Lv. 2" stops inside the number 20 and "leet" starts inside "fleet", so neither is a whole
    // word. An empty text counts as not seen.
    for (const char* words : {"Lv. 2", "leet", "20 today", ""}) EXPECT_FALSE(player.sees(words)) << words;
}

TEST_F(PlayerTest, AScreenshotFailsOnFlawedText) {
    // Each case is a part of the expected message and a function that builds a stage with that
    // flaw.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"does not fit",
         [&] {
             write("Far too many words for it", {100, 100})->setBox({80, 30});
         }},
        {"runs off",
         [&] {
             // Only 60 units are left between x = 900 and the stage's edge at 960.
             write("Over the edge", {900, 100});
         }},
        {"overlaps",
         [&] {
             write("Metal", {100, 100}), write("Gold", {120, 104});
         }},
        {"string key",
         [&] {
             write("FriendText13", {100, 100});
         }},
        {"string key",
         [&] {
             write("FriendText999", {100, 100});
         }},
        {"hangs out of its box",
         [&] {
             // The frame's lower edge is at y = 200, so a line centred on 190 sticks out below it.
             write("Contact support", {150, 190}, box());
         }},
        {"hangs out of its box",
         [&] {
             // Counted from the panel's corner at (100, 200), this is (150, 190) on the stage, the
             // same spot as in the case before.
             write("Orvanta Account", {50, -10}, panelBox());
         }},
        {"unfilled",
         [&] {
             write("Level %02d", {100, 100});
         }},
    };
    for (const auto& [flaw, build] : cases) {
        // Text left from the case before would add its own flaw, and ElementsAre with one matcher
        // accepts exactly one.
        stage().removeAllChildren();
        build();
        EXPECT_THAT(Sight().flaws(), ElementsAre(HasSubstr(flaw)));
    }
    // The stage still holds the last case, the unfilled "Level %02d", so the screenshot has to
    // fail and name that text.
    EXPECT_NONFATAL_FAILURE(player.screenshot("player/flawed"), "Level %02d");
}

TEST_F(PlayerTest, ShadowsListsAndCoveredScreensAreNoFlaws) {
    write("Beneath", {100, 100});
    // The half-transparent layer covers "Beneath", so the text written over it next must not count
    // as an overlap.
    add<ColorLayer>(withAlpha(kBlack, 128));
    // The same words one unit apart are a shadow and its text. The "% f" in them could also pass
    // for a printf placeholder, yet must not be reported as unfilled.
    write("15% faster", {101, 99});
    write("15% faster", {100, 100});
    // The clip ends at y = 640, so a line centred there shows its lower half only, as in a list
    // that is being scrolled.
    write("Scrolled half out", {100, 640}, add<LeftHalf>());
    PopupLayer* titled = box();
    // Centred on the frame's upper edge at y = 400: a title may straddle that edge, unlike the
    // text at the lower edge in the test above.
    write("Notice", {200, 400}, titled);
    write("Inside", {120, 220}, titled);
    write("In its panel", {20, 100}, panelBox());
    EXPECT_THAT(Sight().flaws(), IsEmpty());
}

TEST_F(PlayerTest, TypesAndPressesBack) {
    auto* recorder = add<Recorder>();
    auto* field = add<TextField>();
    // The field is on the stage but not attached yet, so there is nothing to type into and type()
    // throws.
    EXPECT_THROW(player.type("x"), std::runtime_error);
    field->attach();
    player.type("Hi 星河");
    // One backspace takes away a whole character, here one of three bytes in UTF-8.
    player.backspace();
    EXPECT_EQ(field->text(), "Hi 星");
    player.pressBack();
    EXPECT_EQ(recorder->backs, 1);
}

TEST_F(PlayerTest, AnHourPassesExactly) {
    auto* recorder = add<Recorder>();
    recorder->schedule(&Recorder::tick, 1);
    const auto start = clock::now();
    player.pass(1h);
    // The clock must have moved by the hour to the last unit, while the ticks, which come once a
    // second, may be one off from 3600.
    EXPECT_EQ(clock::now() - start, 1h);
    EXPECT_NEAR(recorder->ticks, 3600, 1);
}

using OnlinePlayerTest = OnlineTest;

TEST_F(OnlinePlayerTest, StaysLoggedInWhileTimePasses) {
    logIn();
    Player player{[this] { settle(); }};
    player.pass(10min);
    player.tapAt({10, 10});
    // The one login is that of logIn(): neither the ten minutes nor the tap after them led to
    // another.
    EXPECT_EQ(server.logins(), 1);
}

}  // namespace
