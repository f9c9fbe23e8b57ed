/*
 * Fills a panel of nine slots with a fleet's formation and checks what each slot shows, where it
 * lies and when it can be touched. Data goes in through setApronData by slot tag, and comes back
 * through getApronData or from the slot's own picture and label. The panel's edit type decides for
 * its slots whether they take touches. The last two tests build the panel and a single slot from
 * layout markup instead, to check their attributes and defaults.
 */
#include "UI/Fleet/ApronPanel.h"

#include <gmock/gmock.h>

#include "Common/QylUtils.h"
#include "Common/Widgets/SButtonList.h"
#include "Net/Records/Fleets.h"
#include "UI/Fleet/ApronButton.h"
#include "engine/render/TextureCache.h"
#include "engine/text/Label.h"
#include "tests/support/game/LayoutTest.h"
#include "tests/support/game/Player.h"

using namespace engine;
using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;

namespace {

class ApronPanelTest : public LayoutTest {
protected:
    static constexpr Point kOrigin{270, 146};
    static constexpr Size kSlot{136, 112};

    // The panel is made on first use, so the tests that build theirs from markup never put this
    // one on the stage.
    ApronPanel& panel() {
        if (!panel_) {
            panel_ = ApronPanel::create(kDialogPriority);
            panel_->setPosition(kOrigin);
            stage().addChild(panel_);
        }
        return *panel_;
    }

    /// Shows the formation of a fleet under way, as its owner's viewer does, and waits for the pictures.
    void showFleet(const MSG_RESP_VIEWJUMPSHIPTEAM& fleet) {
        panel().setShipTeamEidtType(EShipTeamEditType::View);
        for (int slot = 0; slot < kFormationSlots; ++slot) {
            const MSG_SHIPTEAM_BODY& ships = fleet.slots[slot];
            panel().setApronData(slot, ships.designId, ships.hullId, ships.count);
        }
        // Frames run before the wait so that pictures requested while drawing already count as
        // pending; the frame after it lets the loaded ones be drawn.
        player.frames(2);
        player.waitFor([] { return textures().pendingCount() == 0; }, "the hulls' pictures");
        player.frames();
    }

    static Sprite& icon(ApronButton& slot) { return *slot.control<Sprite>("1"); }
    static std::string count(ApronButton& slot) { return std::string(slot.control<Label>("2")->text()); }

    /// A fleet of four designs, a slot whose design is gone, and one whose hull the tables do not know.
    static MSG_RESP_VIEWJUMPSHIPTEAM fleetUnderWay() {
        // Slots not set below stay all zero and read as empty. Hull 0 is a real hull with a
        // picture, as slot 0 shows, so a zero hull alone does not mean an empty slot.
        MSG_RESP_VIEWJUMPSHIPTEAM fleet{};
        fleet.slots[0] = {101, 0, 1200};
        fleet.slots[2] = {102, 22, 3000};
        fleet.slots[4] = {103, 41, 7};
        fleet.slots[6] = {104, 70, 1};
        fleet.slots[7] = {-1, 5, 25};
        fleet.slots[8] = {105, 9999, 40};
        return fleet;
    }

    Ref<ApronPanel> panel_;
    Player player;
};

TEST_F(ApronPanelTest, ShowsAFleetUnderWayInItsNineSlots) {
    showFleet(fleetUnderWay());
    const struct {
        int tag;
        const char* picture;  ///< null when none is shown
        const char* count;
    } kShown[] = {
        {0, "Hull0_1.png", "1200"}, {1, nullptr, ""},        {2, "Hull4_1.png", "3000"},
        {3, nullptr, ""},           {4, "Hull8_1.png", "7"}, {5, nullptr, ""},
        {6, "Hull14_1.png", "1"},   {7, nullptr, ""},        {8, nullptr, "40"},
    };
    const auto& list = *panel().control<SButtonList>("1");
    // Slots 7 and 8 both lack a picture for different reasons: without a design the count is blank
    // too, but an unknown hull still shows its 40 ships.
    for (const auto& [tag, picture, shown] : kShown) {
        SCOPED_TRACE(tag);
        ApronButton* slot = panel().slot(tag);
        ASSERT_TRUE(slot);
        EXPECT_EQ(slot->tag(), tag);
        EXPECT_EQ(count(*slot), shown);
        EXPECT_EQ(icon(*slot).isVisible(), picture != nullptr);
        if (picture) EXPECT_EQ(icon(*slot).frame(), QylUtils::createIconSprite(picture));
        EXPECT_FALSE(slot->isTouchEnabled());
        // Rows from the top left, 6 apart, and all within the panel's box.
        const Point corner = list.getButtonWorldPos(slot);
        // The steps are the slot size plus the gap, 136 + 6 = 142 and 112 + 6 = 118. Height grows
        // upwards, so tag 5 in column 2, row 1 lies at (284, 118) from the origin, and the bottom
        // row at height 0.
        EXPECT_EQ(corner, kOrigin + Point(tag % 3 * 142, 236 - tag / 3 * 118));
        EXPECT_EQ(slot->contentSize(), kSlot);
    }
    EXPECT_EQ(panel().apronCount(), 9);

    // A slot whose design is gone holds nothing, whatever count came with it.
    int design = 0, hull = 0, ships = 0;
    // True means only that the slot exists, not that it holds ships. The hull is kept as given,
    // while the count of 25 is stored as 0.
    EXPECT_TRUE(panel().getApronData(7, design, hull, ships));
    EXPECT_EQ(std::tuple(design, hull, ships), std::tuple(-1, 5, 0));
    EXPECT_TRUE(panel().getApronData(2, design, hull, ships));
    EXPECT_EQ(std::tuple(design, hull, ships), std::tuple(102, 22, 3000));
    player.screenshot("fleet/formation-view-only");

    // A slot that is filled again with a hull that the tables do not know keeps no picture of the one before,
    // and shows so at once, before it is drawn again.
    panel().setApronData(0, 106, 9999, 5);
    EXPECT_FALSE(icon(*panel().slot(0)).isVisible());
    EXPECT_EQ(count(*panel().slot(0)), "5");
}

TEST_F(ApronPanelTest, ATagThatNoSlotHasIsIgnored) {
    showFleet(fleetUnderWay());
    for (const int tag : {-1, 9, 100}) {
        panel().setApronData(tag, 1, 1, 1);
        // The odd starting values show that a failed read leaves all three outputs untouched.
        int design = 7, hull = 8, ships = 9;
        EXPECT_FALSE(panel().getApronData(tag, design, hull, ships));
        EXPECT_EQ(std::tuple(design, hull, ships), std::tuple(7, 8, 9));
    }
    EXPECT_FALSE(panel().slot(9));
    EXPECT_EQ(panel().getCurrentEditApronIdx(), ApronPanel::kNoSlot);
}

TEST_F(ApronPanelTest, OnlyTheEditingModesLetASlotBeTouched) {
    showFleet(fleetUnderWay());
    ApronButton& first = *panel().slot(0);
    // showFleet has put the panel in View, where a tap must not even check the slot.
    player.tap(&first);
    EXPECT_FALSE(first.isChecked());
    EXPECT_THAT(log.text(), Not(HasSubstr("ApronPanel")));

    for (const auto type : {EShipTeamEditType::Full, EShipTeamEditType::Arrange}) {
        // The mode is changed on slots that are already filled, and it takes effect on them at
        // once, with no new data and no frame.
        panel().setShipTeamEidtType(type);
        EXPECT_TRUE(first.isTouchEnabled());
        EXPECT_EQ(first.getUpFrame(), QylUtils::createIconSprite("apron_01.png"));
        EXPECT_EQ(first.getDownFrame(), QylUtils::createIconSprite("apron_02.png"));
    }
    player.tap(&first);
    EXPECT_THAT(log.text(), HasSubstr("Not built yet: ApronPanel's editing"));
    panel().setShipTeamEidtType(EShipTeamEditType::View);
    EXPECT_FALSE(first.isTouchEnabled());
}

TEST_F(ApronPanelTest, AMoveSourceBlinksOnlyWhileItHoldsShips) {
    showFleet(fleetUnderWay());
    ApronButton& source = *panel().slot(0);
    source.setFlickerShip(true);
    std::vector<bool> seen;
    // Each step of 0.18 s is long enough for one switch, and the first one hides the picture.
    for (int tick = 0; tick < 4; ++tick) {
        player.pass(0.18s);
        seen.push_back(icon(source).isVisible());
    }
    EXPECT_THAT(seen, testing::ElementsAre(false, true, false, true));
    // A fifth step leaves the picture hidden, so stopping has to bring it back rather than just
    // end the blinking. The half second afterwards shows that no further switch comes.
    player.pass(0.18s);
    source.setFlickerShip(false);
    EXPECT_TRUE(icon(source).isVisible());
    player.pass(0.5s);
    EXPECT_TRUE(icon(source).isVisible());

    ApronButton& empty = *panel().slot(1);
    // An empty slot has no picture to blink, and stopping must not reveal one either, although it
    // does so for a slot with ships.
    empty.setFlickerShip(true);
    player.pass(0.5s);
    EXPECT_FALSE(icon(empty).isVisible());
    empty.setFlickerShip(false);
    EXPECT_FALSE(icon(empty).isVisible());
}

TEST_F(ApronPanelTest, AViewerFindsThePanelInItsLayoutWithItsSlotsInPlace) {
    show(R"(<Node><ApronPanel ID="12" PositionX="40" PositionY="60"/></Node>)");
    auto* formation = at<ApronPanel>("12");
    ASSERT_TRUE(formation);
    formation->setApronData(8, 103, 41, 7);
    player.frames(2);
    // Slot 8 is in column 2 of the bottom row, so it lies 2 * 142 = 284 to the right of the
    // panel's position and level with it.
    EXPECT_EQ(formation->control<SButtonList>("1")->getButtonWorldPos(8), Point(40 + 284, 60));
    EXPECT_TRUE(player.sees("7"));
}

// Without the optional attributes a checkable slot is exclusive and its pressed frame is the
// normal one. The touch area takes its size from the markup, and a new slot starts with no design,
// no hull and no ships.
TEST_F(ApronPanelTest, TheSlotElementReadsTheButtonsAttributes) {
    auto* slot = show<ApronButton>(R"(<ApronButton FrameName="apron_01.png" Checkable="true" DownScale="0.9"
                                                  TouchSizeX="150" TouchSizeY="130"/>)");
    ASSERT_TRUE(slot);
    EXPECT_TRUE(slot->isCheckabled());
    EXPECT_TRUE(slot->isExclusiveChecked());
    EXPECT_EQ(slot->getDownFrame(), slot->getUpFrame());
    EXPECT_EQ(slot->frameRectForTouch().size, Size(150, 130));
    EXPECT_EQ(std::tuple(slot->getShipModalID(), slot->getShipBodyID(), slot->getShipNumber()), std::tuple(-1, -1, 0));

    slot = show<ApronButton>(R"(<ApronButton FrameName="apron_01.png" Checkable="true" Exclusive="false"/>)");
    ASSERT_TRUE(slot);
    EXPECT_FALSE(slot->isExclusiveChecked());

    // FrameName is required: a pressed frame alone does not stand in for it, and the element is
    // not built.
    EXPECT_FALSE(show<ApronButton>("<ApronButton DownFrameName=\"apron_02.png\"/>"));
    EXPECT_THAT(log.takeErrors(), HasSubstr("FrameName"));
}

}  // namespace
