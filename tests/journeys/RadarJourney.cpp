/*
 * Plays the radar dialog with taps and a clock that the test moves on, and checks the screen
 * against the sandbox world and the messages sent to it. Flights are put into the world while it
 * is set up, so their remaining times are known before the dialog opens. The helpers reach a row
 * by way of the HUD's current dialog, its events page and that page's fleet list, looked up anew
 * at each call because other dialogs take the radar's place in between. next takes an expected
 * request, and a bare sentIds call drops what was sent so far, so that a later check sees only
 * newer messages.
 */
#include "Common/QylUtils.h"
#include "Common/Widgets/SScale9ToggleButton.h"
#include "Common/Widgets/UIButton.h"
#include "Ctrl/RadarInfoCtrl.h"
#include "Net/Records/Fleets.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Fleet/ApronPanel.h"
#include "UI/Galaxy/GalaxyCtrl.h"
#include "UI/Galaxy/JumpFleetInfoViewer.h"
#include "UI/Galaxy/RadarFleetList.h"
#include "UI/Galaxy/RadarFrame.h"
#include "UI/Galaxy/RadarScanPage.h"
#include "UI/MainUI/HudControls.h"
#include "UI/MainUI/SwitchScreenUI.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "sandbox/Neighbours.h"
#include "sandbox/areas/Player.h"
#include "tests/support/game/Journey.h"

using namespace engine;
using testing::Contains;

namespace {

class RadarJourney : public Journey {
protected:
    static constexpr int kHour = 3600;

    struct Sent {
        int fleetId;
        sandbox::Neighbour target;
    };

    /// Sends one of the player's fleets to a neighbour, `flown` seconds into a flight of `seconds`.
    static Sent send(sandbox::World& world, int fleetId, size_t neighbour, int seconds, int flown) {
        // The target is returned with the fleet's id, because the tests look for its name on the
        // screen.
        const sandbox::Neighbour target = sandbox::nearestNeighbour(neighbour);
        world.galaxy.launch(fleetId, target.galaxyId, seconds, false);
        // The flight just launched is the last movement, so this has to follow the launch
        // directly. A flight of 7200 seconds with 600 flown arrives 7200 - 600 = 6600 seconds from
        // now.
        world.galaxy.movements.back().arrivesAt = sandbox::World::now() + seconds - flown;
        return {fleetId, target};
    }

    // Taps the view switch until the galaxy view runs, however many views come before it, and only
    // then the radar button. A failed assertion in here ends this helper, not the test that called
    // it.
    void openRadar() {
        while (!GalaxyCtrl::sharedGalaxyCtrl()->isRunning()) player.tap(hud().controls().viewSwitch->button());
        pass(1s);
        player.tap(hud().controls().radar);
        pass(0s);
        ASSERT_TRUE(radarFrame());
    }

    // Null while another dialog is the current one, even if the radar will come back after it. The
    // helpers below dereference the result, so they need the radar in front.
    static RadarFrame* radarFrame() { return hud().currentDialogAs<RadarFrame>(); }
    static RadarEventsDialog* events() { return radarFrame()->optionalControl<RadarEventsDialog>("6"); }
    // Null when the current page is not a fleet list.
    static RadarFleetList* fleetList() { return dynamic_cast<RadarFleetList*>(events()->currentPage()); }
    // The buttons' tags count from 1 and the tabs from 0, so tab 0 has the button "1/1".
    static SScale9ToggleButton* fleetTabButton(FleetTab tab) {
        return events()->optionalControl<SScale9ToggleButton>(concat("1/", static_cast<int>(tab) + 1));
    }
    // Finds the name of the icon by comparing the button's frame with the frames of the tab's
    // inactive and active icons. This relies on the same name giving the same frame object. The
    // result is empty if the button has no such sprite or shows neither icon.
    static std::string iconOf(FleetTab tab) {
        const auto* icon = dynamic_cast<const Sprite*>(fleetTabButton(tab)->childByTag(1));
        for (const bool active : {false, true}) {
            const std::string_view name = fleetTabIcon(static_cast<int>(tab), active);
            if (icon && icon->frame() == QylUtils::createIconSprite(name)) return std::string(name);
        }
        return "";
    }
    // Checks the tab after the tap, so that later expectations cannot pass or fail on the wrong
    // list.
    void chooseFleetTab(FleetTab tab) {
        player.tap(fleetTabButton(tab));
        pass(0s);
        ASSERT_EQ(events()->getTab(), static_cast<int>(tab));
    }
};

TEST_F(RadarJourney, FollowsFleetsUnderWayTabByTabAndRecallsOne) {
    Sent far{}, near{};
    start(Profile::Established, [&](sandbox::World& world) {
        const auto fleet = world.fleets.all.begin();
        far = send(world, fleet->first, 4, 2 * kHour, 600);
        // 480 of 600 seconds are flown, which leaves 120: enough for the steps before the arrival,
        // which needs more than 60 seconds left.
        near = send(world, std::next(fleet)->first, 11, 10 * 60, 10 * 60 - 120);
    });
    openRadar();
    EXPECT_EQ(next<MSG_REQUEST_MAPZONE_BY_RADAR>().zone, RadarScanPage::getMyStayZone());
    // The movements are asked for on opening, although the scan page is the one in front.
    next<MSG_REQUEST_JUMPSHIPTEAMINFO>();
    pass(1s);
    EXPECT_EQ(radarFrame()->getTab(), 0);
    EXPECT_TRUE(player.sees("Zone Scan") && player.sees("Current Zone"));
    player.screenshot("radar/scan");

    // The fleets' tabs start with the player's own, each with the way it goes.
    player.tap("Fleets");
    settle();
    ASSERT_EQ(radarFrame()->getTab(), 1);
    EXPECT_TRUE(player.sees("My Fleets"));
    EXPECT_EQ(iconOf(FleetTab::Mine), "icon_radar_my_fleets_02.png");
    EXPECT_EQ(iconOf(FleetTab::Enemy), "icon_radar_enemy_fleets_01.png");
    // Both rows are asserted, not just expected, because the lines below dereference them.
    ASSERT_TRUE(fleetList()->rowOf(far.fleetId) && fleetList()->rowOf(near.fleetId));
    EXPECT_TRUE(fleetList()->rowOf(far.fleetId)->isRecallable());
    EXPECT_TRUE(player.sees("Under way to") && player.sees(far.target.name) && player.sees(near.target.name));
    const RadarFleetItem& farRow = *fleetList()->rowOf(far.fleetId);
    // 7200 - 600 = 6600 seconds, with 30 to spare for the time that passed while the radar was
    // opened.
    EXPECT_NEAR(farRow.remainingSeconds(), 2 * kHour - 600, 30);
    EXPECT_TRUE(player.sees(QylUtils::GetTimeFormatP(farRow.remainingSeconds())));
    player.screenshot("radar/my-fleets");

    // Another player's attack, and the corps' reinforcements, name where they come from.
    const auto& movements = server.world()->galaxy.movements;
    chooseFleetTab(FleetTab::Enemy);
    EXPECT_TRUE(player.sees("Enemy Fleets") && player.sees("Attack coming from"));
    // Launched flights are added at the end, so the two sent by this test leave the attack at
    // index 0 and the corps' reinforcements at index 1.
    EXPECT_TRUE(player.sees(sandbox::neighbourAt(movements[0].from)->name));
    EXPECT_FALSE(player.sees(far.target.name));
    EXPECT_EQ(iconOf(FleetTab::Mine), "icon_radar_my_fleets_01.png");
    EXPECT_EQ(iconOf(FleetTab::Enemy), "icon_radar_enemy_fleets_02.png");
    ASSERT_TRUE(fleetList()->rowOf(movements[0].fleetId));
    EXPECT_FALSE(fleetList()->rowOf(movements[0].fleetId)->isRecallable());
    player.screenshot("radar/enemy-fleets");
    chooseFleetTab(FleetTab::Corps);
    EXPECT_TRUE(player.sees("Corps Fleets") && player.sees(sandbox::neighbourAt(movements[1].from)->name));

    // Back from a dialog that was opened over it, the radar shows the same tab with fresh movements.
    hud().changeDialog(DLG_SettingUI, true, true);
    pass(1s);
    EXPECT_FALSE(radar().isEnable());
    // Drops the requests sent so far, so that the one found below must come from the return to the
    // radar.
    sentIds();
    hud().changeBackDialog();
    pass(1s);
    ASSERT_TRUE(radarFrame());
    EXPECT_EQ(radarFrame()->getTab(), 1);
    EXPECT_EQ(events()->getTab(), static_cast<int>(FleetTab::Corps));
    EXPECT_THAT(sentIds(), Contains(MSG_REQUEST_JUMPSHIPTEAMINFO::kId));
    EXPECT_TRUE(radar().isEnable() && fleetList()->rowOf(movements[1].fleetId));

    // The details open the viewer of the fleet under way, which asks for the fleet and then for its owner.
    chooseFleetTab(FleetTab::Mine);
    // Read before the tap, because the viewer then takes the radar's place as the current dialog
    // and the list can no longer be reached through it.
    const int remaining = fleetList()->rowOf(far.fleetId)->remainingSeconds();
    player.tap(*fleetList()->rowOf(far.fleetId), "2");
    const auto asked = next<MSG_REQUEST_VIEWJUMPSHIPTEAM>();
    EXPECT_EQ(asked.fleetId, far.fleetId);
    EXPECT_EQ(asked.kind, MovementKind::Own);
    // On the map the sandbox gives the player's account the player's id.
    EXPECT_EQ(next<MSG_REQUEST_USERINFO>().accountId, sandbox::Player::kId);
    settle();
    auto* viewer = hud().currentDialogAs<JumpFleetInfoViewer>();
    ASSERT_TRUE(viewer);
    // The expected texts come from the server's own record of the fleet, not from what the client
    // holds.
    const MSG_RESP_SHIPTEAMINFO details = server.world()->fleets.detailsOf(*server.world()->fleets.find(far.fleetId));
    int ships = 0;
    for (const MSG_SHIPTEAM_BODY& slot : details.slots) ships += slot.count;
    // With no ships at all, the sum checked below would prove nothing about the slots.
    ASSERT_GT(ships, 0);
    const auto& commander = tables().FindPropertyMapBySecond(Table::Commander, details.skillId);
    EXPECT_TRUE(player.sees("Fleet Details") && player.sees(concat("Fleet: ", details.name.view())));
    EXPECT_TRUE(player.sees(concat("Ships: ", ships)));
    EXPECT_TRUE(player.sees(concat("Commander: ", commander.text("Name"))));
    EXPECT_TRUE(player.sees(concat("Accuracy: ", commander.text("Aim"), ".0")));
    EXPECT_TRUE(player.sees(concat("Electronics: ", commander.text("Electron"), ".0")));
    // The level is stored from 0 and shown from 1, so a stored 0 reads "1".
    EXPECT_EQ(viewer->control<Label>("3/4/1")->text(), std::to_string(details.commanderLevel + 1));
    const int home = sandbox::Player::kHomeGalaxy;
    // A galaxy's id is its column times the side of the map plus its row. The quotient is
    // therefore X and the remainder Y: with a side of 420, id 2107 is at 5, 7.
    EXPECT_TRUE(player.sees(concat("Owner's position: ", home / kGalaxySide, ", ", home % kGalaxySide)));
    EXPECT_TRUE(player.sees(concat("Time left: ", QylUtils::GetTimeFormatP(remaining))));
    EXPECT_EQ(viewer->control<ApronPanel>("12")->getShipTeamEditType(), EShipTeamEditType::View);
    player.screenshot("radar/fleet-details");

    // Closing it goes back to the radar, on the tab it was opened from, with the movements asked for afresh.
    EXPECT_FALSE(radar().isEnable());
    sentIds();
    player.tap(*viewer, "1/2/1");
    settle();
    ASSERT_TRUE(radarFrame());
    EXPECT_EQ(radarFrame()->getTab(), 1);
    EXPECT_EQ(events()->getTab(), static_cast<int>(FleetTab::Mine));
    EXPECT_THAT(sentIds(), Contains(MSG_REQUEST_JUMPSHIPTEAMINFO::kId));
    ASSERT_TRUE(fleetList()->rowOf(far.fleetId) && fleetList()->rowOf(near.fleetId));

    // One fleet turns round; the other arrives, leaves the list and is stationed at its target.
    player.tap(*fleetList()->rowOf(far.fleetId), "1");
    EXPECT_EQ(next<MSG_REQUEST_CANCELJUMPSHIPTEAM>().fleetId, far.fleetId);
    settle();
    ASSERT_TRUE(fleetList()->rowOf(far.fleetId));
    EXPECT_FALSE(fleetList()->rowOf(far.fleetId)->isRecallable());
    const RadarFleetItem& back = *fleetList()->rowOf(far.fleetId);
    // A recalled fleet needs as long to return as it has flown: about 600 seconds, not the 6600
    // that were left to its target.
    EXPECT_NEAR(back.remainingSeconds(), 600, 30);
    EXPECT_TRUE(player.sees("Returning to") && player.sees(QylUtils::GetTimeFormatP(back.remainingSeconds())));
    player.screenshot("radar/recalled");

    sentIds();
    const int left = fleetList()->rowOf(near.fleetId)->remainingSeconds();
    ASSERT_GT(left, 60);
    // Stops one second before the arrival, when the row must still be there. The two seconds after
    // that end one second past it.
    pass(std::chrono::seconds(left - 1));
    EXPECT_TRUE(fleetList()->rowOf(near.fleetId));
    pass(2s);
    EXPECT_FALSE(fleetList()->rowOf(near.fleetId));
    // The arrival itself makes the radar ask for the movements, with no tap in between.
    EXPECT_THAT(sentIds(), Contains(MSG_REQUEST_JUMPSHIPTEAMINFO::kId));
    EXPECT_FALSE(player.sees(near.target.name));
    EXPECT_TRUE(fleetList()->rowOf(far.fleetId));

    chooseFleetTab(FleetTab::Sent);
    EXPECT_TRUE(player.sees("Sent Fleets") && player.sees("Stationed at") && player.sees(near.target.name));
    ASSERT_TRUE(fleetList()->rowOf(near.fleetId));
    player.screenshot("radar/sent-fleets");

    // Bringing a stationed fleet home asks again for the movements at once.
    player.tap(*fleetList()->rowOf(near.fleetId), "1");
    // The same button "1" recalls a fleet under way and sends a stationed one home, each with its
    // own request.
    EXPECT_EQ(next<MSG_REQUEST_SHIPTEAMGOHOME>().fleetId, near.fleetId);
    next<MSG_REQUEST_JUMPSHIPTEAMINFO>();
    settle();
    EXPECT_FALSE(fleetList()->rowOf(near.fleetId));

    // Closed, the radar collects nothing.
    hud().closeDialog();
    pass(1s);
    EXPECT_FALSE(radar().isEnable());
}

// A new player has no radar building, so the call leaves the HUD without a dialog and only shows
// the toast.
TEST_F(RadarJourney, WithoutARadarBuildingOnlyATipShows) {
    start(Profile::NewPlayer);
    RadarUI_ShowRadarFrame(0);
    pass(0s);
    EXPECT_FALSE(hud().currentDialog);
    EXPECT_EQ(lastToast(), "Build a Radar Array first.");
}

// The argument picks page and tab together: -3 opens the scan page, and 2 opens the fleets on the
// enemy tab.
TEST_F(RadarJourney, OpensOnThePageThatItIsAskedFor) {
    start();
    RadarUI_ShowRadarFrame(-3);
    pass(0s);
    ASSERT_TRUE(radarFrame());
    EXPECT_EQ(radarFrame()->getTab(), 0);
    settle();
    // Needs the settling above, since the scanned galaxies come with the server's answer.
    EXPECT_FALSE(radar().isMapAreaInfoVectorEmpty());
    hud().closeDialog();
    pass(1s);

    // What the last visit scanned is gone as soon as the radar opens again.
    RadarUI_ShowRadarFrame(2);
    // Checked before any time passes, so the call itself must have emptied the list. After a
    // pause, the new scan could have filled it again.
    EXPECT_TRUE(radar().isMapAreaInfoVectorEmpty());
    pass(1s);
    ASSERT_TRUE(radarFrame());
    EXPECT_EQ(radarFrame()->getTab(), 1);
    EXPECT_EQ(events()->getTab(), static_cast<int>(FleetTab::Enemy));
    EXPECT_TRUE(player.sees("Enemy Fleets") && player.sees("Attack coming from"));
    EXPECT_EQ(iconOf(FleetTab::Mine), "icon_radar_my_fleets_01.png");
    EXPECT_EQ(iconOf(FleetTab::Enemy), "icon_radar_enemy_fleets_02.png");

    // The fleet tabs keep their tab while the scan shows.
    player.tap("Zone Scan");
    pass(0s);
    EXPECT_EQ(radarFrame()->getTab(), 0);
    EXPECT_FALSE(player.sees("Attack coming from"));
    player.tap("Fleets");
    settle();
    EXPECT_EQ(events()->getTab(), static_cast<int>(FleetTab::Enemy));
    EXPECT_TRUE(player.sees("Enemy Fleets") && player.sees("Attack coming from"));
}

}  // namespace
