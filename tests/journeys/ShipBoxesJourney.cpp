/*
 * Drives the ship dialogs as a player would: a test opens a box through its static show(), taps or
 * types into it, and judges it by its labels, by the requests that reach the server and by the
 * numbers handed back to the caller. The fixture's note() builds the callback and collects what it
 * receives in answers, in order, so one comparison at the end can cover a chain of boxes. Controls
 * are found by index paths that the boxes share for their common parts. start() has to come first,
 * because the helpers read the state of a player in the game.
 */
#include "Common/LocalizedString.h"
#include "Common/QylUtils.h"
#include "Common/Widgets/ArcSlider.h"
#include "Common/Widgets/CursorTextField.h"
#include "Common/Widgets/RepeatProgressBar.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/MainUI/SShipEnterNumberBox.h"
#include "UI/MainUI/SShipModuleInfoBox.h"
#include "UI/MainUI/SShipPartEditBox.h"
#include "engine/text/Label.h"
#include "tests/support/game/Journey.h"

using testing::ElementsAre;
using testing::IsEmpty;
using Mode = SShipEnterNumberBox::Mode;

namespace {

constexpr std::string_view kClose = "1/2/1", kField = "7/2/1", kMinus = "7/2/2", kPlus = "7/2/3", kMetal = "7/6/1";
// Serves as the id of a design or module that the game does not know.
constexpr int kUnknown = 9999;
constexpr int kCometLauncher = 35, kFlakTurret = 85;

class ShipBoxesJourney : public Journey {
protected:
    static ShipInfoCtrl& ships() { return playerState().GetShipInfoCtrl(); }
    // Takes the first entry of the map, which therefore must not be empty. The tests work out
    // their sums from its price instead of from fixed numbers.
    static const ShipModelInfoEx& design() { return ships().GetAllShipModelInfo().begin()->second; }
    static SShipEnterNumberBox& numberBox() { return *SShipEnterNumberBox::getInstance(); }
    static std::string textAt(const LayoutHost& box, std::string_view path) {
        return box.control<engine::Label>(path)->text();
    }

    // Lets frames run before the path is looked up, so that a box shown or changed just now has
    // settled when it is touched.
    void tap(const LayoutHost& box, std::string_view path) {
        player.frames();
        player.tap(box, path);
    }
    // The new digits are added to what the field holds, so it is emptied first; six backspaces are
    // enough for a number of up to six digits.
    void typeCount(const LayoutHost& box, std::string_view digits) {
        tap(box, kField);
        player.backspace(6);
        player.type(digits);
    }
    /// A call without a number is noted as `otherwise`.
    TapCallback note(int otherwise = 0) {
        // The lambda keeps its own copy of otherwise, because it runs after note() has returned.
        return {caller,
                [=, this](engine::Node*, const TapData& data) { answers.push_back(data.number.value_or(otherwise)); }};
    }

    // Handed to the callbacks by note(); as a member it lasts as long as the fixture.
    engine::Ref<engine::Object> caller = engine::make<engine::Object>();
    std::vector<int> answers;
};

TEST_F(ShipBoxesJourney, AnOrderIsLimitedByTheResourcesAndRemembered) {
    start();
    auto& held = playerState().getPlayerResourceInfo();
    // One metal short of a single ship, so Confirm must end in a toast and send no request.
    held.metal = design().metal - 1;
    SShipEnterNumberBox::show(Mode::Build, design().id, note());
    player.tap("Confirm");
    EXPECT_EQ(lastToast(), LocalizedString("ShipText0"));
    EXPECT_THAT(sentIds(), IsEmpty());
    tap(numberBox(), kClose);
    pass(10s);

    // Enough for 12 ships with one metal over. The typed 500 stays in the field while the cost
    // already counts 12 ships; the line break ends the entry, and one tap on minus brings the
    // order to 11.
    held.metal = design().metal * 12 + 1;
    SShipEnterNumberBox::show(Mode::Build, design().id, note());
    typeCount(numberBox(), "500");
    EXPECT_EQ(numberBox().control<CursorTextField>(kField)->getString(), "500");
    EXPECT_EQ(textAt(numberBox(), kMetal), QylUtils::GetCountString(design().metal * 12));
    player.type("\n");
    tap(numberBox(), kMinus);
    player.screenshot("ships/build-box");
    player.tap("Confirm");
    const auto order = next<MSG_REQUEST_CREATESHIP>();
    // The unary plus hands the macro a plain promoted value instead of a reference to the
    // message's own field.
    EXPECT_EQ(+order.designId, design().id);
    EXPECT_EQ(+order.ships, 11);
    EXPECT_THAT(answers, ElementsAre(11));
    EXPECT_EQ(ships().getLastBuildAmount(), 11);

    // Each round has the metal for exactly one ship. An accepted order closes the box, so the
    // first one that leaves it open ends the loop, with ten rounds as the cap.
    for (int orders = 0; orders < 10 && !numberBox().isOpen(); ++orders) {
        held.metal = design().metal;
        SShipEnterNumberBox::show(Mode::Build, design().id);
        player.tap("Confirm");
    }
    EXPECT_EQ(lastToast(), LocalizedString("ShipText1"));
}

TEST_F(ShipBoxesJourney, OnlyShipsThatAreHeldCanBeScrapped) {
    start();
    const int id = ships().GetShipArrageInfo().begin()->first;
    const int level = playerState().GetBulidInfoCtrl().getBuildingLevelByID(BuildingKind::RecyclingPlant);
    const int percent = tables().FindPropertyMap(Table::Building, 12, level).integer("ResourceRecycle");
    ASSERT_GT(percent, 0);
    SShipEnterNumberBox::show(Mode::Scrap, id, note());
    typeCount(numberBox(), "3\n");
    // The product is formed before the division, because percent / 100 on its own would be 0 for a
    // percentage below 100.
    EXPECT_EQ(textAt(numberBox(), kMetal),
              QylUtils::GetCountString(ships().GetShipModelInfo(id, false)->metal * 3 * percent / 100));
    player.screenshot("ships/scrap-box");
    player.tap("Confirm");
    const auto order = next<MSG_REQUEST_DESTROYSHIP>();
    EXPECT_EQ(+order.count, 1);
    EXPECT_EQ(+order.entries[0].designId, id);
    EXPECT_EQ(+order.entries[0].count, 3);
    // The result is dropped on purpose: the call clears the ids so far, so that the checks in the
    // loop see new requests alone.
    sentIds();

    ships().setShipNum(id, 0);
    // The first pair spells out its type, from which the braces after it take theirs. The cases
    // are a design of which none are left, and an unknown design in either mode.
    for (const auto& [mode, refused] : {std::pair{Mode::Scrap, id}, {Mode::Scrap, kUnknown}, {Mode::Build, kUnknown}}) {
        SShipEnterNumberBox::show(mode, refused, note());
        player.tap("Confirm");
        EXPECT_THAT(sentIds(), IsEmpty());
    }
    EXPECT_THAT(answers, ElementsAre(3));
}

TEST_F(ShipBoxesJourney, APlainNumberGoesToTheCallerAlone) {
    constexpr int kInfo = -1, kClosed = -2;
    start();
    const auto show = [this] {
        SShipEnterNumberBox::show(Mode::Number, design().id, note());
        numberBox().setShipEditRange(1, 3000);
        numberBox().setCurrentValue(1200);
    };
    show();
    numberBox().setInfoCallBack(note(kInfo));
    numberBox().setCloseCallBack(note(kClosed));
    player.screenshot("ships/number-box");
    EXPECT_FALSE(player.sees("Cost"));
    player.tap("Ship Details");
    tap(numberBox(), kClose);

    // This round sets no callbacks of its own, yet answers gains a second kInfo and no second
    // kClosed: the info callback outlasts a new show(), the close callback does not.
    show();
    player.tap("Ship Details");
    tap(numberBox(), kClose);

    show();
    // The knob's place is read directly and not through tap(), so the frames have to be run here.
    player.frames();
    const engine::Point knob = Player::middleOf(numberBox().control<ArcSlider>("7/5")->knob());
    player.drag(knob, {knob.x, knob.y + 240});
    // The range begins at 1, so a typed 0 is outside it and Confirm passes on the last value that
    // was within.
    typeCount(numberBox(), "0");
    player.tap("Confirm");
    EXPECT_THAT(answers, ElementsAre(kInfo, kClosed, kInfo, 3));  // the last digit that was left of 3000
    EXPECT_THAT(sentIds(), IsEmpty());
}

TEST_F(ShipBoxesJourney, AModuleShowsItsFiguresAndAnUnknownOneNone) {
    start();
    SShipModuleInfoBox::show(kCometLauncher);
    player.screenshot("ships/module-box");
    for (const char* words : {"Comet Launcher I", "5 - 8", "25%", "0.16"}) EXPECT_TRUE(player.sees(words)) << words;
    // The reference is used again after the box is closed and shown anew, so both calls of show()
    // must work on the same box.
    const auto& box = *SShipModuleInfoBox::existing();
    EXPECT_EQ(textAt(box, "2/2/5"), SourceCtrl::getModuleDamageTypeStr(13));
    tap(box, kClose);
    EXPECT_FALSE(box.isOpen());

    SShipModuleInfoBox::show(kUnknown);
    EXPECT_EQ(textAt(box, "2/2/2"), "0 - 0");
    EXPECT_EQ(textAt(box, "2/2/7"), "0");
    EXPECT_EQ(textAt(box, "2/2/1") + textAt(box, "2/2/5"), "");
}

TEST_F(ShipBoxesJourney, ModulesAreFittedUpToTheRoomOrTheirLimit) {
    start();
    // Two modules bring the total to 176, so with 100 taken by the rest one needs 38. A third
    // makes 114 and a total of 214. The free 200 has room for 5, as 5 * 38 = 190 and a sixth would
    // need 228.
    SShipPartEditBox::show(kCometLauncher, 2, 176, 300, note());
    const auto& box = *SShipPartEditBox::existing();
    tap(box, kPlus);
    player.screenshot("ships/part-box");
    EXPECT_TRUE(player.sees("100 + 114 / 300") && player.sees("At most 5"));
    EXPECT_EQ(box.control<RepeatProgressBar>("7/7/3")->getValue(), 214);
    player.tap("Confirm");

    // One turret uses 18 at the most, so 300 would hold far more than four. The 4 that comes back
    // for a typed 9 is therefore the module's own limit and not the room.
    SShipPartEditBox::show(kFlakTurret, 1, 18, 300, note());
    typeCount(box, "9");
    player.tap("Confirm");
    SShipPartEditBox::show(kFlakTurret, 1, 18, 300, note());
    tap(box, kMinus);
    player.tap("Confirm");
    SShipPartEditBox::show(kUnknown, 2, 18, 300, note());
    tap(box, kClose);
    EXPECT_THAT(answers, ElementsAre(3, 4, 0));
}

}  // namespace
