/*
 * Tests the switch button with simulated touches on a stage. The tests tap or drag the thumb, then
 * compare the switch's state with the numbers that its tap function was given, and a listener laid
 * over it shows which of the two a touch reaches first.
 */
#include "App/SwitchButton.h"
#include "Common/Widgets/TouchPriority.h"
#include "engine/input/TouchDispatcher.h"
#include "tests/support/Listener.h"
#include "tests/support/game/GalleryTest.h"

namespace {

using namespace engine;

/// A switch at (300, 300) that notes each state that a touch gives it.
class SwitchButtonTest : public GalleryTest {
protected:
    void SetUp() override {
        GalleryTest::SetUp();
        button = SwitchButton::create(kSwitchPriority);
        ASSERT_TRUE(button);
        button->setPosition({300, 300});
        stage().addChild(button);
        button->setTapFunc({button, [this](Node*, const TapData& data) { heard.push_back(*data.number); }});
        player.frames();
    }
    // Looked up afresh on each call, because the thumb moves with the state.
    Point thumb() const { return Player::middleOf(button->control("4")); }

    SwitchButton* button = nullptr;
    std::vector<int> heard;
};

TEST_F(SwitchButtonTest, ADisabledSwitchIgnoresTapsAndACancelledDragPutsTheStateBack) {
    button->setEnable(false);
    player.tapAt(thumb());
    EXPECT_FALSE(button->isOn());
    button->setEnable(true);
    player.tapAt(thumb());
    // Gives the thumb time to settle, as its position is the start of the drag below.
    pass(0.5f);
    EXPECT_TRUE(button->isOn());

    // Dragged onto the off zone, which would switch it off on release.
    const Point start = thumb();
    player.press(start);
    // Ten steps of 8 take the thumb 80 to the left.
    for (int step = 1; step <= 10; ++step) player.moveTo(start - Point(8.f * step, 0));
    touches().cancelAll();
    player.frames();
    EXPECT_TRUE(button->isOn());
    EXPECT_EQ(Player::middleOf(button->control("4")), start);
    // The one entry is from the tap that switched it on. Neither the tap while disabled nor the
    // cancelled drag was reported.
    EXPECT_EQ(heard, std::vector{1});
}

TEST_F(SwitchButtonTest, ANewPriorityPutsTheSwitchAheadOfALayerAboveIt) {
    Listener::Journal journal;
    // The lower number is served first, so the cover takes the tap until the switch moves to 20
    // below its old priority.
    auto* cover = add<Listener>(journal, "cover", TouchMode::Targeted, kSwitchPriority - 10);
    cover->setContentSize({960, 640});
    player.tapAt(thumb());
    EXPECT_FALSE(button->isOn());
    button->setPriority(kSwitchPriority - 20);
    EXPECT_EQ(button->getriority(), kSwitchPriority - 20);
    journal.clear();
    player.tapAt(thumb());
    EXPECT_TRUE(button->isOn());
    EXPECT_TRUE(journal.empty()) << "the switch swallowed the tap";

    button->setTouchable(false);
    // Setting a priority must not make the switch listen again: the next tap would then switch it
    // off.
    button->setPriority(kSwitchPriority - 30);
    player.tapAt(thumb());
    EXPECT_TRUE(button->isOn()) << "a new priority leaves an untouchable switch alone";
}

}  // namespace
