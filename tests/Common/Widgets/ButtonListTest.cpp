/*
 * Tests scrolling lists of buttons: choosing one of several, linked pages, scrolling by touch,
 * removal, layout and cells that load late. RadioListTest runs the same tests on the sprite and
 * the nine-slice radio list and uses kOfSprites where the two differ. Its fixture lays out five
 * toggles and records the callbacks in taps. The later tests use plain button lists, with
 * positions worked out from sizes and margins, and cells that count their updates to show when
 * they load and refresh.
 */
#include "Common/Widgets/ListCell.h"
#include "Common/Widgets/SButtonList.h"
#include "Common/Widgets/SScale9ButtonList.h"
#include "Common/Widgets/TableViewCellBase.h"
#include "tests/support/game/GalleryTest.h"
#include "tests/support/game/LayoutTest.h"

namespace {

using namespace engine;

// Tells the two lists apart at compile time, both to pick an expected value and to leave out calls
// with if constexpr.
template <class List>
constexpr bool kOfSprites = std::derived_from<List, SButtonList>;

/// A list of 300 by 200 that hangs from (100, 400), with five toggles of 96 by 48 that are tagged from 0.
template <class List>
class RadioListTest : public GalleryTest {
protected:
    void SetUp() override {
        GalleryTest::SetUp();
        list = add<List>(300, 200);
        list->setPosition({100, 400});
        // Chosen before any button exists: the button with tag 1 becomes selected when it is
        // added, without a callback.
        list->setDefaultSelectedID(1);
        list->setCallback(
            {list, [this](Node* sender, const TapData&) { taps.push_back(sender ? sender->tag() : -1); }});
        for (int tag = 0; tag < 5; ++tag) {
            auto* toggle = List::RadioButton::createWithFrameNamePrefix("tab");
            toggle->setTag(tag);
            list->addRadioButton(toggle);
        }
    }
    // Rows are 58 apart, 48 of button and 10 of margin. The first centre is 10 + 24 = 34 below the
    // list's top at 400, and x is 100 plus half of 96.
    static Point middleOfRow(int row) { return {148, 366 - 58 * row}; }
    // One digit per button in list order, so "01000" means that only the second is on.
    std::string states() const {
        std::string all;
        for (const auto& button : list->buttons()) all += std::to_string(button->getToggleIndex());
        return all;
    }

    List* list = nullptr;
    std::vector<int> taps;
};

using RadioLists = testing::Types<SRadioButtonList, SScale9RadioButtonList>;
TYPED_TEST_SUITE(RadioListTest, RadioLists);

TYPED_TEST(RadioListTest, ATapSelectsOnceAndShowsTheLinkedPage) {
    // The pages are children of one node whose tag is the link group, and each child's tag matches
    // that of a button.
    auto* pages = this->template add<Node>();
    pages->setTag(40);
    for (int tag = 0; tag < 3; ++tag) pages->addChild(create<Node>(), 0, tag);
    pages->childByTag(2)->setVisible(false);
    this->list->setLinkGroupID(40);
    EXPECT_EQ(this->states(), "01000");

    this->tap(this->middleOfRow(2));
    this->tap(this->middleOfRow(2));
    // Row 4 is centred at y = 134, but the list ends at 200, so the tap must not reach the button.
    this->tap(this->middleOfRow(4));  // outside the mask
    EXPECT_EQ(this->states(), "00100");
    EXPECT_EQ(this->taps, std::vector{2});
    EXPECT_FALSE(pages->childByTag(1)->isVisible());
    EXPECT_TRUE(pages->childByTag(2)->isVisible());

    this->list->setSelectedID(0, true);
    // A selection made from code leaves the pages of a sprite list alone, whereas the nine-slice
    // list switches them.
    EXPECT_EQ(pages->childByTag(2)->isVisible(), kOfSprites<TypeParam>);
    // No button has this tag, so the selection is cleared and the callback runs without a sender.
    this->list->setSelectedID(-2, true);
    EXPECT_EQ(this->states(), "00000");
    EXPECT_EQ(this->taps, (std::vector{2, 0, -1}));
}

TYPED_TEST(RadioListTest, ALinkedParentShowsTheTappedButtonsPageAndARetapIsHeardOnlyWhenAsked) {
    Node* pages[3] = {};
    // The pages now stand beside the list instead of in a group. The button with tag 1, selected
    // at first, has no page, and leaving it has to work all the same.
    for (const int tag : {0, 2}) {
        pages[tag] = this->template add<Node>();
        pages[tag]->setTag(tag);
        pages[tag]->setVisible(false);
    }
    this->list->setLinkNode(true);
    // Makes the nine-slice list report a tap on the button that is already selected, hence the
    // second 0 in the last check.
    if constexpr (!kOfSprites<TypeParam>) this->list->setCallbackAways(true);
    EXPECT_EQ(this->list->getDefaultSelectedID(), 1);

    this->tap(this->middleOfRow(2));
    EXPECT_TRUE(pages[2]->isVisible());
    this->tap(this->middleOfRow(0));
    this->tap(this->middleOfRow(0));
    EXPECT_EQ(std::pair(pages[0]->isVisible(), pages[2]->isVisible()), std::pair(true, false));
    EXPECT_EQ(this->states(), "10000");
    EXPECT_EQ(this->taps, (kOfSprites<TypeParam> ? std::vector{2, 0} : std::vector{2, 0, 0}));
}

TYPED_TEST(RadioListTest, AHeldButtonLetsGoPastTwentyPointsOrOnACancel) {
    const Point start = this->middleOfRow(2);
    const auto& button = this->list->buttons()[2];
    this->player.press(start);
    // Twenty points still count as a tap. One more turns the touch into a scroll, which lets go of
    // the button.
    this->player.moveTo(start + Point(0, 20));
    EXPECT_TRUE(button->isPressed());
    EXPECT_EQ(this->list->getRealPoint(), 0);
    this->player.moveTo(start + Point(0, 21));
    EXPECT_FALSE(button->isPressed());
    this->player.moveTo(start + Point(0, 40));
    // The scroll is measured from where the finger went down, not from where the button let go:
    // 40, not 20.
    EXPECT_EQ(this->list->getRealPoint(), 40);
    this->player.release(start + Point(0, 40));

    // Brings row 2 back under the starting point, so that the second press hits the same button.
    this->list->scrollToBegin();
    this->player.press(start);
    touches().cancelAll();
    EXPECT_FALSE(button->isPressed());
    EXPECT_TRUE(this->taps.empty());
}

TYPED_TEST(RadioListTest, RemovedButtonsAreForgotten) {
    // The selected button is removed while a finger holds it. The release that follows must
    // neither reach it nor call back.
    this->player.press(this->middleOfRow(1));
    EXPECT_TRUE(this->list->removeButton(this->list->getSelectedButton()));
    this->player.release(this->middleOfRow(1));
    EXPECT_EQ(this->list->getSelectedID(), -1);
    EXPECT_TRUE(this->taps.empty());
    EXPECT_EQ(this->list->buttons()[1]->getIndex(), 1);
    // Four rows need 4 * 58 = 232 points, 32 more than the height of 200. The nine-slice list
    // still counts five rows, 290 points, and can scroll 90.
    EXPECT_EQ(this->list->getMaxPoint(), kOfSprites<TypeParam> ? 32 : 90) << "only a sprite list closes up";

    // Empties the list from inside its own callback, so the list must cope with losing the tapped
    // button while it handles the tap.
    this->list->setCallback({this->list, [this] { this->list->removeAllButton(); }});
    this->tap(this->middleOfRow(0));
    EXPECT_EQ(this->list->getSelectedButton(), nullptr);
    EXPECT_EQ(this->list->getRect(), Rect());
}

TYPED_TEST(RadioListTest, ButtonsAreTakenOutByPlaceAndMovedWithoutALayout) {
    auto& list = *this->list;
    if constexpr (kOfSprites<TypeParam>) {
        const float second = list.buttons()[1]->position().y;
        // Shifts the buttons as they stand, without a new layout.
        list.UpdateAllButtonPositionY(-30);
        EXPECT_EQ(list.buttons()[1]->position().y, second - 30);
        list.UpdateAllButtonShowItemPos();
        EXPECT_EQ(list.buttons()[1]->position().y, second) << "laying them out again puts them back";
    } else {
        const Point fourth = list.buttons()[3]->position();
        // Takes a position in the list, not a tag. The selection goes with the button, and the
        // tags of the others stay, so position 2 now holds tag 3.
        list.removeButtonByIndex(1);
        EXPECT_EQ(list.count(), 4);
        EXPECT_EQ(list.getSelectedID(), -1) << "the selected button went";
        EXPECT_EQ(list.GetButtonAtIndex(2)->tag(), 3);
        EXPECT_EQ(list.buttons()[2]->getIndex(), 2) << "those behind it move up one";
        EXPECT_EQ(list.buttons()[2]->position(), fourth) << "but stay where they are until the next layout";
        // Four buttons are left, so 4 is one past the last position. Neither this nor -1 may
        // remove anything.
        list.removeButtonByIndex(4);
        list.removeButtonByIndex(-1);
        EXPECT_EQ(list.count(), 4);

        list.setBtnPoint(list.buttons()[0].get(), {10, -20});
        EXPECT_EQ(list.buttons()[0]->position(), Point(10, -20));
        auto* stranger = SScale9ToggleButton::createWithFrameNamePrefix("tab");
        list.setBtnPoint(stranger, {10, -20});
        EXPECT_EQ(stranger->position(), Point()) << "only a button of the list is moved";
    }
}

using ButtonListTest = GalleryTest;

TEST_F(ButtonListTest, ARadioListFromALayoutSelectsAPlacedButtonLinksItsParentAndHearsEveryTap) {
    // The IDs double as tags: LinkNode shows the sibling whose tag equals that of the tapped
    // button and hides the one chosen before. The second button brings its own position, which the
    // list must keep.
    Node* root = buildLayout(R"(
        <Node>
          <Node ID="1" Visible="false"/>
          <Node ID="2" Visible="false"/>
          <SScale9RadioButtonList ID="3" SizeX="400" SizeY="200" PositionX="100" PositionY="400" SelectedID="2"
                                  LinkNode="true" CallbackAways="true">
            <SScale9ToggleButton ID="1" FrameName="tab" Text="First" SizeX="150" SizeY="48"/>
            <SScale9ToggleButton ID="2" FrameName="tab" Text="Second" SizeX="150" SizeY="48" PositionX="250"
                                 PositionY="-100"/>
          </SScale9RadioButtonList>
        </Node>)");
    ASSERT_TRUE(root);
    stage().addChild(root);
    auto* list = dynamic_cast<SScale9RadioButtonList*>(LayoutManager::GetChildByID("3", root));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->getSelectedID(), 2) << "a button given a place is still the default";
    EXPECT_EQ(list->GetButtonByTag(2)->position(), Point(250, -100));
    std::vector<int> heard;
    list->setCallback({list, [&](Node* sender, const TapData&) { heard.push_back(sender->tag()); }});
    player.tap("First");
    EXPECT_EQ(std::pair(root->childByTag(1)->isVisible(), root->childByTag(2)->isVisible()), std::pair(true, false));
    // The first button is already selected, so this tap is heard only because of CallbackAways.
    player.tap("First");
    player.tap("Second");
    EXPECT_EQ(std::pair(root->childByTag(1)->isVisible(), root->childByTag(2)->isVisible()), std::pair(false, true));
    EXPECT_EQ(heard, (std::vector{1, 1, 2}));
}

TEST_F(ButtonListTest, StacksButtonsOfAnySizeAMarginApart) {
    auto* list = add<SScale9ButtonList>(300, 200);
    // The side length is also the tag, so the buttons can be told apart below. With back false the
    // button goes to the front.
    const auto push = [&](int side, bool back) {
        auto* button = SScale9Button::create();
        button->setContentSize({side, side});
        button->setTag(side);
        list->addButton(button, back);
    };
    const auto places = [&] {
        std::vector<Point> all;
        for (const auto& button : list->buttons()) all.push_back(button->position());
        return all;
    };
    // A plain node is not a button and doesn't show up among the places.
    list->addNode(create<Node>());
    list->setIndependentFirstLineMargin(4);
    push(60, true);
    push(100, true);
    // The first line starts 4 below the top, so the centres are at 4 + 30 = 34 and 4 + 60 + 10 +
    // 50 = 124.
    EXPECT_EQ(places(), (std::vector<Point>{{30, -34}, {50, -124}}));
    push(20, false);
    list->setButtonShown(60, false);
    // The hidden button takes no room: 4 + 20 + 10 + 50 = 84.
    EXPECT_EQ(places()[2], Point(50, -84));
    list->updateAllButtonPos();
    // This layout starts with the usual margin of 10 and counts the hidden button too: 10 + 20 +
    // 10 + 60 + 10 + 50 = 160.
    EXPECT_EQ(places(), (std::vector<Point>{{10, -20}, {30, -70}, {50, -160}}));
    list->adjustButtonPositionToShow(list->GetButtonByTag(100));
    // The button reaches down to 160 + 50 = 210, 10 more than the list's height, so the list
    // scrolls by just that much.
    EXPECT_EQ(list->getRealPoint(), 10);
    list->setDirectory(SScrollView::kHorizontal);
    list->updateAllButtonPos();
    // The same distances, now along x, with each button half its size below the top.
    EXPECT_EQ(places(), (std::vector<Point>{{20, -10}, {70, -30}, {160, -50}}));
    EXPECT_EQ(list->GetButtonAtIndex(-1), nullptr);
    EXPECT_EQ(list->GetButtonAtIndex(4), nullptr);
}

TEST_F(ButtonListTest, CellsFindTheirPlaceInAGrid) {
    const auto place = [](auto cell, Size list, bool rows, int index) {
        cell->setContentSize({180, 100});
        cell->setListInfo(list, rows);
        cell->setIndex(index);
        cell->updatePos();
        return cell->position();
    };
    // Three cells of 180 fit into 600, and the 60 left over make four gaps of 15. Index 4 is the
    // second cell of the second row: x = 15 + 180 + 15 + 90 = 300, y = -(15 + 100 + 15 + 50) =
    // -180.
    EXPECT_EQ(place(make<SScale9ButtonItemBase>(), {600, 0}, true, 4), Point(300, -180));
    // A list narrower than a cell still gets one column, so index 1 begins the second row.
    EXPECT_EQ(place(make<SScale9ButtonItemBase>(), {150, 0}, true, 1), Point(90, -166));
    // With false, cells fill a column before the next one starts. Two fit into 230 with gaps of
    // 10, so index 3 is the lower cell of the second column.
    EXPECT_EQ(place(make<SScale9ButtonItemBase>(), {0, 230}, false, 3), Point(290, -170));
    EXPECT_EQ(place(make<SScale9ToggleButtonItemBase>(), {600, 0}, true, 3), Point(300, -180));
}

// Counts the refreshes of a cell instead of filling it. The inherited constructors let it be
// created with a layout name like its base.
template <class Base>
struct Counting : Base {
    using Base::Base;
    void updateData() override { ++updates; }
    int updates = 0;
};

TEST_F(ButtonListTest, CellsLoadAndRefreshOnlyInView) {
    // Supplies only Cell.xml, so the second cell finds no layout: the error is logged, and that
    // cell gets no update.
    overridePack({{"xml/UI/Dialog/Cell.xml", "<Node/>"}});
    auto* list = add<SScale9ButtonList>(300, 200);
    std::vector<Counting<SScale9ButtonItemBase>*> cells;
    for (int i = 0; i < 20; ++i) {
        cells.push_back(create<Counting<SScale9ButtonItemBase>>(i == 1 ? "Absent.xml" : "Cell.xml"));
        cells.back()->setContentSize({300, 60});
        list->addButton(cells.back());
    }
    auto* loose = add<Counting<TableViewCellBase>>("Cell.xml");
    frames(3);
    EXPECT_NE(log.takeErrors().find("Absent.xml"), std::string::npos);
    EXPECT_EQ(cells[1]->updates, 0);
    EXPECT_EQ(cells[2]->updates, 1);
    EXPECT_EQ(loose->updates, 1);
    // Cells are 60 high and 10 apart, so the fourth starts at 10 + 3 * 70 = 220, below the visible
    // 200.
    EXPECT_FALSE(cells[3]->getIsInit());

    list->scrollToEnd();
    // Marked while out of view, so the refresh has to wait until the cell is scrolled back.
    cells[2]->setDataDirty(true);
    frames();
    EXPECT_TRUE(cells[19]->GetContent()->isVisible());
    // The jump to the end passes over the cells in the middle without loading them.
    EXPECT_FALSE(cells[10]->getIsInit());
    EXPECT_EQ(cells[2]->updates, 1);
    list->scrollToBegin();
    frames(3);
    EXPECT_EQ(cells[2]->updates, 2);
    // The first cell came back into view as well, but its data was not marked, so it isn't
    // refreshed.
    EXPECT_EQ(cells[0]->updates, 1);
}

TEST_F(ButtonListTest, ACellMayTakeAnotherLayoutAndKeepItsDataWhenItEntersAgain) {
    overridePack(
        {{"xml/UI/Dialog/Cell.xml", "<Node/>"}, {"xml/UI/Dialog/Other.xml", R"(<Node><Node ID="7"/></Node>)"}});
    auto* list = add<SScale9ButtonList>(300, 200);
    std::vector<Counting<SScale9ButtonItemBase>*> cells;
    for (const bool marks : {true, false}) {
        cells.push_back(create<Counting<SScale9ButtonItemBase>>("Cell.xml"));
        cells.back()->setContentSize({300, 60});
        cells.back()->setOnEnterSetDirty(marks);
        // The layout is replaced before the first frame loads it, so the content must come from
        // Other.xml, recognised by its node 7.
        cells.back()->setXmlFileName("Other.xml");
        cells.back()->setContentZOrder(5);
        list->addButton(cells.back());
    }
    frames();
    for (const auto* cell : cells) {
        ASSERT_TRUE(cell->GetContent());
        EXPECT_TRUE(LayoutManager::GetChildByID("7", cell->GetContent()));
        EXPECT_EQ(cell->GetContent()->zOrder(), 5);
        EXPECT_EQ(cell->updates, 1);
    }
    // Holds the list while it has no parent; without it, removing the list could destroy it and
    // its cells.
    const Ref<Node> kept = list;
    list->removeFromParent();
    stage().addChild(list);
    frames();
    // Entering the stage again refreshes only the cell that marks its data on entry; the other
    // keeps its single update.
    EXPECT_EQ(std::pair(cells[0]->updates, cells[1]->updates), std::pair(2, 1));
}

}  // namespace
