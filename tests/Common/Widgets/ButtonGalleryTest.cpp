/*
 * Puts buttons in their various looks on one gallery page, taps them and compares the record of
 * taps, the chosen tabs and the tip texts. Switch buttons and a button with a superscript are
 * built in code and added to the page's control 3, next to those from the layout. The screenshot
 * is taken while one button is held down.
 */
#include "Common/QylUtils.h"
#include "Common/Widgets/SSuperscriptButton.h"
#include "Common/Widgets/SSwitchButton.h"
#include "Common/Widgets/UIButton.h"
#include "tests/support/game/GalleryTest.h"

using namespace engine;

namespace {

using ButtonGallery = GalleryTest;

TEST_F(ButtonGallery, ShowsPressedCheckedAndGreyLooks) {
    GalleryPage& page = loadGallery("Buttons");
    const auto put = [&](Node* node, Point place) {
        node->setPosition(place);
        page.control("3")->addChild(node);
    };
    auto* speeds = SSwitchButton::createWithFrameNamePrefix("tab", 3, {"Slow", "Even", "Fast"});
    auto* ranges = SScale9SwitchButton::createWithFrameNamePrefix("list_row", 2, {"Planet", "Galaxy"}, {}, {160, 56});
    auto* vouchers = SSuperscriptButton::createWithFrameNameAndDownFrameName("item_frame.png", "item_frame_amber.png");
    Sprite* icon = QylUtils::createSprite("resource_vouchers_big2.png");
    icon->setPosition({46, 42});
    vouchers->addChild(icon);
    vouchers->setSuperscript("3");
    put(speeds, {68, 68});
    put(ranges, {440, 68});
    put(vouchers, {784, 68});
    page.control<UIButton>("2/1")->setTip(12);
    page.control<UIButton>("2/2")->setTip(5);
    // A tip of 0 takes the 5 away again, which the last check on the page's texts confirms.
    page.control<UIButton>("2/2")->setTip(0);
    page.control<UIButton>("2/3")->setTip(1);

    std::string taps;
    for (const char* path : {"1/1", "1/3", "2/2", "21", "22"}) {
        // path is captured by value because it changes with each round, taps by reference because
        // the handlers share it.
        page.onTap(path, [&taps, path] { taps.append(path) += ' '; });
    }
    player.tap(page, "1/1");
    player.tap(page, "1/5");
    for (const char* text : {"Max", "Auto", "Helium", "Upgrade", "Cancel", "Fleet", "Fast", "Galaxy"}) player.tap(text);
    // The controls 1/1 and 21 have handlers as well but must stay silent, even though 1/1 was
    // tapped.
    EXPECT_EQ(taps, "1/3 2/2 22 ");
    EXPECT_TRUE(page.control<SButton>("1/5")->isChecked());
    EXPECT_EQ(speeds->getCurSelect(), 2);
    EXPECT_EQ(ranges->getCurSelect(), 1);
    EXPECT_TRUE(player.sees("12"));
    EXPECT_FALSE(player.sees("5"));

    // Pressed but not released, so that the picture shows the held look. cancelAll then ends the
    // touch.
    player.press(page.control("23")->toWorld({}));
    player.screenshot("gallery/buttons");
    touches().cancelAll();
}

}  // namespace
