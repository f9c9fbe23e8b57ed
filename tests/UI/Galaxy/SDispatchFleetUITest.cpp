/*
 * Drives the dispatch dialog from its opening to the requests it sends. A test places fleets at
 * home, shows the dialog for a target, feeds it answers about the target and the fleets, chooses
 * cards and presses a button; each box on the way is answered before the next step follows. The
 * boxes and the main screen are shared objects that outlive a test, so the teardown has to empty
 * them. What was sent is read through requests(), and reading takes it away, so a call whose
 * result is ignored marks the point from which the next expectation counts.
 */
#include "UI/Galaxy/SDispatchFleetUI.h"

#include "Common/LocalizedString.h"
#include "Common/QylUtils.h"
#include "Common/Widgets/Pressable.h"
#include "Common/Widgets/SScale9Button.h"
#include "Common/Widgets/SScale9ButtonList.h"
#include "Net/Records/Galaxy.h"
#include "UI/Battle/SEctypeMapFleetItem.h"
#include "UI/Battle/SSpaceportMapView.h"
#include "UI/Galaxy/RadarFrame.h"
#include "UI/MainUI/MainUICtrl.h"
#include "UI/MainUI/SCommonMsgBox.h"
#include "UI/MainUI/SMallQuickBuyBox.h"
#include "UI/Social/Portrait.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "tests/support/LogCapture.h"
#include "tests/support/game/Player.h"
#include "tests/support/game/StateTest.h"

using namespace engine;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Button = MessageBox::Button;

constexpr int kBlock = 2, kHome = 900, kTarget = 4321;
// Only these ids pass through requests(). An id that is not listed is dropped, so a check that
// nothing was sent says nothing about it.
constexpr int kDispatchRequests[] = {1159, 1328, 1357, 1359, 1400, 1552, 1623};

// Copies `size` bytes into the low end of the value, which needs a little-endian machine, and
// extends the sign. Four bytes of FF read as 4294967295; their top bit is set, so 2^32 is taken
// off and -1 remains. Eight bytes are whole already, and testing the size first avoids a shift by
// 64.
int64_t field(const Wire& wire, size_t offset, size_t size) {
    int64_t value = 0;
    std::memcpy(&value, wire.bytes.data() + offset, size);
    return size < 8 && (value >> (8 * size - 1)) ? value - (int64_t{1} << (8 * size)) : value;
}

/// The request without its sequence number, which depends on what went before.
Wire unsequenced(Wire wire) {
    wire.i32(4, 0);
    return wire;
}

/// Design 201 on hull 5 stores 20 He3 a ship and jumps in 30 s; 202 on hull 6 stores 40 and jumps in 45 s. The
/// player's planet has a radar, and `fleets` fleets from 11 up are at home.
class SDispatchFleetUITest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        // Has to come before loadSheets, which would otherwise read the sheet without these two
        // hulls.
        overridePack({{"xml/base/ShipBody.xml", R"(<ShipBody><Kind KindID="1">
            <Body5 Storage="20" TransitionTime="30" ImageFile1="Hull0_1" ImageFile2="Hull0_2"/>
            <Body6 Storage="40" TransitionTime="45" ImageFile1="Hull1_1" ImageFile2="Hull1_2"/></Kind></ShipBody>)"}});
        loadSheets();
        role().homeMapBlock = kBlock;
        role().homeGalaxyId = kHome;
        // Two designs of 140 bytes each from offset 6: the hull is at 34 and the design id at 136
        // within the entry, so 40 and 142 for the first, 180 and 282 for the second.
        receive(Wire(1303, 6 + 2 * 140).i16(4, 2).i16(40, 5).i32(142, 201).i16(180, 6).i32(282, 202));
        // The planet's buildings, which also give the owner id: a radar, kind 14.
        receive(Wire(1203, 20 + 12).i32(4, kBlock).i32(8, kHome).i32(16, 1).i16(28, 7).i8(30, 14).i8(31, 0));
        resources().actionPoints = 200;
        resources().he3 = 100'000;
        resources().mallPoints = 1000;
        stage().addChild(&hud);
    }
    void TearDown() override {
        if (SCommonMsgBox* box = SCommonMsgBox::existing()) box->close();
        if (SMallQuickBuyBox* box = SMallQuickBuyBox::existing()) box->close();
        hud.resetUIData();
        hud.removeAllChildren();
        hud.removeFromParent();
        StateTest::TearDown();
    }

    // Entries of 16 bytes follow a 16-byte head, and the ids count up from 11: with three fleets,
    // 11, 12 and 13 stand at 16, 32 and 48.
    void atHome(int fleets) {
        Wire home(1336, 16 + fleets * 16);
        home.i16(4, fleets).i16(6, kBlock).i32(8, kHome);
        for (int at = 0; at < fleets; ++at) {
            const int entry = 16 + 16 * at;
            home.i32(entry, 11 + at).i32(entry + 4, 10).i16(entry + 8, 5).i8(entry + 15, 2);
        }
        receive(home);
    }
    /// A fleet of `ships` of design 201 (20 He3 each, 30 s) and five of 202 (40 each, 45 s) when `heavy`.
    static Wire details(int fleetId, int he3, int ships, bool heavy = false) {
        Wire wire(1372, 266);
        wire.i32(4, fleetId).i32(16, he3).text(24, "Fleet").i16(260, -1);
        // Nine slots of 12 bytes from 152 hold design, hull and number of ships. All are marked
        // empty with -1 first, then one or two are filled. Ten ships of 201 hold 10 * 20 = 200 He3
        // when full; the heavy slot adds 5 * 40 = 200.
        for (int slot = 0; slot < 9; ++slot) wire.i32(152 + 12 * slot, -1);
        wire.i32(152, 201).i32(156, 5).i32(160, ships);
        if (heavy) wire.i32(164, 202).i32(168, 6).i32(172, 5);
        return wire;
    }

    // The fleets arrive before the dialog is shown, and frames run before it is looked up. The
    // helpers below use dialog_, so a test calls this first or sets dialog_ itself.
    SDispatchFleetUI& open(int fleets, int kind = 0) {
        atHome(fleets);
        SDispatchFleetUI::show(kTarget, kind);
        frames();
        dialog_ = hud.currentDialogAs<SDispatchFleetUI>();
        EXPECT_TRUE(dialog_);
        return *dialog_;
    }
    /// Answers the question about the target: its kind at byte 9 and its state at byte 11.
    void target(int kind, int state) { receive(Wire(1358, 1020).i8(9, kind).i8(11, state)); }

    SEctypeMapFleetItem& card(int fleetId) const {
        auto* found =
            dynamic_cast<SEctypeMapFleetItem*>(dialog_->control<SScale9ButtonList>("4/4")->GetButtonByTag(fleetId));
        EXPECT_TRUE(found) << fleetId;
        return *found;
    }
    /// As a tap does, even for a card that has not been drawn yet.
    void choose(int fleetId) {
        SEctypeMapFleetItem& chosen = card(fleetId);
        // A card without content is selected and deselected first, which leaves it unchosen for
        // the click that follows. Since the click toggles, choosing the same fleet again lets it
        // go.
        if (!chosen.GetContent()) {
            chosen.setSelected(true);
            chosen.setSelected(false);
        }
        chosen.buttonClick();
    }
    /// What the dialog has sent since last asked, without the requests of the screens around it.
    std::vector<Wire> requests() {
        std::vector<Wire> found;
        for (Wire& each : sent()) {
            if (std::ranges::count(kDispatchRequests, each.id())) found.push_back(std::move(each));
        }
        return found;
    }
    SScale9Button& button(std::string_view path) const { return *dialog_->control<SScale9Button>(path); }
    std::string text(std::string_view path) const { return std::string(dialog_->control<Label>(path)->text()); }
    // 4/1 is the sending button and 4/8 the attacking one.
    void go(std::string_view path = "4/1") { button(path).buttonClick(); }
    static SCommonMsgBox& box() { return *SCommonMsgBox::getSingleton(); }
    // Closing is a third answer beside Confirm and Cancel, and the dialog treats it differently
    // from both.
    static void closeBox() { dynamic_cast<Pressable*>(box().control("1/2/1"))->buttonClick(); }
    // existing() may give null, so it is tested before the box is asked whether it is open.
    static bool boxOpen() { return SCommonMsgBox::existing() && SCommonMsgBox::existing()->isOpen(); }

    MainUICtrl& hud = *MainUICtrl::shareMainUICtrl();
    SDispatchFleetUI* dialog_ = nullptr;
};

TEST_F(SDispatchFleetUITest, FillingAsksAboutTheTargetAndListsTheFleetsAtHome) {
    SDispatchFleetUI& dialog = open(3);
    const std::vector<Wire> asked = requests();
    ASSERT_GE(asked.size(), 3u);
    // The last field is the kind given to show(): 0 here, 1 for a resource field.
    EXPECT_EQ(unsequenced(asked[0]), Wire(1357, 24).i32(8, kPlayerId).i32(12, kBlock).i32(16, kTarget).i32(20, 0));
    EXPECT_EQ(unsequenced(asked[1]), Wire(1159, 20).i32(8, kPlayerId).i32(12, kBlock).i32(16, kTarget));
    const Wire& profile = asked[2];
    EXPECT_EQ(profile.id(), 1623);
    EXPECT_EQ(std::tuple(field(profile, 12, 4), field(profile, 16, 4), field(profile, 20, 4), field(profile, 24, 8)),
              std::tuple(-1, kTarget, -1, -1));
    EXPECT_EQ(dialog.targetGalaxy(), kTarget);
    EXPECT_EQ(dialog.control<SScale9ButtonList>("4/4")->count(), 3);
    EXPECT_EQ(text("4/6"), "Fleets chosen: 0 / 60");
    EXPECT_EQ(text("4/5"), "Action points: 0");
    EXPECT_FALSE(button("4/1").getEnabled());
    EXPECT_FALSE(button("4/8").getEnabled());
    EXPECT_FALSE(dialog.control("4/2")->isVisible()) << "nothing to go back to";
    EXPECT_TRUE(dialog.control("4/20")->isVisible());

    // Its close button closes it.
    Player player;
    player.pass(1s);
    player.tap(dialog, "4/7");
    player.waitFor([this] { return !hud.currentDialog; }, "the dialog to close");
}

TEST_F(SDispatchFleetUITest, OverAnotherDialogItGoesBackAndShownAgainItFillsAnew) {
    atHome(2);
    hud.showDialog(DLG_RadarFrame);
    frames();
    SDispatchFleetUI::show(kTarget, 0);
    frames();
    dialog_ = hud.currentDialogAs<SDispatchFleetUI>();
    ASSERT_TRUE(dialog_);
    EXPECT_TRUE(dialog_->control("4/2")->isVisible());
    EXPECT_FALSE(dialog_->control("4/20")->isVisible()) << "the back button takes its corner";

    receive(details(11, 0, 10));
    frames();
    // These steps leave traces to be cleared: a target that hides the attack button, a chosen
    // fleet and synchronising switched off.
    target(1, 0);  // a resource star
    choose(11);
    button("4/3").buttonClick();
    requests();
    SDispatchFleetUI::show(kTarget + 7, 0);
    EXPECT_EQ(hud.currentDialogAs<SDispatchFleetUI>(), dialog_) << "the same dialog";
    EXPECT_EQ(dialog_->targetGalaxy(), kTarget + 7);
    EXPECT_THAT(dialog_->chosenFleets(), IsEmpty());
    // Nothing of the last target or of the fleets chosen for it is left.
    EXPECT_EQ(dialog_->target().target, MSG_RESP_JUMPGALAXYSHIP::Target::Ordinary);
    EXPECT_TRUE(button("4/8").isVisible() && button("4/1").isVisible());
    EXPECT_TRUE(dialog_->isSynchronised());
    EXPECT_EQ(dialog_->synchronisedSeconds(), 0);
    EXPECT_EQ(button("4/3").getLabel(), QylUtils::GetTimeFormat(0));
    std::vector<int> ids;
    for (const Wire& each : requests()) ids.push_back(each.id());
    EXPECT_THAT(ids, ElementsAre(1357, 1159, 1623));

    dynamic_cast<Pressable*>(dialog_->control("4/2"))->buttonClick();
    frames();
    EXPECT_TRUE(hud.currentDialogAs<RadarFrame>());
}

TEST_F(SDispatchFleetUITest, ChoosingCountsTheCostAndTheSlowestJump) {
    SDispatchFleetUI& dialog = open(3);
    receive(details(11, 0, 10, true));
    receive(details(12, 0, 10));
    frames();
    choose(11);
    EXPECT_THAT(dialog.chosenFleets(), ElementsAre(11));
    EXPECT_TRUE(button("4/1").getEnabled() && button("4/8").getEnabled());
    choose(12);
    EXPECT_THAT(dialog.chosenFleets(), ElementsAre(11, 12));
    EXPECT_EQ(text("4/6"), "Fleets chosen: 2 / 60");
    EXPECT_EQ(text("4/5"), "Action points: 4");
    // Fleet 11 carries both designs and takes the slower 45 s, fleet 12 takes 30 s; synchronised,
    // all go by the slowest, 45.
    EXPECT_EQ(dialog.synchronisedSeconds(), 45);
    EXPECT_EQ(button("4/3").getLabel(), QylUtils::GetTimeFormat(45));
    EXPECT_EQ(dialog.control<SSpaceportMapView>("4/10")->ownShips().size(), 2u);

    // Letting the slow one go leaves the other's time; choosing and letting go leaves nothing.
    choose(11);
    EXPECT_THAT(dialog.chosenFleets(), ElementsAre(12));
    EXPECT_EQ(dialog.synchronisedSeconds(), 30);
    choose(12);
    EXPECT_THAT(dialog.chosenFleets(), IsEmpty());
    EXPECT_FALSE(button("4/1").getEnabled() || button("4/8").getEnabled());
    EXPECT_EQ(text("4/5"), "Action points: 0");

    // Switched off, the caption says so and the time is left as it was.
    choose(11);
    dialog.control<SScale9Button>("4/3")->buttonClick();
    EXPECT_FALSE(dialog.isSynchronised());
    EXPECT_EQ(button("4/3").getLabel(), LocalizedString("DisptchText3"));
}

TEST_F(SDispatchFleetUITest, DetailsRefreshOnlyAChosenCard) {
    SDispatchFleetUI& dialog = open(2);
    receive(details(11, 0, 10));
    frames();
    choose(11);
    EXPECT_EQ(dialog.synchronisedSeconds(), 30);
    // No frames run before the check: the answer itself must recount the time. Five ships of
    // design 202 raise 30 s to 45 s.
    receive(details(11, 0, 10, true));
    EXPECT_EQ(dialog.synchronisedSeconds(), 45) << "a chosen card is refreshed at once";
    receive(details(99, 0, 10, true));  // no such card
    EXPECT_EQ(dialog.synchronisedSeconds(), 45);
}

TEST_F(SDispatchFleetUITest, TheTargetDecidesWhichWaysToSendAreShown) {
    // For kind 0 the state decides, and state 2 allows both ways. Kind 1 gives sending only, kind
    // 2 gives attacking only in both states tried, and kind 7 gets no button.
    const struct {
        int kind, state;
        bool attack, send;
    } cases[] = {{0, 0, false, true}, {0, 1, true, false}, {0, 2, true, true},  {0, 3, false, true},
                 {1, 1, false, true}, {2, 0, true, false}, {2, 3, true, false}, {7, 2, false, false}};
    // One dialog takes all the answers in turn, so each answer has to both show and hide the
    // buttons; one that only hid them would fail at the second case.
    open(1);
    for (const auto& each : cases) {
        target(each.kind, each.state);
        EXPECT_EQ(button("4/8").isVisible(), each.attack) << each.kind << "/" << each.state;
        EXPECT_EQ(button("4/1").isVisible(), each.send) << each.kind << "/" << each.state;
    }
}

TEST_F(SDispatchFleetUITest, TooFewActionPointsOfferItem927) {
    // Four fleets need 8 points: holding 5 leaves 3 short, which one item covers, and holding 8
    // needs none. Twelve fleets with nothing held are 24 short and take three items, so the count
    // is rounded up from the shortfall.
    const struct { int held, fleets, items; } cases[] = {{5, 4, 1}, {0, 12, 3}, {7, 4, 1}, {0, 1, 1}, {8, 4, 0}};
    for (const auto& each : cases) EXPECT_EQ(actionPointItemsFor(2 * each.fleets, each.held), each.items);

    open(4);
    resources().actionPoints = 5;
    for (const int fleetId : {11, 12, 13, 14}) choose(fleetId);
    requests();
    go();
    ASSERT_TRUE(boxOpen());
    EXPECT_EQ(box().message(), formatText(LocalizedString("NeedSpText2"), 8));
    box().press(Button::Cancel);
    EXPECT_FALSE(SMallQuickBuyBox::existing() && SMallQuickBuyBox::existing()->isOpen());
    go();
    box().press(Button::Confirm);
    ASSERT_TRUE(SMallQuickBuyBox::existing() && SMallQuickBuyBox::existing()->isOpen());
    EXPECT_THAT(requests(), IsEmpty());
}

TEST_F(SDispatchFleetUITest, APlainDispatchTopsUpHe3AndThenJumps) {
    SDispatchFleetUI& dialog = open(3);
    target(0, 2);
    // Fleets 11 and 12 lack 80 + 50 = 130 He3 together and the store holds 100, which brings up
    // the He3 box. Served in card order, 11 gets its 80 and 12 the remaining 20; 13 is full and
    // gets no request.
    resources().he3 = 100;
    receive(details(11, 120, 10));  // needs 80
    receive(details(12, 150, 10));  // needs 50
    receive(details(13, 200, 10));  // full
    frames();
    for (const int fleetId : {12, 11, 13}) choose(fleetId);
    dialog.control<SScale9Button>("4/3")->buttonClick();  // each at its own speed
    requests();

    go();
    // Three fleets cost 3 * 2 = 6 action points, and speeding them up would cost 3 * 20 = 60 mall
    // points.
    EXPECT_EQ(box().message(), formatText(LocalizedString("NeedSpText1"), 6, 60));
    // In this box Confirm is the plain way and Cancel the sped-up one.
    box().press(Button::Confirm);  // the plain way
    EXPECT_FALSE(dialog.isSpedUp());
    ASSERT_TRUE(boxOpen()) << "too little He3";
    EXPECT_EQ(box().message(), LocalizedString("EctypeMapUIText1"));
    EXPECT_THAT(requests(), IsEmpty());
    box().press(Button::Confirm);

    // The cards' order decides who is topped up first, and the request carries the order of choosing.
    const std::vector<Wire> then = requests();
    ASSERT_EQ(then.size(), 3u);
    EXPECT_EQ(unsequenced(then[0]), Wire(1328, 20).i32(8, kPlayerId).i32(12, 11).i32(16, 80));
    EXPECT_EQ(unsequenced(then[1]), Wire(1328, 20).i32(8, kPlayerId).i32(12, 12).i32(16, 20));
    const Wire& jump = then[2];
    EXPECT_EQ(jump.id(), 1400);
    EXPECT_EQ(jump.bytes.size(), 425u);
    EXPECT_EQ(std::tuple(field(jump, 12, 4), field(jump, 16, 4), field(jump, 20, 2)), std::tuple(kBlock, kTarget, 3));
    EXPECT_EQ(std::tuple(jump.bytes[22], jump.bytes[23], jump.bytes[24]), std::tuple(0, 0, 0)) << "not synchronised";
    // The fleet ids are four bytes each from offset 25, as many as the count at 20; the place
    // after the third stays 0.
    EXPECT_EQ(std::tuple(field(jump, 25, 4), field(jump, 29, 4), field(jump, 33, 4), field(jump, 37, 4)),
              std::tuple(12, 11, 13, 0));
    // The request charges once; the radar opens on the player's own fleets.
    EXPECT_EQ(resources().actionPoints, 200 - 6);
    EXPECT_EQ(resources().mallPoints, 1000u);
    auto* radar = hud.currentDialogAs<RadarFrame>();
    ASSERT_TRUE(radar);
    EXPECT_EQ(radar->getTab(), 1);
}

TEST_F(SDispatchFleetUITest, ASpedUpAttackAsksAboutTheTruceAndThePoints) {
    SDispatchFleetUI& dialog = open(2);
    target(0, 2);
    receive(details(11, 200, 10));
    choose(11);
    requests();
    // An hour of truce is running, which is what puts a second question between the choice and the
    // attack.
    const MSG_RESP_TIMEQUEUE_TEMP truce[] = {{enPlayerTimeQueueType::Truce, 3600}};
    receive(Wire(toWire(MSG_RESP_TIMEQUEUE{}, truce)));

    // Closing the choice chooses neither way and asks nothing more.
    go("4/8");
    ASSERT_TRUE(boxOpen());
    closeBox();
    EXPECT_FALSE(boxOpen());
    EXPECT_FALSE(dialog.isSpedUp());

    // Cancel on the truce's question sends nothing.
    go("4/8");
    box().press(Button::Cancel);  // speeded up
    EXPECT_TRUE(dialog.isSpedUp());
    ASSERT_TRUE(boxOpen());
    EXPECT_EQ(box().message(), LocalizedString("CorpsText49"));
    box().press(Button::Cancel);
    EXPECT_FALSE(boxOpen());
    EXPECT_THAT(requests(), IsEmpty());

    // Too few mall points: closing that box gives up the speed-up and sends nothing; the left button sends without it.
    resources().mallPoints = 10;
    go("4/8");
    box().press(Button::Cancel);
    box().press(Button::Confirm);
    ASSERT_TRUE(boxOpen());
    EXPECT_EQ(box().message(), LocalizedString("DisptchText6"));
    const LogCapture log;
    closeBox();
    EXPECT_FALSE(boxOpen());
    EXPECT_FALSE(dialog.isSpedUp());
    EXPECT_THAT(requests(), IsEmpty());
    // Its right button would top up the points instead.
    go("4/8");
    box().press(Button::Cancel);
    box().press(Button::Confirm);
    EXPECT_THAT(log.text(), testing::Not(testing::HasSubstr("SIncreaseQuantityUI")));
    // The log is checked just before and just after, which ties the message to this press.
    box().press(Button::Cancel);
    EXPECT_THAT(log.text(), testing::HasSubstr("Not built yet: SIncreaseQuantityUI::show"));
    EXPECT_FALSE(dialog.isSpedUp());
    EXPECT_THAT(requests(), IsEmpty());
    go("4/8");
    box().press(Button::Cancel);
    box().press(Button::Confirm);
    ASSERT_EQ(box().message(), LocalizedString("DisptchText6"));
    box().press(Button::Confirm);
    const std::vector<Wire> then = requests();
    ASSERT_EQ(then.size(), 1u);
    // A synchronised attack sets bytes 22 and 23; byte 24, the speed-up, is 0 because the last box
    // gave it up.
    EXPECT_EQ(std::tuple(then[0].id(), int{then[0].bytes[22]}, int{then[0].bytes[23]}, int{then[0].bytes[24]}),
              std::tuple(1400, 1, 1, 0));
}

TEST_F(SDispatchFleetUITest, ASpedUpDispatchSaysWhatItCost) {
    // Action points go up by two a fleet, mall points by 20 a fleet up to 300. Fifteen fleets
    // reach that exactly, and twenty, which would come to 400, still pay 300.
    const struct {
        int fleets, actionPoints, mallPoints;
    } costs[] = {{1, 2, 20}, {14, 28, 280}, {15, 30, 300}, {20, 40, 300}};
    for (const auto& each : costs) {
        EXPECT_EQ(std::pair(jumpActionPoints(each.fleets), jumpMallPoints(each.fleets)),
                  std::pair(each.actionPoints, each.mallPoints))
            << each.fleets;
    }

    open(20);
    target(0, 0);
    for (int fleetId = 11; fleetId < 31; ++fleetId) choose(fleetId);
    requests();
    go();
    EXPECT_EQ(box().message(), formatText(LocalizedString("NeedSpText1"), 40, 300));
    // Cancel speeds up, and with 1000 mall points no further box appears, so the request is out at
    // once.
    box().press(Button::Cancel);
    const std::vector<Wire> then = requests();
    ASSERT_EQ(then.size(), 1u);
    EXPECT_EQ(then[0].bytes[24], 1);
    EXPECT_EQ(lastToast(), formatText(LocalizedString("SDispatchFleetUI_4"), 40, 300));
    EXPECT_EQ(resources().mallPoints, 1000u - 300);
}

TEST_F(SDispatchFleetUITest, AResourceStarGoesWithoutAChoiceAndOpensSentFleets) {
    open(2, 1);
    EXPECT_EQ(field(requests()[0], 20, 4), 1) << "asked as a resource field";
    target(1, 0);
    receive(details(11, 200, 10));
    choose(11);
    go();
    EXPECT_FALSE(boxOpen());
    const std::vector<Wire> then = requests();
    ASSERT_EQ(then.size(), 1u);
    EXPECT_EQ(then[0].id(), 1359);
    EXPECT_EQ(std::tuple(field(then[0], 12, 4), field(then[0], 16, 4), field(then[0], 20, 4), field(then[0], 24, 4)),
              std::tuple(kBlock, kTarget, 1, 11));
    EXPECT_EQ(resources().actionPoints, 200) << "going to a resource star costs nothing";
    auto* radar = hud.currentDialogAs<RadarFrame>();
    ASSERT_TRUE(radar);
    auto* events = radar->optionalControl<RadarEventsDialog>("6");
    ASSERT_TRUE(events);
    EXPECT_EQ(events->getTab(), static_cast<int>(FleetTab::Sent));
}

TEST_F(SDispatchFleetUITest, MoreThanSixtyFleetsAndAProtectedTargetAreRefused) {
    open(61);
    target(2, 3);
    // 61 fleets need 122 action points and 200 are held, so a shortage cannot be what refuses
    // them.
    for (int fleetId = 11; fleetId < 72; ++fleetId) choose(fleetId);
    requests();
    go("4/8");
    ASSERT_TRUE(boxOpen());
    // State 3 is refused straight after the press, before the choice of speed; the limit of 60
    // shows only after that choice.
    EXPECT_EQ(box().message(), LocalizedString("GalaxyText2"));
    box().press(Button::Confirm);

    // The new answer keeps the chosen fleets, or the limit could not be exceeded below.
    target(2, 1);
    go("4/8");
    box().press(Button::Confirm);
    EXPECT_EQ(lastToast(), formatText(LocalizedString("BattleTXT08"), 60));
    EXPECT_THAT(requests(), IsEmpty());
}

TEST_F(SDispatchFleetUITest, ShowsOnlyTheTargetsOwner) {
    SDispatchFleetUI& dialog = open(1);
    // Both names have 32 bytes, at 16 and 48. The position is at 84 and 88, the portrait at 156
    // and the kind at 157; a corps id of -1 means no corps.
    const auto profile = [](int galaxyId, int kind, int corpsId) {
        return Wire(1624, 162)
            .text(16, "Vex")
            .text(48, "Iron Tide")
            .i32(84, 12)
            .i32(88, 34)
            .i32(96, galaxyId)
            .i32(108, corpsId)
            .i8(156, 3)
            .i8(157, kind);
    };
    const auto picture = [&] { return dialog.control<Sprite>("4/101/1"); };
    receive(profile(kTarget + 1, 0, -1));
    EXPECT_EQ(text("4/101/3"), "");
    receive(profile(kTarget, 0, -1));
    EXPECT_EQ(text("4/101/3"), "Vex");
    EXPECT_EQ(text("4/101/2"), "Iron Tide");
    EXPECT_EQ(text("4/9"), "Position 12, 34");
    EXPECT_EQ(picture()->frame(), QylUtils::createIconSprite(Portrait_GetPortrait(3, false)));
    EXPECT_FLOAT_EQ(picture()->scale(), 0.5f);

    // Names are plain text: mark-up and percent signs stay as they are, and a name that fills its 32 bytes
    // ends there.
    const std::string unterminated(32, 'Z');
    // The second name fills bytes 48 to 79 and the X stands at 80, so reading on past the end
    // would show it.
    receive(profile(kTarget, 0, -1).text(16, "%s <b>星团</b> 100%").text(48, unterminated).i8(80, 'X'));
    EXPECT_EQ(text("4/101/3"), "%s <b>星团</b> 100%");
    EXPECT_EQ(text("4/101/2"), unterminated);

    receive(profile(kTarget, 2, -1));
    EXPECT_EQ(picture()->frame(), QylUtils::createIconSprite("image_48.png"));
    // The portrait before was drawn at 0.5, so the scale has to be set anew for this picture.
    EXPECT_FLOAT_EQ(picture()->scale(), 1);
    receive(profile(kTarget, 1, -1));
    EXPECT_EQ(picture()->frame(), QylUtils::createIconSprite("instance_iconx.png"));

    // A corps' planet shows the corps' emblem, from its own answer only.
    requests();
    receive(profile(kTarget, 1, 77));
    EXPECT_EQ(picture()->frame(), QylUtils::createIconSprite("NullFrame.png"));
    const std::vector<Wire> asked = requests();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(unsequenced(asked[0]), Wire(1552, 16).i32(8, kPlayerId).i32(12, 77));
    // Corps 78 was not asked about, so its emblem 9 is ignored; 77 brings emblem 5 and ends the
    // listening, so emblem 6 changes nothing.
    receive(Wire(1553, 321).i32(4, 78).i8(319, 9));
    EXPECT_EQ(picture()->frame(), QylUtils::createIconSprite("NullFrame.png"));
    receive(Wire(1553, 321).i32(4, 77).i8(319, 5));
    EXPECT_EQ(picture()->frame(), QylUtils::createIconSprite("corp_5.png"));
    receive(Wire(1553, 321).i32(4, 77).i8(319, 6));
    EXPECT_EQ(picture()->frame(), QylUtils::createIconSprite("corp_5.png")) << "it no longer listens";
}

}  // namespace
