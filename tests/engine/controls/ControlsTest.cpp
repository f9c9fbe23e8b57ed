/*
 * Drives buttons, sliders, menus and table views with simulated touches and checks both the pixels
 * and the calls they cause. Solid blocks in distinct colours stand for the parts of a control, so
 * a single pixel tells which part or state is showing. Listeners made by counter() add to a number
 * owned by the test. The table tests use a source whose cells carry their index in their red
 * value.
 */
#include "engine/controls/ControlButton.h"
#include "engine/controls/ControlSlider.h"
#include "engine/controls/Menu.h"
#include "engine/controls/TableView.h"
#include "engine/scene/NineSliceSprite.h"
#include "tests/support/StageTest.h"

namespace engine {
namespace {

class ControlsTest : public StageTest {
protected:
    static Sprite& block(Size size, Color color) { return *create<Sprite>(solidFrame(size, color)); }
    static Node& panel(Color color) { return *create<NineSliceSprite>(solidFrame({9, 9}, color)); }

    Control::Listener counter(int& calls) {
        // Bound to the stage, which is what lets removeListeners(&stage()) detach it later. The
        // number is held by reference and has to outlive the listener.
        return {&stage(), [&calls](Control*) { ++calls; }};
    }
};

TEST_F(ControlsTest, AButtonShowsItsStateAndFiresOnlyForAPressThatEndsOnIt) {
    auto* button = add<ControlButton>(block({40, 20}, kWhite), panel(kBlue));
    button->setBackground(ControlButton::State::Highlighted, panel(kRed));
    button->setTitleColor(ControlButton::State::Highlighted, kGreen);
    button->setPosition({100, 100});
    int taps = 0;
    button->listen(ControlEvent::TouchUpInside, counter(taps));
    // The background surrounds the 40 by 20 title with 12 pixels on either side and 6 above and
    // below. So x = 70 shows the background, while the centre shows the title.
    EXPECT_EQ(look().inkBox(), Rect(68, 84, 64, 32));

    touches().dispatch(TouchPhase::Began, {100, 100});
    EXPECT_EQ(look().at(70, 100), kRed);
    EXPECT_EQ(look().at(100, 100), kGreen);
    touches().dispatch(TouchPhase::Moved, {300, 100});
    EXPECT_EQ(look().at(70, 100), kBlue);
    EXPECT_EQ(look().at(100, 100), kWhite);
    touches().dispatch(TouchPhase::Ended, {300, 100});

    touches().dispatch(TouchPhase::Began, {100, 100});
    // Disabling the button in mid-press must cancel that press, so lifting the finger on it
    // doesn't count as a tap. Nor do taps on a disabled button or a hidden stage.
    button->setEnabled(false);
    touches().dispatch(TouchPhase::Ended, {100, 100});
    tap({100, 100});
    button->setEnabled(true);
    stage().setVisible(false);
    tap({100, 100});
    stage().setVisible(true);
    EXPECT_EQ(taps, 0);

    tap({70, 100});
    EXPECT_EQ(taps, 1);
    button->removeListeners(&stage());
    tap({70, 100});
    EXPECT_EQ(taps, 1);
}

TEST_F(ControlsTest, ASliderFollowsTheFingerWithinItsRange) {
    auto* slider = add<ControlSlider>(block({200, 10}, kBlue), block({200, 10}, kGreen), block({20, 30}, kRed));
    slider->setPosition({200, 100});
    slider->setMinimum(10);
    slider->setMaximum(50);
    int changes = 0;
    slider->listen(ControlEvent::ValueChanged, counter(changes));

    // Starts 5 pixels left of the track, but on the thumb, which is 20 wide and centred on x =
    // 100. The track runs from 100 to 300, so 250 gives 10 + 0.75 * 40 = 40; the finger's height
    // no longer matters once it holds the thumb.
    drag({95, 110}, {250, 300});
    EXPECT_EQ(slider->value(), 40);
    EXPECT_GT(changes, 1);
    const Screen screen = look();
    EXPECT_EQ(screen.at(101, 100), kGreen);
    EXPECT_EQ(screen.at(238, 100), kGreen);
    EXPECT_EQ(screen.at(250, 100), kRed);
    EXPECT_EQ(screen.at(262, 100), kBlue);

    drag({250, 100}, {900, 100});
    EXPECT_EQ(slider->value(), 50);
    // Puts the maximum below the minimum of 10: the value follows down to 0 and the thumb goes to
    // the start.
    slider->setMaximum(0);
    EXPECT_EQ(slider->value(), 0);
    EXPECT_EQ(look().at(100, 100), kRed);
}

TEST_F(ControlsTest, AMenuItemShowsItsPressedLookAndMayCloseItsMenu) {
    const Weak<Menu> menu = add<Menu>();
    int taps = 0;
    menu->addItem(block({80, 40}, kBlue), &block({80, 40}, kRed), counter(taps));
    // The menu is removed while it is still calling this listener, so it must last until the call
    // returns and be gone after the next frames.
    menu->addItem(block({80, 40}, kGreen), nullptr, {menu.get(), [&](Control*) { menu->removeFromParent(); }});
    menu->arrangeInColumn(20);
    menu->setPosition({200, 200});
    // Two items of 40 and a gap of 20 make 100, centred on y = 200: the first added is on top,
    // around 230, the second around 170.
    EXPECT_EQ(look().inkBox(), Rect(160, 150, 80, 100));

    touches().dispatch(TouchPhase::Began, {200, 230});
    EXPECT_EQ(look().at(200, 230), kRed);
    touches().dispatch(TouchPhase::Ended, {200, 230});
    EXPECT_EQ(look().at(200, 230), kBlue);
    tap({200, 170});
    frames();
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(menu);
}

/// Square cells whose red is 100 plus their index.
struct Squares : Object, TableViewSource {
    Size cellSize() const override { return {100, 100}; }
    int cellCount() const override { return count; }
    TableViewCell* cellAt(TableView& view, int index) override {
        TableViewCell* cell = view.spareCell();
        if (!cell) {
            cell = create<TableViewCell>();
            ++made;
        }
        // A spare cell still holds the square of its former index.
        cell->removeAllChildren();
        cell->addChild(create<ColorLayer>(Rgba{static_cast<uint8_t>(100 + index), 0, 0, 255}, cellSize()));
        return cell;
    }

    int count = 50, made = 0;
};

TEST_F(ControlsTest, ATableViewIsDraggedClippedAndReusesItsCells) {
    const auto squares = make<Squares>();
    auto* table = add<TableView>(Size(250, 100), TableView::Direction::Horizontal);
    table->setPosition({600, 100});
    table->setSource(squares.get());
    int notices = 0;
    table->setOnScroll({table, [&](TableView*) { ++notices; }});

    drag({700, 150}, {900, 150});
    EXPECT_EQ(notices, 0) << "it is at its start already";
    drag({800, 150}, {270, 190});
    // The finger went 530 to the left; its drift upwards is ignored. Cell 5 now spans 570 to 670
    // on screen, which puts the border to cell 6 between the two pixels read below.
    EXPECT_NEAR(table->contentOffset().x, -530, 0.01);
    EXPECT_GT(notices, 0);
    EXPECT_EQ(look().inkBox(), Rect(600, 100, 250, 100));
    EXPECT_EQ(look().at(669, 150).r, 105);
    EXPECT_EQ(look().at(671, 150).r, 106);

    // Far past the end, so the offset stops where the last cell, 49, meets the right edge.
    table->setContentOffset({-1e9, 0});
    EXPECT_EQ(look().at(849, 150).r, 149);
    // A width of 250 touches at most four cells of 100, so a fifth would mean that cells are not
    // reused.
    EXPECT_LE(squares->made, 4);

    squares->count = 1;
    // One cell is narrower than the view, so the old offset has to go and the cell lies at the
    // start.
    table->reload();
    EXPECT_EQ(look().inkBox(), Rect(600, 100, 100, 100));
}

TEST_F(ControlsTest, AVerticalTableViewRunsDownFromTheTopAndOutlivesItsSource) {
    auto squares = make<Squares>();
    auto* table = add<TableView>(Size(100, 250), TableView::Direction::Vertical);
    table->setSource(squares.get());
    drag({50, 50}, {50, 200});
    // The content has moved up by 150. A point 10 below the top edge is then 160 into the content,
    // in cell 1, and one 240 below it is 390 in, in cell 3.
    EXPECT_EQ(look().at(50, 240).r, 101);
    EXPECT_EQ(look().at(50, 10).r, 103);

    // The table doesn't keep its source alive. Without one, the second drag must neither crash nor
    // scroll, and the cells on show stay.
    squares = nullptr;
    drag({50, 50}, {50, 200});
    EXPECT_EQ(look().at(50, 240).r, 101);
}

TEST_F(ControlsTest, SwitchingTouchOffDuringAPressReleasesTheButton) {
    auto* button = add<ControlButton>(block({40, 20}, kWhite), panel(kBlue));
    button->setPosition({100, 100});
    touches().dispatch(TouchPhase::Began, {100, 100});
    // Without this check the last one would also pass for a button that had never been pressed.
    ASSERT_TRUE(button->isHighlighted());
    button->setTouchEnabled(false);
    touches().dispatch(TouchPhase::Ended, {100, 100});
    EXPECT_FALSE(button->isHighlighted());
}

}  // namespace
}  // namespace engine
