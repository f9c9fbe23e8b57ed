/*
 * Builds small XML layouts and checks what lists, scroll bars, menus, popups and pagers make of
 * them, then plays through a gallery page with taps, drags and waits. Layout tests load the text
 * first, look nodes up by ID path and compare sizes, priorities or positions. Errors reported on
 * the way gather in a log, which a test that provokes one takes out to check.
 */
#include "Common/Widgets/ListCell.h"
#include "Common/Widgets/SButtonList.h"
#include "Common/Widgets/SPageScroller.h"
#include "Common/Widgets/SSPopMenu.h"
#include "Common/Widgets/SScale9ButtonList.h"
#include "Common/Widgets/ScrollBar.h"
#include "engine/scene/Layer.h"
#include "engine/text/Label.h"
#include "tests/support/game/GalleryTest.h"
#include "tests/support/game/LayoutTest.h"

namespace {

using namespace engine;
using namespace std::chrono_literals;

class RankingRow : public SScale9ButtonItemBase {
public:
    RankingRow() : SScale9ButtonItemBase("ListsRow.xml") { setContentSize({412, 60}); }

    // Both numbers derive from the index alone: row 0 shows 1 and 9800, row 199 shows 200 and
    // 2437, so the second stays positive for all 200 rows added below.
    void updateData() override {
        UpdateLabelFormat(formatLabel("1"), getIndex() + 1);
        UpdateLabelFormat(formatLabel("2"), 9800 - 37 * getIndex());
    }
};

using ListElementsTest = LayoutTest;
using ListsGallery = GalleryTest;

TEST_F(ListElementsTest, ListsTakeTheirSizeAndOnlyTheirOwnKindOfButton) {
    show(R"(<Node>
      <ScrollBar ID="3" LinkID="1" FrameName="scrollbar1_thumb.png" SizeX="12" SizeY="100"/>
      <SButtonList ID="1" SizeX="100" SizeY="100" RelSize="{0.5,0}" CustomRect="{{0,0},{10,400}}"/>
      <SRadioButtonList ID="2" SizeX="100" SizeY="100"><Button FrameName="radio_01.png"/></SRadioButtonList>
    </Node>)");
    // The bar names a list that stands after it in the layout. That is reported, yet the bar is
    // still built and holds 100.
    EXPECT_NE(log.takeErrors().find("LinkID"), std::string::npos);
    EXPECT_EQ(at<ScrollBar>("3")->getValue(), 100);
    // The fixed size and the relative part add up: 100 + 0.5 * 960 = 580.
    EXPECT_EQ(at<SButtonList>("1")->getWidth(), 580);
    // The custom rect makes the content 400 high; with 100 in view, 300 is left to scroll.
    EXPECT_EQ(at<SButtonList>("1")->getMaxPoint(), 300);
    EXPECT_EQ(at<SButtonList>("2")->count(), 0);
    EXPECT_EQ(at<SButtonList>("2")->getAllButtonNode().size(), 1u);
}

TEST_F(ListElementsTest, APopupOrAMenuSetsThePriorityOfItsOwnSubtreeOnly) {
    std::vector<NodeInfo> records;
    const Node* root = LayoutManager::shareLayoutManager().LoadFromText(R"(
        <Node>
          <PopupLayer><Layer/></PopupLayer>
          <PopupLayer Topmost="false" AddPriority="-3"><Layer/></PopupLayer>
          <SSPopMenu ID="3" SizeX="200" SizeY="100">
            <MenuItem ID="4" Text="Recall"/><MenuItem ID="5"/><Layer/>
          </SSPopMenu>
          <Layer/>
        </Node>)",
                                                                        "test.xml", -75, &records);
    EXPECT_THAT(log.takeErrors(), testing::HasSubstr(R"(needs "Text")"));
    std::vector<int> priorities;
    priorities.reserve(records.size());
    for (const NodeInfo& record : records) priorities.push_back(record.priority);
    // In document order: the root takes the -75 passed in, the topmost popup -127 and its layer
    // one less. The other popup gets -75 - 1 - 3 = -79. The menu has -200, its layer -201, and the
    // menu items have no record. The last layer is back at -76, so nothing leaks out of a subtree.
    EXPECT_EQ(priorities, (std::vector{-75, -127, -128, -79, -80, -200, -201, -76}));
    for (const int layer : {2, 4, 6, 7}) {
        EXPECT_EQ(static_cast<Layer*>(records[layer].node)->touchPriority(), records[layer].priority);
    }
    // Only "Recall" counts; the item without a text was reported and left out.
    EXPECT_EQ(static_cast<SSPopMenu*>(LayoutManager::GetChildByID("3", root))->count(), 1);
}

TEST_F(ListElementsTest, ARadioListWithALinkNodeShowsThePageOfItsSelection) {
    show(R"(<Node>
      <Node ID="9" PositionX="100" PositionY="300">
        <SRadioButtonList ID="5" SizeX="400" SizeY="56" Type="Horizontal" SelectedID="2" LinkNode="true">
          <ToggleButton ID="1" FrameName="radio"/><ToggleButton ID="2" FrameName="radio"/><ToggleButton ID="3" FrameName="radio"/>
        </SRadioButtonList>
        <Node ID="1" Visible="false"/><Node ID="2"/><Node ID="3" Visible="false"/>
      </Node>
    </Node>)");
    auto* list = at<SRadioButtonList>("9/5");
    EXPECT_EQ(list->getSelectedID(), 2);
    // ID 2 is selected at the start, so tapping 3 and then 1 changes the selection both times.
    for (const int choice : {3, 1}) {
        tap(list->GetButtonByTag(choice)->worldBox().center());
        EXPECT_EQ(list->getSelectedID(), choice);
        for (const int page : {1, 2, 3}) EXPECT_EQ(at(concat("9/", page))->isVisible(), page == choice) << page;
    }
}

TEST_F(ListElementsTest, AScrollBarFollowsARichText) {
    show(R"(<Node>
      <RichTextLabel ID="1" SizeX="200" SizeY="60" PositionY="100" Text="a\nb\nc\nd\ne\nf"/>
      <ScrollBar ID="2" LinkID="1" FrameName="scrollbar1_thumb.png" SizeX="12" SizeY="60"/>
    </Node>)");
    // Six lines of 22 and five gaps of 5 make 157, less the 60 in view: 97.
    EXPECT_EQ(at<ScrollBar>("2")->getMaximum(), 6 * 22 + 5 * 5 - 60);
    EXPECT_EQ(at<ScrollBar>("2")->getValue(), 0);
    drag({100, 110}, {100, 150});
    EXPECT_GE(at<ScrollBar>("2")->getValue(), 40);
}

TEST_F(ListElementsTest, DraggingPagesDoesNotShowThemOverAndOver) {
    struct Page : Node {
        void setVisible(bool visible) override {
            Node::setVisible(visible);
            // Adds one for a show and nothing for a hide.
            shows += visible;
        }
        int shows = 0;
    };
    auto* scroller = show<SPageScroller>(R"(<SPageScroller><Node/></SPageScroller>)");
    auto* page = create<Page>();
    scroller->addChild(page);
    drag({500, 300}, {300, 300});
    EXPECT_EQ(scroller->getCurPageID(), 1);
    EXPECT_EQ(page->shows, 0);
}

TEST_F(ListsGallery, FlingsSwitchesAndTurnsPages) {
    addGalleryLayout("ListsRow");
    GalleryPage& page = loadGallery("Lists");
    auto* ranking = page.control<SScale9ButtonList>("2/1");
    std::vector<int> tapped;
    ranking->setCallback({&page, [&](Node* row, const TapData&) { tapped.push_back(row->tag()); }});
    for (int i = 0; i < 200; ++i) {
        auto* row = create<RankingRow>();
        row->setIndex(i);
        row->setTag(i);
        ranking->addButton(row);
    }
    // The row with index 2 shows index + 1, and its tag is 2, which is the value expected in
    // tapped below.
    player.tap("Commander 3");
    player.screenshot("gallery/lists");

    player.drag({250, 100}, {250, 500});
    player.pass(10s);
    // The finger travels only 400 points, so passing 1000 takes the momentum left after the
    // release.
    EXPECT_GT(ranking->getRealPoint(), 1000);
    // Still just the one tap: the long drag over the rows must not count as another.
    EXPECT_EQ(tapped, std::vector{2});
    EXPECT_FALSE(ranking->GetButtonByTag<RankingRow>(100)->getIsInit());
    player.drag({880, 470}, {600, 470});
    player.pass(10s);
    EXPECT_EQ(page.control<SScrollView>("3")->getRealPoint(), -120);
    auto* speeds = page.control<SRadioButtonList>("4");
    player.tap(speeds->GetButtonByTag(3));
    EXPECT_EQ(speeds->getSelectedID(), 3);
    player.drag({850, 150}, {600, 150});
    player.waitFor("Helium-3");

    player.tap("Sectors");
    // Lifting at rest leaves no fling, so the bar shows exactly the finger's travel, 250 - 100 =
    // 150.
    player.drag({250, 100}, {250, 250}, 10, Player::Lift::AtRest);
    EXPECT_EQ(page.control<ScrollBar>("2/2/2")->getValue(), 150);
    EXPECT_FALSE(player.sees("Commander"));
    player.screenshot("gallery/lists-scrolled");
}

}  // namespace
