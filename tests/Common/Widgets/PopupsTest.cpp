/*
 * Drives pop-up widgets through a simulated player and checks what they report and draw. Each test
 * takes its widget from the "Inputs" gallery page or builds it from a layout string, attaches
 * callbacks that count or collect what they hear, then taps, drags or types. Callbacks capture
 * test locals by reference, and expected values depend on the taps made before them, so the steps
 * within a test can't be reordered. Positions have y growing upward, and pass() gives openings and
 * scrolling time to finish before the next tap.
 */
#include "Common/Widgets/ComboBox.h"
#include "Common/Widgets/MultilineTextField.h"
#include "Common/Widgets/PopupLayer.h"
#include "Common/Widgets/SButton.h"
#include "Common/Widgets/SSPopMenu.h"
#include "Common/Widgets/SScale9Button.h"
#include "Common/Widgets/SScale9ButtonList.h"
#include "Common/Widgets/TouchPriority.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/text/Label.h"
#include "tests/support/game/GalleryTest.h"
#include "tests/support/game/LayoutTest.h"

using namespace engine;

namespace {

using PopupsTest = GalleryTest;

// Uses two counters, one for a button behind the layer and one for the layer's outside callback,
// to tell a swallowed tap from one that passes through.
TEST_F(PopupsTest, AModalLayerBlocksWhatIsBehindItOrReportsATouchOutside) {
    int behind = 0, outside = 0;
    Point inside;
    GalleryPage& page = loadGallery("Inputs");
    page.onTap("7", [&] { ++behind; });
    auto* layer = dynamic_cast<PopupLayer*>(buildLayout(R"(<PopupLayer SizeX="100" SizeY="100"/>)"));
    ASSERT_TRUE(layer);
    stage().addChild(layer);
    layer->setPosition({10, 20});
    layer->setTouchOutFunc({layer, [&] { ++outside; }});
    layer->addTapFunc({layer, [&](Node*, const TapData& data) { inside = data.point; }});
    // In full mode, which the layer starts in, a tap beyond its edges is swallowed without a
    // report, so both counters must still be 0.
    player.tap("Command");
    EXPECT_EQ(behind + outside, 0);
    // Without full mode the same tap does two things: it reaches the button behind and also fires
    // the outside callback.
    layer->setTouchFullMode(false);
    player.tap("Command");
    // The layer's corner is at (10, 20), so this tap arrives in the layer's own space as (50 - 10,
    // 50 - 20) = (40, 30). It lies inside, so the outside counter stays at 1.
    player.tapAt({50, 50});
    EXPECT_EQ(behind, 1);
    EXPECT_EQ(outside, 1);
    EXPECT_EQ(inside, Point(40, 30));
}

// Callbacks are told apart by member function alone, both when adding and when removing. Two
// targets of one type with two methods each are enough to show this.
TEST_F(PopupsTest, AModalLayerKeepsOneCallbackForEachSelectorAndForgetsTheDead) {
    struct Ear : Object {
        void hear(Node*, const TapData&) { ++heard; }
        void note(Node*, const TapData&) { ++noted; }
        int heard = 0, noted = 0;
    };
    auto* layer = dynamic_cast<PopupLayer*>(buildLayout(R"(<PopupLayer SizeX="100" SizeY="100"/>)"));
    ASSERT_TRUE(layer);
    stage().addChild(layer);
    const Ref<Ear> first = make<Ear>();
    Ref<Ear> second = make<Ear>();
    EXPECT_TRUE(layer->addTapFunc({first.get(), &Ear::hear}));
    EXPECT_FALSE(layer->addTapFunc({second.get(), &Ear::hear})) << "one selector, whatever its target";
    EXPECT_TRUE(layer->addTapFunc({second.get(), &Ear::note}));
    player.tapAt({50, 50});
    EXPECT_EQ(std::pair(first->heard, second->noted), std::pair(1, 1));

    // The target passed here is second, yet the entry that goes is first's, because only the
    // selector is compared. The next removal therefore finds nothing, and the next tap raises
    // noted alone.
    EXPECT_TRUE(layer->removeTabFunc({second.get(), &Ear::hear})) << "the first with that selector goes";
    EXPECT_FALSE(layer->removeTabFunc({first.get(), &Ear::hear}));
    player.tapAt({50, 50});
    EXPECT_EQ(std::pair(first->heard, second->noted), std::pair(1, 2));

    // Drops the test's only reference to the target of note. The layer must not keep that target
    // alive, or the selector would still be taken and the next add refused.
    second = nullptr;
    EXPECT_TRUE(layer->addTapFunc({first.get(), &Ear::note})) << "a callback whose target has gone makes room";
    player.tapAt({50, 50});
    EXPECT_EQ(first->noted, 1);
}

TEST_F(PopupsTest, AComboBoxReportsChangesOnlyAndReachesItsLastEntry) {
    auto* box = loadGallery("Inputs").control<ComboBox>("6");
    int changes = 0;
    // A report from a wrong sender adds 100 instead of 1, so one number checks both how often the
    // callback ran and who sent it.
    box->setSeclectChangFunc({box, [&](Node* sender, const TapData&) { changes += sender == box ? 1 : 100; }});
    // No entry has tag 99, so the selection stays at kNone, and no change is counted even though
    // the second argument is true.
    box->setSelectItemByTag(99, true);
    EXPECT_EQ(box->currentItemTag(), ComboBox::kNone);
    const Point frame = box->getRect().center();
    // Both rounds pick the same entry. The second pick closes the pop-up like the first but
    // changes nothing, so the count ends at 1.
    for (int round = 0; round < 2; ++round) {
        player.tapAt(frame);
        player.tapAt(frame + Point(0, 110));
        EXPECT_EQ(box->currentItemTag(), 2);
        EXPECT_FALSE(box->isPopupVisible());
    }
    EXPECT_EQ(changes, 1);
    player.tapAt(frame);
    // Drags the open list upward by 350 points to bring its last entries into view, then waits for
    // it to settle so that the tap on "Sector 6" meets a list at rest.
    player.drag(frame + Point(0, 50), frame + Point(0, 400), 20, Player::Lift::AtRest);
    pass(2);
    player.tap("Sector 6");
    EXPECT_EQ(box->currentItemTag(), 6);
    player.tapAt(frame);
    // A tap far from the box closes the pop-up without picking anything.
    player.tapAt({900, 60});
    EXPECT_FALSE(box->isPopupVisible());
}

TEST_F(PopupsTest, AComboBoxTakesItsTextColourFromItsLayoutAndTurnsOnlyItsArrowForAnotherSide) {
    auto* box = dynamic_cast<ComboBox*>(buildLayout(R"(
        <ComboBox SizeX="204" SizeY="221" TextFieldFontColor="#FF8000"><Item ID="4" Text="Frigates"/></ComboBox>)"));
    ASSERT_TRUE(box);
    stage().addChild(box);
    // Puts "Frigates" into the frame, which gives the search below a visible label to find.
    box->setSelectItemByIndex(0);
    std::vector<Label*> shown;
    std::ranges::copy_if(visibleNodesOf<Label>(), std::back_inserter(shown),
                         [](const Label* label) { return label->text() == "Frigates"; });
    ASSERT_EQ(shown.size(), 1u) << "in the frame; the pop-up is closed";
    EXPECT_EQ(shown[0]->color(), (Color{255, 128, 0}));
    box->setTextFieldFontColor(kRed);
    EXPECT_EQ(shown[0]->color(), kRed);

    // The arrow points the way that the pop-up would go: flipped while a pop-up above is open.
    const Node& popup = *box->children().front();
    // Copied before the side is changed, so that the later comparison can show that the existing
    // pop-up did not move.
    const Point above = popup.position();
    // Sets the state first and reads the flip afterwards. The order in which the two arguments of
    // std::pair are evaluated is unspecified, and this makes either order give the same pair.
    const auto arrow = [&](bool open) {
        open ? box->showPopup() : box->hidePopup();
        return box->getArrownButton()->isFlippedY();
    };
    EXPECT_EQ(std::pair(arrow(false), arrow(true)), std::pair(false, true));
    box->setShowPopupOnTop(false);
    EXPECT_EQ(std::pair(arrow(false), arrow(true)), std::pair(true, false));
    EXPECT_EQ(popup.position(), above) << "the pop-up stays where it was made";
    EXPECT_TRUE(player.sees("Frigates"));
}

TEST_F(PopupsTest, AComboBoxPopupIsWiderThanItsFrameWithItsListCentredOnTheFrame) {
    // In the box's space, for a box of 204 by 221: the frame takes (0, 0) to (204, 49), the pop-up the other 172.
    struct Case {
        bool onTop;
        Rect popup, list;
    };
    // Upward, the pop-up spans y 49 to 221, directly above the frame; downward, -172 to 0,
    // directly below it. The list runs from x 13 to 191 in both cases, so its centre is 102, half
    // of the frame's 204, although the pop-up itself is 214 wide and off centre. It keeps 12
    // points from the pop-up's top and bottom.
    for (const auto& [onTop, popup, list] : {Case{true, {-10, 49, 214, 172}, {13, 61, 178, 148}},
                                             Case{false, {-2, -172, 214, 172}, {13, -160, 178, 148}}}) {
        SCOPED_TRACE(onTop ? "upward" : "downward");
        auto* box = dynamic_cast<ComboBox*>(
            buildLayout(std::string(R"(<ComboBox ShowPopupOnTop=")") + (onTop ? "true" : "false") +
                        R"(" SizeX="204" SizeY="221"><Item ID="1" Text="Frigates"/></ComboBox>)"));
        ASSERT_TRUE(box);
        stage().addChild(box);
        box->setPosition({300, 250});
        box->showPopup();
        EXPECT_EQ(box->children().front()->boundingBox(), popup);
        const auto lists = visibleNodesOf<SScale9RadioButtonList>();
        ASSERT_EQ(lists.size(), 1u);
        const SScale9RadioButtonList* shown = lists.front();
        // The list's origin is its top left corner, so the rectangle's lower edge is found by
        // subtracting the height.
        const Point topLeft = box->toLocal(shown->toWorld({}));
        EXPECT_EQ(Rect(topLeft.x, topLeft.y - shown->getDimension().height, shown->getDimension().width,
                       shown->getDimension().height),
                  list);
        player.tap("Frigates");
        EXPECT_EQ(box->currentItemTag(), 1) << "the entry is where it is drawn";
        // Takes the box away before the next round, which expects to find exactly one visible
        // list.
        box->removeFromParent();
    }
}

// Collects results in one vector with a distinct value for each route: the tag from an item's
// callback, the negated tag from the menu's callback, and 0 from the button behind.
TEST_F(PopupsTest, AMenuReportsToItsItemsUnlessItHasACallbackOfItsOwn) {
    GalleryPage& page = loadGallery("Inputs");
    auto* menu = page.control<SSPopMenu>("8");
    std::vector<int> heard;
    // Opens the menu, waits for it to be ready, taps by text and requires that the tap has closed
    // it, whether it hit an item or something outside.
    const auto pick = [&](std::string_view item) {
        menu->show();
        pass(0.2f);
        player.tap(item);
        EXPECT_FALSE(menu->isVisible());
    };
    menu->addMenuItem(2, {}, {menu, [&](Node*, const TapData& data) { heard.push_back(*data.number); }});
    pick("Recall");
    // Remembers the first item's place, since removing that item must move the next one up into
    // it.
    const Point top = menu->getItemByTag(1)->position();
    menu->removeItem(1);
    EXPECT_EQ(menu->getItemByTag(2)->position(), top);
    // The menu's own callback replaces the item's: had both run, the result would hold a further 2
    // beside the -2.
    menu->setMenuCallBack({menu, [&](Node* item, const TapData&) { heard.push_back(-item->tag()); }});
    pick("Recall");
    // "Command" is on the page behind the menu. The tap closes the menu and still reaches the
    // button, which records 0.
    page.onTap("7", [&] { heard.push_back(0); });
    pick("Command");
    EXPECT_EQ(heard, (std::vector{2, -2, 0}));
}

TEST_F(PopupsTest, AMenuFromALayoutOpensAtAPointScrollsAndRenamesItsItems) {
    auto* menu = dynamic_cast<SSPopMenu*>(buildLayout(R"(
        <SSPopMenu SizeX="226" SizeY="120" ScrollEnabled="true" Text="Orders" FontColor="#FF8000">
          <MenuItem ID="1" Text="Resupply"/><MenuItem ID="2" Text="Recall"/><MenuItem ID="3" Text="Escort"/>
          <MenuItem ID="4" Text="Patrol"/><MenuItem ID="5" Text="Disband"/>
        </SSPopMenu>)"));
    ASSERT_TRUE(menu);
    stage().addChild(menu);
    std::vector<int> heard;
    menu->setMenuCallBack({menu, [&](Node* item, const TapData&) { heard.push_back(item->tag()); }});
    // The layout's 120 points of height go to the list, and the title adds 32 to make 152.
    EXPECT_EQ(menu->getDimemsion(), Size(226, 152)) << "the title's line comes on top";
    EXPECT_EQ(menu->touchPriority(), kMenuPriority);

    menu->show({300, 200});
    pass(0.2f);
    EXPECT_EQ(menu->position(), Point(300, 200));
    // Finds the title by its place in the tree, so a change in the order in which the menu builds
    // its children breaks this lookup.
    const auto* title = dynamic_cast<const Label*>(menu->children()[0]->children()[1].get());
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text(), "Orders");
    EXPECT_EQ(title->color(), (Color{255, 128, 0}));

    menu->changeText(2, "Recall all");
    // A tag that is not in the menu is ignored.
    menu->changeText(99, "Nothing");
    EXPECT_TRUE(player.sees("Recall all"));
    EXPECT_FALSE(player.sees("Disband")) << "below the list's end";
    menu->setMenuItemEnabled(3, false);
    menu->getItemByTag(4)->setVisible(false);
    EXPECT_EQ(std::tuple(menu->isMenuItemEnabled(3), menu->isMenuItemEnabled(4), menu->isMenuItemEnabled(99)),
              std::tuple(true, false, false))
        << "greyed is still there; hidden or missing is not";

    // A press that the system takes back reports nothing, and the menu stays open.
    const Point recall = Player::middleOf(menu->getItemByTag(2));
    player.press(recall);
    touches().cancelAll();
    player.frames();
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(menu->isVisible());

    // Starts at the middle of the 226 by 120 list and moves up 200 points, which scrolls the last
    // item into view. The final check also proves that the drag picked nothing, as only 5 was
    // heard.
    const Point middle = menu->toWorld({113, 60});
    player.drag(middle, middle + Point(0, 200), 20, Player::Lift::AtRest);
    pass(1);
    player.tap("Disband");
    EXPECT_EQ(heard, std::vector{5});
}

// Fills every text field on the page by its hint and opens its pop-ups, for one screenshot before
// and one after.
TEST_F(PopupsTest, Gallery) {
    GalleryPage& page = loadGallery("Inputs");
    page.control<CursorTextField>("2")->setPasswordMode(true);
    page.control<ComboBox>("5")->setSelectItemByTag(2);
    page.control<ComboBox>("6")->setSelectItemByIndex(0);
    player.screenshot("gallery/inputs-empty");
    // Fields are found by the hint they show, so each must still be empty when its turn comes. The
    // texts mix Latin and Chinese, and the last one has line breaks.
    for (const auto& [hint, text] :
         {std::pair{"Your name", "Vega 星河"},
          {"Your password", "secret"},
          {"What it is about", "The fleet gathers at the outer belt at dawn"},
          {"Write a message",
           "Admiral,\nthree cruisers were seen near the outer belt. Send what you can spare.\n舰队已经出发。"}}) {
        player.tap(hint);
        player.type(text);
    }
    EXPECT_EQ(page.control<CursorTextField>("1")->getString(), "Vega 星河");
    page.control<ComboBox>("5")->showPopup();
    page.control<ComboBox>("6")->showPopup();
    page.control<SSPopMenu>("8")->setMenuItemEnabled(3, false);
    page.control<SSPopMenu>("8")->show();
    pass(0.5f);
    player.screenshot("gallery/inputs");
}

}  // namespace
