/*
 * Checks item icons, the toast banner, the scan animation and the moving gleams, whose results
 * appear only after pictures load or time passes. A small item table replaces the packed one, so
 * that names, counts and pictures are known. Tests set an icon's content, wait until no texture is
 * pending, and then compare its text and frames. Others break in on a load, a toast or an
 * animation halfway and check what remains.
 */
#include <gmock/gmock.h>

#include "Common/QylUtils.h"
#include "Common/Widgets/ActionNode.h"
#include "Common/Widgets/Alert.h"
#include "Common/Widgets/SIconItem.h"
#include "Common/Widgets/SIconNumber.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "tests/support/game/GalleryTest.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

constexpr int kThreeStarCard = 2, kSixthChest = 1505, kStack = 931;

class IconsTest : public GalleryTest {
protected:
    void SetUp() override {
        GalleryTest::SetUp();
        overridePack({{"xml/base/Props.xml", R"(<Props>
            <Group ID="1"><Item PropsId="0" SkillID="0" ImageFileName="Props39"/></Group>
            <Group ID="2">
              <Item PropsId="1505" ImageFileName="Props979"/><Item PropsId="931" ImageFileName="Props37" Num="10"/>
            </Group></Props>)"}});
    }

    void waitForPictures() {
        // Two frames run before the count is read, so that a load which begins only when a frame
        // runs is already counted.
        player.frames(2);
        player.waitFor([] { return textures().pendingCount() == 0; });
    }
    void show(ItemIcon* icon, int id, int kind, bool marked = false) {
        icon->setInfo(id, kind, marked);
        waitForPictures();
    }
    static SpriteFrame* frameAt(ItemIcon* icon, std::string_view path) { return icon->control<Sprite>(path)->frame(); }
    static SpriteFrame* named(std::string_view name) { return QylUtils::createIconSprite(name); }
};

TEST_F(IconsTest, TheGalleryShowsIconsAndAToast) {
    GalleryPage& page = loadGallery("Icons");
    for (int id = 0; id < 8; ++id) page.control<SIconItem>(concat("1/", id))->setInfo(id, ItemIcon::kResource, false);
    for (int slot = 0; slot < 6; ++slot) {
        // The remainder repeats the three ids over six slots, and only the chest is marked.
        const int id = std::array{kThreeStarCard, kSixthChest, kStack}[slot % 3];
        page.control<ItemIcon>(concat("2/", slot))->setInfo(id, ItemIcon::kItem, id == kSixthChest);
    }
    SIconNumber* cost = SIconNumber::createWithFrameName("resource_gold.png");
    cost->setNumber(12, "K");
    cost->setPosition({640, 132});
    page.addChild(cost);
    page.onTap("3", [] { Alert::getInstance()->show("The cargo has been moved to your warehouse."); });
    ActionNode* scan = page.control<ActionNode>("5");
    scan->startAction();
    waitForPictures();
    player.pass(1s);
    // Waits for a fixed moment of the sweep, so that the screenshot catches the scan in the same
    // state each time.
    player.waitFor([scan] { return dynamic_cast<Sprite&>(*scan->children()[6]).opacity() == 255; });
    player.screenshot("gallery/icons");
    EXPECT_TRUE(player.sees("12K"));

    player.tap("Collect");
    player.pass(1s);
    EXPECT_TRUE(player.sees("moved to your warehouse"));
    player.screenshot("gallery/toast");
}

TEST_F(IconsTest, AReusedIconShowsOnlyWhatItsObjectHas) {
    auto* icon = add<SIconItemMiddle>();
    show(icon, kThreeStarCard, ItemIcon::kItem);
    EXPECT_EQ(Sight().describe(), "\"3\"");
    EXPECT_EQ(frameAt(icon, "10"), named("cmnd_type_middle_frame_1.png"));

    show(icon, kSixthChest, ItemIcon::kItem, true);
    EXPECT_EQ(Sight().describe(), "\"Lv.6\"");
    EXPECT_EQ(frameAt(icon, "10"), named("item_back1_01.png"));
    EXPECT_TRUE(icon->control("2")->isVisible());

    // The middle size lacks the last resource, and no table has the others.
    for (const auto& [id, kind] : {std::pair{7, 2}, {99999, 0}, {99999, 1}, {-1, 0}}) {
        // The icon is filled with a known text and picture before each bad pair, so an empty
        // result proves that the old content was cleared.
        show(icon, kStack, ItemIcon::kItem);
        EXPECT_EQ(Sight().describe(), "\"10\"");
        EXPECT_EQ(frameAt(icon, "1"), named("Props37.png"));
        show(icon, id, kind);
        EXPECT_EQ(Sight().describe(), "no text");
        EXPECT_EQ(frameAt(icon, "1"), nullptr) << id;
    }
}

TEST_F(IconsTest, ALoadThatIsOvertakenOrOutlivedDoesNoHarm) {
    const Weak<SIconItem> icon = add<SIconItem>();
    player.frames();
    // Drawing a frame lets the first load begin before the second request overtakes it. Whichever
    // picture arrives last, the icon must show the one asked for last.
    icon->setInfo(7, ItemIcon::kResource, false);
    director().draw();
    show(icon, 3, 5);
    EXPECT_EQ(frameAt(icon, "1"), named("resource_mallpoint_big.png"));
    EXPECT_EQ(icon->control("1")->scale(), 0.5f);

    icon->setInfo(6, ItemIcon::kResource, false);
    director().draw();
    icon->removeFromParent();
    waitForPictures();
    // The pending load must neither keep the removed icon alive nor write to it when the picture
    // arrives.
    EXPECT_FALSE(icon);
}

TEST_F(IconsTest, AToastStaysFourSecondsFromItsLastText) {
    Alert::getInstance()->show("First");
    player.pass(1s);
    EXPECT_TRUE(player.sees("First"));
    const Weak<Alert> banner = Alert::getInstance();
    banner->show("Second");
    // The old text is gone at once, while the new one is not yet visible.
    EXPECT_EQ(Sight().describe(), "no text");
    // By now 4.7 seconds have passed since the first text but only 3.7 since the second. The toast
    // still stands, so the second text restarted the clock, and half a second later it is gone.
    player.pass(3.7s);
    EXPECT_EQ(Sight().describe(), "\"Second\"");
    player.pass(0.5s);
    EXPECT_FALSE(banner);

    // The earlier banner no longer exists, so asking for the instance has to make a new one that
    // works.
    Alert::getInstance()->show("Third");
    player.waitFor("Third");
}

TEST_F(IconsTest, TheScanSweepsOnceStarted) {
    ActionNode* scan = ActionFact::createAction(ActionFact::kIconScan);
    stage().addChild(scan);
    const auto opacities = [&] {
        std::vector<int> lines;
        for (const auto& line : scan->children()) lines.push_back(dynamic_cast<Sprite&>(*line).opacity());
        return lines;
    };
    const std::vector<int> dim(13, 50);
    player.pass(1s);
    EXPECT_EQ(opacities(), dim);

    scan->startAction();
    player.waitFor([&] { return opacities()[12] == 175; });
    // Neighbouring lines differ by 80 in the sweep's tail, 175 and then 95, while the others rest
    // at 50.
    EXPECT_THAT(opacities(), testing::ElementsAre(50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 95, 175));
    player.waitFor([&] { return opacities() == dim; });
    // The sweep goes on after a moment when all lines are dim, rather than ending there.
    player.waitFor([&] { return opacities()[0] == 255; });
    // A kind that the factory does not know gives null.
    EXPECT_EQ(ActionFact::createAction(2), nullptr);
}

TEST_F(IconsTest, TheGleamsGoOnInTheLightThatEnteredLast) {
    const Node* gleams = ActionDialogLight::getActionNode();
    const auto place = [&] { return gleams->children()[0]->position(); };
    auto* first = add<ActionDialogLight>();
    auto* second = add<ActionDialogLight>();
    first->removeFromParent();
    // There is one set of gleams for all lights, and it moves into whichever entered last.
    EXPECT_EQ(gleams->parent(), second);
    player.waitFor([&] { return place().x > 400 && place().x < 500; });

    second->removeFromParent();
    const Point paused = place();
    player.pass(1s);
    EXPECT_EQ(place(), paused);
    add<ActionDialogLight>();
    player.frames(2);
    // Movement resumes from the paused place at about 13 points a frame, instead of starting over.
    EXPECT_NEAR(place().x, paused.x + 26, 2);
}

}  // namespace
