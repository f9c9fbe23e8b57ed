#include "Common/Widgets/ComboBox.h"
#include "Common/Widgets/MultilineTextField.h"
#include "Common/Widgets/PopupLayer.h"
#include "Common/Widgets/SSPopMenu.h"
#include "Common/Widgets/SScale9Button.h"
#include "tests/support/game/GalleryTest.h"
#include "tests/support/game/LayoutTest.h"

using namespace engine;

namespace {

using PopupsTest = GalleryTest;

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
    player.tap("Command");
    EXPECT_EQ(behind + outside, 0);
    layer->setTouchFullMode(false);
    player.tap("Command");
    player.tapAt({50, 50});
    EXPECT_EQ(behind, 1);
    EXPECT_EQ(outside, 1);
    EXPECT_EQ(inside, Point(40, 30));
}

TEST_F(PopupsTest, AComboBoxReportsChangesOnlyAndReachesItsLastEntry) {
    auto* box = loadGallery("Inputs").control<ComboBox>("6");
    int changes = 0;
    box->setSeclectChangFunc({box, [&](Node* sender, const TapData&) { changes += sender == box ? 1 : 100; }});
    box->setSelectItemByTag(99, true);
    EXPECT_EQ(box->currentItemTag(), ComboBox::kNone);
    const Point frame = box->getRect().center();
    for (int round = 0; round < 2; ++round) {
        player.tapAt(frame);
        player.tapAt(frame + Point(0, 110));
        EXPECT_EQ(box->currentItemTag(), 2);
        EXPECT_FALSE(box->isPopupVisible());
    }
    EXPECT_EQ(changes, 1);
    player.tapAt(frame);
    player.drag(frame + Point(0, 50), frame + Point(0, 400), 20, Player::Lift::AtRest);
    pass(2);
    player.tap("Sector 6");
    EXPECT_EQ(box->currentItemTag(), 6);
    player.tapAt(frame);
    player.tapAt({900, 60});
    EXPECT_FALSE(box->isPopupVisible());
}

TEST_F(PopupsTest, AMenuReportsToItsItemsUnlessItHasACallbackOfItsOwn) {
    GalleryPage& page = loadGallery("Inputs");
    auto* menu = page.control<SSPopMenu>("8");
    std::vector<int> heard;
    const auto pick = [&](std::string_view item) {
        menu->show();
        pass(0.2f);
        player.tap(item);
        EXPECT_FALSE(menu->isVisible());
    };
    menu->addMenuItem(2, {}, {menu, [&](Node*, const TapData& data) { heard.push_back(*data.number); }});
    pick("Recall");
    const Point top = menu->getItemByTag(1)->position();
    menu->removeItem(1);
    EXPECT_EQ(menu->getItemByTag(2)->position(), top);
    menu->setMenuCallBack({menu, [&](Node* item, const TapData&) { heard.push_back(-item->tag()); }});
    pick("Recall");
    page.onTap("7", [&] { heard.push_back(0); });
    pick("Command");
    EXPECT_EQ(heard, (std::vector{2, -2, 0}));
}

TEST_F(PopupsTest, Gallery) {
    GalleryPage& page = loadGallery("Inputs");
    page.control<CursorTextField>("2")->setPasswordMode(true);
    page.control<ComboBox>("5")->setSelectItemByTag(2);
    page.control<ComboBox>("6")->setSelectItemByIndex(0);
    player.screenshot("gallery/inputs-empty");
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
