/*
 * Checks the rows and tabs of the radar's fleet list with records and bytes that the tests make
 * up. Some tests put a single row on the stage from a record and let time pass; others encode a
 * server message, receive it, run the frames and then look a row up by its fleet id. The recall
 * rule is called directly, and its one result tells both whether a movement belongs on a tab and
 * whether it may be recalled. Requests read through sent() or sentIds() are gone afterwards, so
 * the order of those calls matters.
 */
#include "UI/Galaxy/RadarFleetList.h"

#include <climits>

#include "Common/Widgets/Scale9ProgressBar.h"
#include "Common/Widgets/SimpleHtmlParser.h"
#include "Common/Widgets/TouchPriority.h"
#include "Net/Records/Social.h"
#include "UI/Galaxy/RadarFrame.h"
#include "engine/text/Label.h"
#include "tests/support/game/StateTest.h"

using namespace engine;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

namespace {

constexpr int kHome = 25'000, kFar = 55'019;

class RadarFleetListTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        loadSheets();
        role().homeGalaxyId = kHome;
    }

    static MSG_RESP_JUMPSHIPTEAMINFO_TEMP movement(MovementKind kind, int from, int to, int remaining) {
        return {.ownerAccountId = 99,
                .ownerName = "Vex",
                .fleetId = 7,
                .fromGalaxyId = from,
                .toGalaxyId = to,
                .remainingSeconds = remaining,
                .totalSeconds = 600,
                .kind = kind};
    }
    /// A row on the stage that counts how often it has expired.
    RadarFleetItem& row(const MSG_RESP_JUMPSHIPTEAMINFO_TEMP& record, int elapsed, int& expiries) {
        // With false as the last argument an Own row reads "Returning to", while the list's own
        // rows for the same flight from kHome to kFar read "Under way to".
        RadarFleetItem* made = RadarFleetItem::create(record, elapsed, false);
        made->setTimeoutCallback({made, [&expiries](RadarFleetItem*) { ++expiries; }});
        stage().addChild(made);
        return *made;
    }
    /// One movement as the server writes it, at the record's offsets.
    struct Entry {
        int fleetId;
        MovementKind kind;
        int from, to, remaining;
        // The defaults give a known owner. An empty name together with owner -1 makes the row ask
        // who holds the galaxy.
        std::string_view name = "Vex";
        int64_t owner = 99;
    };
    static Wire movements(std::initializer_list<Entry> entries) {
        // A four-byte count at offset 4, then 64 bytes an entry from offset 8: two entries take
        // 136 bytes, and the second begins at 72 with its kind at 134.
        Wire wire(MSG_RESP_JUMPSHIPTEAMINFO::kId, static_cast<int>(8 + 64 * entries.size()));
        wire.i32(4, static_cast<int>(entries.size()));
        size_t at = 8;
        for (const Entry& each : entries) {
            // The name has 32 bytes, 8 to 39 within the entry, and the fleet id follows at 40. A
            // name of 32 bytes therefore leaves no room for a terminator.
            wire.i64(at, each.owner).text(at + 8, each.name).i32(at + 40, each.fleetId).i32(at + 44, each.from);
            wire.i32(at + 48, each.to).i32(at + 52, each.remaining).i32(at + 56, 600).i8(at + 62, int(each.kind));
            at += 64;
        }
        return wire;
    }
    /// The radar's fleet tabs on the stage, collecting, on `tab`.
    RadarFleetList& fleetTabs(FleetTab tab) {
        events_ = RadarEventsDialog::create(kRaisedDialogPriority);
        stage().addChild(events_);
        radar().setEnabled(true);
        events_->enterPage(static_cast<int>(tab));
        return dynamic_cast<RadarFleetList&>(*events_->currentPage());
    }
    void TearDown() override {
        if (events_) events_->removeFromParent();
        events_ = nullptr;
        StateTest::TearDown();
    }

    /// What the row's rich text shows, word after word.
    static std::string textOf(const RadarFleetItem& item) {
        std::string shown;
        const auto* view = item.optionalControl<SimpleHtmlParser>("3");
        // The text lies two levels down: the content holds entries and each entry holds labels. A
        // row must have its layout before this is called, and a word that is not a label makes the
        // cast throw.
        for (const Node* entry : view->getContent()->children()) {
            for (const Node* word : entry->children()) shown += dynamic_cast<const Label&>(*word).text();
        }
        return shown;
    }

    Ref<RadarEventsDialog> events_;
};

TEST_F(RadarFleetListTest, EachTabListsItsOwnKindAndSaysWhichMayBeRecalled) {
    using enum MovementKind;
    const struct {
        MovementKind kind;
        int from, to, remaining;
        FleetTab tab;
        // No value means the movement is not listed on that tab; false lists it without a recall
        // and true with one. An Own fleet must still have seconds left to be listed, while a
        // Stationed one is listed at 0 or -3.
        std::optional<bool> recallable;
    } cases[] = {
        {Own, kHome, kFar, 60, FleetTab::Mine, true},
        {Own, kFar, kFar, 60, FleetTab::Mine, false},  // on its way back
        {Own, kFar, kHome, 60, FleetTab::Mine, false},
        {Own, kHome, kFar, 0, FleetTab::Mine, std::nullopt},
        {Hostile, kFar, kHome, 60, FleetTab::Enemy, false},
        {Hostile, kFar, kHome, 60, FleetTab::Mine, std::nullopt},
        {Allied, kFar, kHome, 60, FleetTab::Corps, false},
        {Battle, kHome, kFar, 0, FleetTab::Battle, false},
        {Stationed, kHome, kFar, -3, FleetTab::Sent, true},
        {Stationed, kFar, kHome, 0, FleetTab::Sent, false},
        {Stationed, kHome, kFar, 0, FleetTab::Battle, std::nullopt},
    };
    for (const auto& each : cases) {
        const auto record = movement(each.kind, each.from, each.to, each.remaining);
        EXPECT_EQ(radarRecallRule(record, static_cast<int>(each.tab), kHome), each.recallable)
            << static_cast<int>(each.kind) << " to " << each.to << " on tab " << static_cast<int>(each.tab);
    }
    // A battle that is still 30 seconds off belongs on no tab, nor does anything on a tab that does not exist.
    for (int tab = -1; tab <= kFleetTabs; ++tab) {
        // The loop runs one step past each end, from -1 to kFleetTabs. The second check uses an
        // Own fleet with 9 seconds left, which its proper tab would list, so only the bad index
        // can keep it out.
        EXPECT_EQ(radarRecallRule(movement(Battle, kHome, kFar, 30), tab, kHome), std::nullopt) << tab;
        if (tab < 0 || tab == kFleetTabs)
            EXPECT_EQ(radarRecallRule(movement(Own, kHome, kFar, 9), tab, kHome), std::nullopt);
    }
}

TEST_F(RadarFleetListTest, AnOwnersNameIsShownAsPlainText) {
    const std::string name = "<b>Vex</b> & 100%s%n";
    const std::string markup = radarRowMarkup("Returning to ", {59, 220}, name);
    EXPECT_THAT(markup, HasSubstr("href='GotoPos:59,220'"));
    EXPECT_THAT(markup, Not(HasSubstr("<b>")));

    int expiries = 0;
    auto record = movement(MovementKind::Own, kHome, kFar, 300);
    record.ownerName = name;
    RadarFleetItem& item = row(record, 0, expiries);
    ASSERT_TRUE(item.initLayout());
    item.updateData();
    EXPECT_EQ(textOf(item), "Returning to " + name);
}

TEST_F(RadarFleetListTest, ARowExpiresHalfASecondAfterItsTimeRunsOutEvenIfThatWasBeforeItWasMade) {
    int late = 0, counting = 0, arrived = 0;
    // Five seconds left but ten already gone: the time ran out before the row was made, and it
    // still gets its half second. The Hostile row runs out at 3 s and expires at 3.5 s. The Battle
    // row starts at 0 and must never expire.
    row(movement(MovementKind::Own, kHome, kFar, 5), 10, late);
    RadarFleetItem& timed = row(movement(MovementKind::Hostile, kFar, kHome, 3), 0, counting);
    row(movement(MovementKind::Battle, kHome, kFar, 0), 0, arrived);
    EXPECT_THAT(sentIds(), Contains(MSG_REQUEST_SHIPTEAMINFO::kId));

    pass(0.4f);
    EXPECT_EQ(late, 0);
    pass(0.2f);
    EXPECT_EQ(late, 1);
    pass(2);
    EXPECT_EQ(timed.remainingSeconds(), 1);
    EXPECT_EQ(counting, 0);
    pass(1.6f);
    EXPECT_EQ(timed.remainingSeconds(), 0);
    EXPECT_EQ(counting, 1);
    pass(5);
    // At 9.2 s late and counting stand at 1 each and arrived at 0: an expired row does not fire
    // again.
    EXPECT_EQ(late + counting + arrived, 2) << "a fleet that has arrived stays";
}

TEST_F(RadarFleetListTest, ARowTakesOnlyTheNameOfTheGalaxyThatItAskedAbout) {
    int expiries = 0;
    auto record = movement(MovementKind::Hostile, kFar, kHome, 300);
    record.ownerAccountId = -1;
    record.ownerName = "";
    RadarFleetItem& item = row(record, 0, expiries);
    // Clears what making the row has sent, so that the next read holds only the question sent by
    // initLayout.
    sentIds();
    ASSERT_TRUE(item.initLayout());
    const auto asked = sent();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].id(), MSG_REQUEST_USERINFO::kId);

    receive(MSG_RESP_USERINFO{.playerId = 5, .name = "Wrong", .galaxyId = kHome});
    item.updateData();
    EXPECT_THAT(textOf(item), Not(HasSubstr("Wrong")));
    // The galaxy id decides, not the player id: the first answer for kFar is taken, and a second
    // one for the same galaxy no longer replaces it.
    receive(MSG_RESP_USERINFO{.playerId = 6, .name = "Kira", .galaxyId = kFar});
    receive(MSG_RESP_USERINFO{.playerId = 5, .name = "Late", .galaxyId = kFar});
    item.updateData();
    EXPECT_EQ(textOf(item), "Attack coming from Kira");
}

TEST_F(RadarFleetListTest, NamesFromTheServerShowAsPlainTextWhateverTheyHold) {
    // Each fills a row from the movement's name and another from the answer about the galaxy it comes from.
    const std::string full(32, 'Q');  // no terminator: the next field follows at once
    const struct {
        std::string name, shown;
    } cases[] = {
        {"<b>Vex</b> &amp; <a href='x'>", "<b>Vex</b> &amp; <a href='x'>"},
        {"100%s%n%d", "100%s%n%d"},
        {"银河的指挥官", "银河的指挥官"},
        {full, full},
    };
    RadarFleetList& list = fleetTabs(FleetTab::Mine);
    int fleet = 1;
    for (const auto& each : cases) {
        receive(movements({{fleet, MovementKind::Own, kHome, kFar + fleet, 300, each.name}}));
        frames();
        ASSERT_TRUE(list.rowOf(fleet)) << each.name;
        EXPECT_EQ(textOf(*list.rowOf(fleet)), "Under way to " + each.shown);

        // `list` is still used after the switch, so the test relies on one list object serving
        // both tabs.
        events_->enterPage(static_cast<int>(FleetTab::Enemy));
        receive(movements({{fleet + 100, MovementKind::Hostile, kFar + fleet, kHome, 300, "", -1}}));
        frames();
        sent();
        // The name is followed at once by the corps name, which must not run into it.
        receive(Wire(MSG_RESP_USERINFO::kId, sizeof(MSG_RESP_USERINFO))
                    .i32(4, 5)
                    .text(16, each.name)
                    .text(48, "Corps")
                    .i32(96, kFar + fleet));
        frames();
        ASSERT_TRUE(list.rowOf(fleet + 100)) << each.name;
        EXPECT_EQ(textOf(*list.rowOf(fleet + 100)), "Attack coming from " + each.shown);
        events_->enterPage(static_cast<int>(FleetTab::Mine));
        ++fleet;
    }
}

TEST_F(RadarFleetListTest, NewMovementsStopAtAFleetAlreadyListedAndACancelAsksAgainOnLeaving) {
    RadarFleetList& list = fleetTabs(FleetTab::Mine);
    receive(movements({{1, MovementKind::Own, kHome, kFar, 300}, {2, MovementKind::Hostile, kFar, kHome, 300}}));
    frames();
    EXPECT_TRUE(list.rowOf(1));
    EXPECT_FALSE(list.rowOf(2)) << "an attack is not the player's own";

    // The answer repeats a listed fleet first, and all that follows it is taken as listed too.
    receive(movements({{1, MovementKind::Own, kHome, kFar, 300}, {3, MovementKind::Own, kHome, kFar, 300}}));
    frames();
    EXPECT_FALSE(list.rowOf(3));
    // A fresh list starts from the first movement.
    radar().reRequestJumpShipTeamInfoDatas();
    EXPECT_THAT(sentIds(), Contains(MSG_REQUEST_JUMPSHIPTEAMINFO::kId));
    receive(movements({{3, MovementKind::Own, kHome, kFar, 300}, {1, MovementKind::Own, kHome, kFar, 300}}));
    frames();
    EXPECT_TRUE(list.rowOf(1) && list.rowOf(3));

    // Any recall's answer while the list shows has it ask again once it leaves.
    receive(Wire(MSG_RESP_CANCELJUMPSHIPTEAM::kId, 12).i32(4, 3).i32(8, 45));
    EXPECT_THAT(sentIds(), Not(Contains(MSG_REQUEST_JUMPSHIPTEAMINFO::kId)));
    events_->enterPage(static_cast<int>(FleetTab::Corps));
    EXPECT_THAT(sentIds(), Contains(MSG_REQUEST_JUMPSHIPTEAMINFO::kId)) << "a cancel answer came in while it showed";
    events_->enterPage(static_cast<int>(FleetTab::Mine));
    // Asking once clears the mark, so leaving the next tab sends nothing.
    EXPECT_THAT(sentIds(), Not(Contains(MSG_REQUEST_JUMPSHIPTEAMINFO::kId)));
}

TEST_F(RadarFleetListTest, ARowCountsTheSecondsOfTheClockThatHaveBegunSinceItsMovementCame) {
    using namespace std::chrono_literals;
    clock::freeze(clock::TimePoint(1'800'000'000s + 900ms));
    // On the Enemy tab an Own movement gets no row yet; the row is made only when the Mine tab is
    // entered, after the clock has moved.
    fleetTabs(FleetTab::Enemy);
    receive(movements({{1, MovementKind::Own, kHome, kFar, 300}}));
    // From .9 to 1.1 the clock enters a new second. Only 200 ms have passed, yet one second counts
    // as gone: 300 - 1 = 299.
    clock::advance(200ms);
    events_->enterPage(static_cast<int>(FleetTab::Mine));
    const auto* row = dynamic_cast<RadarFleetList&>(*events_->currentPage()).rowOf(1);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->remainingSeconds(), 299);
}

TEST_F(RadarFleetListTest, SecondsAtTheEndsOfTheirRangeKeepTheBarWithinIt) {
    int expiries = 0;
    auto stationed = movement(MovementKind::Stationed, kHome, kFar, -3);
    // Total minus remaining would be INT_MAX + 3 here, which an int cannot hold; the bar has to
    // stop at INT_MAX. For the second row INT_MIN - 5 has to stop at INT_MIN.
    stationed.totalSeconds = INT_MAX;
    RadarFleetItem& arrived = row(stationed, 0, expiries);
    auto odd = movement(MovementKind::Own, kHome, kFar, 5);
    odd.totalSeconds = INT_MIN;
    RadarFleetItem& underWay = row(odd, 0, expiries);
    for (RadarFleetItem* item : {&arrived, &underWay}) {
        ASSERT_TRUE(item->initLayout());
        item->updateData();
    }
    EXPECT_EQ(arrived.control<Scale9ProgressBar>("5")->getValue(), INT_MAX);
    EXPECT_EQ(underWay.control<Scale9ProgressBar>("5")->getValue(), INT_MIN);
}

}  // namespace
