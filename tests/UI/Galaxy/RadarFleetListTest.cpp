#include "UI/Galaxy/RadarFleetList.h"

#include "Common/Widgets/SimpleHtmlParser.h"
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
        RadarFleetItem* made = RadarFleetItem::create(record, elapsed, false);
        made->setTimeoutCallback({made, [&expiries](RadarFleetItem*) { ++expiries; }});
        stage().addChild(made);
        return *made;
    }
    /// What the row's rich text shows, word after word.
    static std::string textOf(const RadarFleetItem& item) {
        std::string shown;
        const auto* view = item.optionalControl<SimpleHtmlParser>("3");
        for (const Node* entry : view->getContent()->children()) {
            for (const Node* word : entry->children()) shown += dynamic_cast<const Label&>(*word).text();
        }
        return shown;
    }
};

TEST_F(RadarFleetListTest, EachTabListsItsOwnKindAndSaysWhichMayBeRecalled) {
    using enum MovementKind;
    const struct {
        MovementKind kind;
        int from, to, remaining;
        FleetTab tab;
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
    EXPECT_EQ(late + counting + arrived, 2) << "a fleet that has arrived stays";
}

TEST_F(RadarFleetListTest, ARowTakesOnlyTheNameOfTheGalaxyThatItAskedAbout) {
    int expiries = 0;
    auto record = movement(MovementKind::Hostile, kFar, kHome, 300);
    record.ownerAccountId = -1;
    record.ownerName = "";
    RadarFleetItem& item = row(record, 0, expiries);
    sentIds();
    ASSERT_TRUE(item.initLayout());
    const auto asked = sent();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].id(), MSG_REQUEST_USERINFO::kId);

    receive(MSG_RESP_USERINFO{.playerId = 5, .name = "Wrong", .galaxyId = kHome});
    item.updateData();
    EXPECT_THAT(textOf(item), Not(HasSubstr("Wrong")));
    receive(MSG_RESP_USERINFO{.playerId = 6, .name = "Kira", .galaxyId = kFar});
    receive(MSG_RESP_USERINFO{.playerId = 5, .name = "Late", .galaxyId = kFar});
    item.updateData();
    EXPECT_EQ(textOf(item), "Attack coming from Kira");
}

}  // namespace
