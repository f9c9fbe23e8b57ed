/*
 * Plays through what a player can do with a building, with the real client talking to a sandbox
 * server whose World the test may alter before the start or hold while it runs. A test selects a
 * building, taps the action bar and the boxes that follow by their labels, then compares three
 * things: what is on screen, what the building node says and which requests went out. Selection is
 * the shared state behind it all, since the bar and its boxes act on the selected building. Calls
 * to sentIds() with the result dropped clear the list, so that a later check sees just the
 * requests made after them.
 */
#include "Common/Widgets/SButton.h"
#include "Ctrl/GalaxyMapCtrl.h"
#include "Net/NetCtrl.h"
#include "Net/Records/Galaxy.h"
#include "UI/Galaxy/RadarFrame.h"
#include "UI/Home/BuildingPopupMenu.h"
#include "UI/Home/HomeCtrl.h"
#include "UI/Home/QenBuild.h"
#include "UI/MainUI/BuildLevelInfoUI.h"
#include "UI/MainUI/SBuyResourceBox.h"
#include "tests/support/game/Journey.h"

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

namespace {

using Kind = BuildingKind;
using sandbox::World;

// Path to the close button inside a box. The same path fits the spending box, the resource box and
// the building panel closed here.
constexpr std::string_view kClose = "1/2/1";

/// The grown colony has two queues, of which the radar takes one for a quarter of an hour.
class BuildingActionsJourney : public Journey {
protected:
    static HomeCtrl& home() { return *HomeCtrl::sharedHomeCtrl(); }
    static bool barIsShown() { return BuildingPopupMenu::sharedBuildingPopupMenu()->isShown(); }
    // The pointer is dereferenced unchecked, so the building must exist. Where a test expects it
    // to be gone, it asks home() for the pointer instead.
    static QenBuild& node(Kind kind) { return *home().getBuildByBuildID(kind); }
    static int64_t stock(Resource resource) { return playerState().stock(resource); }

    // Reaches into the server's own list, not the client's nodes. The kind must be present,
    // because the search result is dereferenced without a check, and the reference is good only
    // while the world's list stays as it is.
    static sandbox::Buildings::Building& site(World& world, Kind kind) {
        return *std::ranges::find(world.buildings.home, kind, &sandbox::Buildings::Building::kind);
    }
    // Work counts as running until readyAt, so a time in the future takes up a build queue and 0
    // frees one.
    static void occupy(World& world, Kind kind, int seconds) { site(world, kind).readyAt = World::now() + seconds; }

    void select(Kind kind) {
        player.tapBuilding(kind);
        pass(1s);
    }
    void choose(std::string_view text) {
        player.tap(text);
        pass(1s);
    }
    // Ends with the tap on Confirm. With a free queue the work then starts; with full queues the
    // same taps lead to the offer to finish other work.
    void upgrade(Kind kind) {
        select(kind);
        choose("Upgrade");
        choose("Confirm");
    }
    // The building being placed becomes the selected one, and its own confirm button is tapped.
    // What follows depends on the test's setup: the box for full queues, the box for missing
    // resources, or the request itself.
    void place(Kind kind) {
        home().AddBuilding(kind, false);
        pass(1s);
        player.tap(home().getSelectedBuilding()->confirmButton());
        pass(1s);
    }
    // Sends the whole building list again while a bar or box is open, which takes the selection
    // away from under it.
    void resendBuildings() {
        server.world()->buildings.sendBuildingsOf(sandbox::Player::kHomeGalaxy);
        pass(1s);
    }
    // Waits for outstanding answers first, since a stock changed on one side alone would differ.
    // The server's figures are copied in one statement, so the handle from server.world() is
    // released before the comparisons.
    void expectStocksInStep() {
        settle();
        const MSG_RESP_PLAYERRESOURCE held = server.world()->player.resources;
        for (const auto resource :
             {Resource::Metal, Resource::He3, Resource::Funds, Resource::MallPoints, Resource::Vouchers}) {
            EXPECT_EQ(stock(resource), stockOf(held, resource)) << static_cast<int>(resource);
        }
    }
};

// Three rounds on one building: stop and cancel, stop and confirm, then start again and finish.
// The metal must return to the exact figure noted at the start, so a refund reduced by the
// research discount or paid at list price would show.
TEST_F(BuildingActionsJourney, AnUpgradeIsRefundedWhenStoppedAndFinishedWithVouchers) {
    start();
    const int64_t metal = stock(Resource::Metal);
    select(Kind::TradeCenter);
    player.screenshot("home/action-bar");
    EXPECT_TRUE(player.sees("Trade Exchange (Lv 3)"));
    choose("Upgrade");
    choose("Confirm");
    EXPECT_EQ(+next<MSG_REQUEST_CREATEBUILD>().index, node(Kind::TradeCenter).index());
    EXPECT_EQ(stock(Resource::Metal), metal - 5280);  // 5500, less 4% for research
    EXPECT_FALSE(player.sees("Upgrade"));
    player.screenshot("home/action-bar-busy");

    choose("Stop");
    player.screenshot("home/stop-upgrade");
    // Declining the question must leave the work running; the same button is then tapped again and
    // confirmed.
    choose("Cancel");
    EXPECT_TRUE(node(Kind::TradeCenter).isCountingDown());
    choose("Stop");
    choose("Confirm");
    EXPECT_FALSE(node(Kind::TradeCenter).isCountingDown());
    EXPECT_EQ(stock(Resource::Metal), metal);

    choose("Upgrade");
    choose("Confirm");
    choose("Speed up");
    choose("Vouchers");
    const auto request = next<MSG_REQUEST_SPEEDBUILDING>();
    EXPECT_EQ(static_cast<int>(request.payment), 1);
    EXPECT_EQ(stock(Resource::Vouchers), 798);
    // Unchanged mall points show that the vouchers alone paid.
    EXPECT_EQ(stock(Resource::MallPoints), 2500);
    // The bar has to follow the finished work without a new selection: the level goes from 3 to 4
    // and Upgrade is offered again.
    EXPECT_TRUE(player.sees("Trade Exchange (Lv 4)") && player.sees("Upgrade"));
    expectStocksInStep();
}

// Frees the radar's queue and gives one to a cannon in the port, so the work to be offered lies
// outside the view the player is in.
TEST_F(BuildingActionsJourney, FullQueuesOfferTheWorkThatEndsFirstEvenInThePort) {
    start(Profile::Established, [](World& world) {
        site(world, Kind::Radar).readyAt = 0;
        occupy(world, Kind::ThorCannon, 3000);
    });
    // As they were received, the cannon's time is the longer of the two.
    pass(2500s);
    // The cannon now has about 3000 - 2500 = 500 seconds left, less than this new upgrade needs.
    // Comparing the times as received would offer the wrong building.
    upgrade(Kind::TradeCenter);
    sentIds();

    upgrade(Kind::CivicCenter);
    EXPECT_TRUE(player.sees("Finish Storm Cannon right now?"));
    player.screenshot("home/queues-full");
    player.tap(*SUseMoneyBox::existing(), kClose);
    EXPECT_THAT(sentIds(), IsEmpty());

    choose("Upgrade");
    choose("Confirm");
    choose("Mall Points");
    // Speeding up is priced by started spans of 600 seconds, so the cannon's 500 or so cost one
    // point. The upgrade that was waiting then starts by itself, as the countdown below shows.
    EXPECT_EQ(stock(Resource::MallPoints), 2499);
    EXPECT_TRUE(node(Kind::CivicCenter).isCountingDown());
    choose("Speed up");
    choose("Mall Points");
    EXPECT_TRUE(player.sees("Colony Hub reached Lv 7"));
    expectStocksInStep();
}

// Radar and cannon fill both queues and there is no metal, so placing meets two hurdles in turn.
// The first attempt is given up at the queue, the second frees a queue but is given up at the
// price, and the third goes through.
TEST_F(BuildingActionsJourney, PlacingGoesThroughTheQueueAndThePrice) {
    start(Profile::Established, [](World& world) {
        occupy(world, Kind::ThorCannon, 300);
        world.player.resources.metal = 0;
    });
    place(Kind::Library);
    player.tap(*SUseMoneyBox::existing(), kClose);
    EXPECT_EQ(home().getSceneState(), BuildingScene::SCENE_IDLE);

    place(Kind::Library);
    choose("Vouchers");
    player.tap(*SBuyResourceBox::existing(), kClose);
    EXPECT_EQ(home().getSceneState(), BuildingScene::SCENE_IDLE);
    // The speed-up did go out, so the list is not empty; what must be missing is the order to
    // build.
    EXPECT_THAT(sentIds(), Not(Contains(MSG_REQUEST_CREATEBUILD::kId)));

    place(Kind::Library);
    const QenBuild* library = home().getSelectedBuilding();
    // An answer about a building in the port is not for the one that is being placed.
    server.push(MSG_RESP_CREATEBUILD{.kind = static_cast<int>(Kind::Meteor), .level = -1, .index = 150});
    // Lets the pushed answer arrive without moving the clock.
    pass(0s);
    // A node being placed has no record until the server answers for it. Index 150 and another
    // kind must not give it one.
    EXPECT_FALSE(library->record());
    choose("Buy");
    ASSERT_TRUE(library->record());
    // The record must carry the position at which the player put the building down.
    EXPECT_EQ(+library->record()->x, library->position().x);
    EXPECT_TRUE(player.sees("Library (Lv 1)") && player.sees("Speed up") && !player.sees("Stop"));

    // The bar has no Stop for a first level, so the request is sent directly. Its answer has to
    // remove the node, the selection and the bar together.
    net().send_MSG_REQUEST_CANCELBUILD(library->index());
    settle();
    EXPECT_FALSE(home().getBuildByBuildID(Kind::Library) || home().getSelectedBuilding() || barIsShown());
    expectStocksInStep();
}

TEST_F(BuildingActionsJourney, TheBarActsOnlyOnWhatIsStillSelected) {
    start();
    select(Kind::TradeCenter);
    const int radar = node(Kind::Radar).index();
    // An answer nobody asked for: the radar must go on counting, and the bar must stay with the
    // Trade Exchange.
    server.push(MSG_RESP_CANCELBUILD{.index = radar});
    pass(1s);
    EXPECT_TRUE(node(Kind::Radar).isCountingDown());
    net().send_MSG_REQUEST_CANCELBUILD(radar);
    // An upgrade uses the same request as a new building, with the index of the existing one.
    // Stopping and restarting the radar this way changes a building other than the selected one.
    net().send_MSG_REQUEST_CREATEBUILD(Kind::Radar, uint16_t{}, uint16_t{}, radar);
    settle();
    pass(1s);
    EXPECT_TRUE(player.sees("Trade Exchange (Lv 3)"));

    choose("Upgrade");
    resendBuildings();
    EXPECT_FALSE(barIsShown());
    sentIds();
    // The question is still open although its building is no longer selected. That this tap orders
    // nothing is proved further down, where the radar's two requests are the only ones found.
    choose("Confirm");
    select(Kind::Radar);
    choose("Enter");
    ASSERT_TRUE(hud().currentDialogAs<RadarFrame>());
    EXPECT_EQ(hud().currentDialogAs<RadarFrame>()->getTab(), 0);
    hud().closeDialog();
    pass(1s);
    // The radar asks for its fleets and scans; nothing else has gone out.
    EXPECT_THAT(sentIds(),
                testing::UnorderedElementsAre(MSG_REQUEST_JUMPSHIPTEAMINFO::kId, MSG_REQUEST_MAPZONE_BY_RADAR::kId));
    select(Kind::Radar);
    choose("Speed up");
    resendBuildings();
    // The same rule for the spending box: a choice made after the list was replaced must not pay
    // for anything.
    choose("Vouchers");
    EXPECT_THAT(sentIds(), IsEmpty());
}

TEST_F(BuildingActionsJourney, ABubbleTappedWhileAnotherIsSelectedLetsThatOneGo) {
    start();
    // The shipyard's screen comes later: asking for it is logged.
    for (const auto& [tapped, opens] : {std::pair{Kind::MetalMine, false}, {Kind::Shipyard, true}}) {
        select(Kind::TradeCenter);
        ASSERT_TRUE(barIsShown());
        sentIds();
        player.tap(node(tapped).getBuildingIconBg());
        pass(1s);
        EXPECT_EQ(home().getSelectedBuilding(), nullptr) << static_cast<int>(tapped);
        EXPECT_EQ(home().getSceneState(), BuildingScene::SCENE_IDLE);
        EXPECT_FALSE(barIsShown());
        EXPECT_EQ(
            hud().getCurrentDialogID() == DLG_SShipUI || log.text().find("the dialog of type 70") != std::string::npos,
            opens);
        // The comparison yields 1 for the mine and 0 for the shipyard, so a collected bubble sends
        // exactly one request and the other none.
        EXPECT_EQ(std::ranges::count(sentIds(), MSG_REQUEST_GETSTORAGERESOURCE::kId), tapped == Kind::MetalMine);
    }
}

// The extra queue lasts 60 seconds, which is enough to start a third piece of work beside the
// radar and the cannon. After 61 seconds the limit is back to two while all three go on.
TEST_F(BuildingActionsJourney, TimedQueuesCountOnlyWhileTheyRun) {
    start(Profile::Established, [](World& world) {
        world.player.extend(enPlayerTimeQueueType::BuildQueues, 60);
        occupy(world, Kind::ThorCannon, 5000);
    });
    upgrade(Kind::TradeCenter);
    EXPECT_TRUE(node(Kind::TradeCenter).isCountingDown());
    pass(61s);
    settle();
    EXPECT_EQ(playerState().GetTechInfoCtrl().getMaxBuildQueue(), 2);

    // Three are at work, so finishing one frees no queue.
    sentIds();
    upgrade(Kind::MergingCenter);
    // Paying would leave two at work in two queues, still no room, so the client must refuse
    // before spending.
    choose("Vouchers");
    EXPECT_EQ(lastToast(), "Every build queue is still busy.");
    EXPECT_THAT(sentIds(), Not(Contains(MSG_REQUEST_CREATEBUILD::kId)));
    // Goes past the client's own check, to see that the server does not start the work either.
    net().send_MSG_REQUEST_CREATEBUILD(Kind::MergingCenter, uint16_t{}, uint16_t{}, node(Kind::MergingCenter).index());
    settle();
    EXPECT_FALSE(node(Kind::MergingCenter).isCountingDown());
}

TEST_F(BuildingActionsJourney, TheWarehouseHoldsWhatTheClientSaysIsProduced) {
    start();
    select(Kind::Warehouse);
    // The figures come in pairs of amount and capacity, for He3, metal and funds. Large round ones
    // are shortened, 240'000 to 240K and 2'500'000 to 2.5M, while 56'789 is written out.
    server.push(MSG_RESP_STORAGERESOURCE{{}, 1234, 240'000, 56'789, 2'500'000, 7, 900});
    pass(0s);
    choose("Info");
    player.screenshot("home/warehouse");
    const Sight sight;
    for (const auto& [name, figures] :
         {std::pair{"He3", "1234 / 240K"}, {"Metal", "56789 / 2.5M"}, {"Funds", "7 / 900"}}) {
        // Nearly equal heights prove that a figure stands in the row of its own name, which seeing
        // both texts would not.
        EXPECT_NEAR(sight.find(name).value().y, sight.find(figures).value().y, 6) << name;
    }
    player.tap(*BuildLevelInfoUI::getInstance(), kClose);

    // The first tap takes what the mine has made.
    select(Kind::MetalMine);
    select(Kind::MetalMine);
    {
        auto world = server.world();
        // Puts the last collection an hour back, so exactly one hour's output waits. The block
        // releases the world before the client goes on.
        site(*world, Kind::MetalMine).collectedAt = World::now() - 3600;
    }
    const int64_t metal = stock(Resource::Metal);
    const int hourly = PlayerInfoCtrl::GetBulidingMetal(node(Kind::MetalMine).record()->level);
    ASSERT_EQ(playerState().GetAddPersent(Resource::Metal), 36);  // a boost and research
    choose("Collect");
    // An hour's output with 36% added, so 1000 an hour would give 1360. The margin of 2 takes up
    // rounding and the seconds that pass meanwhile.
    EXPECT_NEAR(stock(Resource::Metal) - metal, hourly * 1.36, 2);
    expectStocksInStep();
}

TEST_F(BuildingActionsJourney, InformationComesFromThePlanetsOwnTables) {
    start();
    select(Kind::TradeCenter);
    choose("Info");
    player.screenshot("home/building-info");
    EXPECT_TRUE(player.sees("Opens the auctions") && player.sees("Black market rate: 56%"));
    // Each placeholder is replaced once: the second {Range} stays as it was written.
    EXPECT_EQ(BuildingScene::checkFortificationInfo("{Range} {Assault} {Range}", Kind::ParticleCannon, 0),
              "4 400 {Range}");
    // A building without such a value gets an empty text in place of the placeholder.
    EXPECT_EQ(BuildingScene::checkFortificationInfo("<{Endure}>", Kind::Park, 0), "<>");

    // The open panel must go first, or the check below would find it and not notice that no new
    // one was made.
    BuildLevelInfoUI::destroyUI();
    galaxyMap().visit.kind = GalaxyKind::ResourcePlanet;
    choose("Info");
    EXPECT_FALSE(BuildLevelInfoUI::getInstance());

    galaxyMap().visit.kind = GalaxyKind::None;
    hud().switchView(MAINVIEW_SpacePort);
    pass(3s);
    select(Kind::SpaceStation);
    // Set after the station is selected, so that only the source of the information changes. Here
    // Info does open, unlike for the home building above.
    galaxyMap().visit.kind = GalaxyKind::ResourcePlanet;
    choose("Info");
    EXPECT_TRUE(player.sees("Corps Station") && player.sees("Each level raises the bonus"));
}

}  // namespace
