/*
 * Plays the sending of fleets from the galaxy map through the game's own interface, with a sandbox
 * server answering it. Both tests open the dispatch dialog on a target, pick fleets by their cards
 * and send them; then they compare the requests, the balances and the radar dialog with what was
 * chosen. The fixture looks its dialogs up afresh on each call, because the radar takes the
 * dispatch dialog's place as the HUD's current one. Figures that come from the cards must
 * therefore be read before sending.
 */
#include "Common/Widgets/SScale9ButtonList.h"
#include "Common/Widgets/UIButton.h"
#include "Net/Records/Fleets.h"
#include "Net/Records/Galaxy.h"
#include "UI/Battle/SEctypeMapFleetItem.h"
#include "UI/Battle/SSpaceportMapView.h"
#include "UI/Galaxy/GalaxyCtrl.h"
#include "UI/Galaxy/RadarFleetList.h"
#include "UI/Galaxy/RadarFrame.h"
#include "UI/Galaxy/SDispatchFleetUI.h"
#include "UI/MainUI/HudControls.h"
#include "UI/MainUI/SCommonMsgBox.h"
#include "UI/MainUI/SwitchScreenUI.h"
#include "sandbox/Neighbours.h"
#include "sandbox/areas/Galaxy.h"
#include "sandbox/areas/Player.h"
#include "tests/support/game/Journey.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class DispatchJourney : public Journey {
protected:
    static GalaxyCtrl& map() { return *GalaxyCtrl::sharedGalaxyCtrl(); }
    static SDispatchFleetUI* dialog() { return hud().currentDialogAs<SDispatchFleetUI>(); }
    // Needs the dispatch dialog to be open. The result is null while the list is absent or holds
    // no such card, and choose() relies on that to poll.
    static SEctypeMapFleetItem* card(int fleetId) {
        auto* list = dialog()->optionalControl<SScale9ButtonList>("4/4");
        return list ? dynamic_cast<SEctypeMapFleetItem*>(list->GetButtonByTag(fleetId)) : nullptr;
    }
    static RadarFrame* radarFrame() { return hud().currentDialogAs<RadarFrame>(); }
    // Null unless the radar's current page is the fleet list, so a test can assert on it before it
    // asks for rows.
    static RadarFleetList* fleetList() {
        auto* events = radarFrame()->optionalControl<RadarEventsDialog>("6");
        return events ? dynamic_cast<RadarFleetList*>(events->currentPage()) : nullptr;
    }
    static bool boxOpen() { return SCommonMsgBox::existing() && SCommonMsgBox::existing()->isOpen(); }

    // Half a second passes before isFilling() is first read, so that a fill about to begin is not
    // taken for one already over.
    void letFill() {
        pass(500ms);
        while (map().isFilling()) pass(1s);
        player.frames();
    }
    /// Opens the send-fleet dialog on a galaxy through its menu on the map.
    void openDialogOn(int galaxyId) {
        while (!map().isRunning()) player.tap(hud().controls().viewSwitch->button());
        letFill();
        map().goToGalaxy(galaxyId);
        letFill();
        player.tapGalaxy(galaxyId);
        player.tap("Send Fleets");
        pass(1s);
        // A failed ASSERT leaves this helper and not the test that called it. It also needs the
        // void return type.
        ASSERT_TRUE(dialog());
        EXPECT_EQ(next<MSG_REQUEST_JUMPGALAXYSHIP>().galaxyId, galaxyId);
        EXPECT_EQ(next<MSG_REQUEST_SPACEINFO>().galaxyId, galaxyId);
    }
    void choose(int fleetId) {
        // The card is looked up again on every poll, since it may not exist yet when the dialog
        // has just opened, and a tap has to wait until it is filled.
        player.waitFor([&] { return card(fleetId) && card(fleetId)->isFilled(); }, "the fleet's card");
        player.tap(card(fleetId));
        ASSERT_TRUE(card(fleetId)->IsSelected());
    }
    /// The player's fleets at home, in the order of their ids.
    std::vector<int> fleetsAtHome() {
        std::vector<int> ids;
        for (const auto& [id, fleet] : server.world()->fleets.all) {
            if (!server.world()->galaxy.isAway(id)) ids.push_back(id);
        }
        return ids;
    }
};

TEST_F(DispatchJourney, TwoFleetsShortOfHe3AreToppedUpSentOnceAndFollowedOnTheRadar) {
    start(Profile::Established);
    const sandbox::Neighbour target = sandbox::nearestNeighbour(0);
    // The two fleets that are not full: 60 % and 15 %.
    const std::vector<int> fleets = fleetsAtHome();
    ASSERT_EQ(fleets.size(), 3u);
    // The indices hold because of the size check above; fleets[0] is the full one and stays at
    // home.
    const int longWatch = fleets[1], outriders = fleets[2];
    openDialogOn(target.galaxyId);
    EXPECT_TRUE(player.sees("Send Fleets") && player.sees(target.name));
    EXPECT_TRUE(player.sees("Fleets chosen: 0 / 60"));
    auto* port = dialog()->optionalControl<SSpaceportMapView>("4/10");
    ASSERT_TRUE(port);
    EXPECT_EQ(port->npcShips().size(), 3u) << "the holder's guard";

    choose(outriders);
    choose(longWatch);
    // Summed up before the send, because the cards cannot be reached once the radar is the current
    // dialog.
    const int needs = card(outriders)->NeedHe3() + card(longWatch)->NeedHe3();
    EXPECT_GT(card(outriders)->NeedHe3(), 0);
    EXPECT_GT(card(longWatch)->NeedHe3(), 0);
    EXPECT_TRUE(player.sees("Fleets chosen: 2 / 60") && player.sees("Action points: 4"));
    pass(1s);
    player.screenshot("galaxy/dispatch");

    const int actionPoints = playerState().getPlayerResourceInfo().actionPoints;
    const int64_t he3 = playerState().getPlayerResourceInfo().he3;
    // The result is dropped on purpose: the call clears the way for the one below, which should
    // list just what this send causes.
    sentIds();
    player.tap(*dialog(), "4/1");
    ASSERT_TRUE(boxOpen());
    EXPECT_TRUE(player.sees("Speed Up"));
    player.screenshot("galaxy/dispatch-choice");
    player.tap(*SCommonMsgBox::existing(), "2/20");
    pass(1s);

    // The top-ups go first, in the cards' order, and the jump after them.
    std::vector<int> order;
    for (const int id : sentIds()) {
        // Other traffic is left out, so the check concerns the order of top-ups and jump alone:
        // two fleets give two loads and one jump for both.
        if (id == MSG_REQUEST_LOADSHIPTEAM::kId || id == MSG_REQUEST_JUMPSHIPTEAM::kId) order.push_back(id);
    }
    EXPECT_THAT(order, ElementsAre(1328, 1328, 1400));
    // Two fleets cost 4 points together. A client balance lower by 8 would mean that the same
    // charge was counted twice.
    EXPECT_EQ(playerState().getPlayerResourceInfo().actionPoints, actionPoints - 4) << "charged once";
    EXPECT_EQ(server.world()->player.resources.actionPoints, actionPoints - 4);
    EXPECT_EQ(int64_t{playerState().getPlayerResourceInfo().he3}, he3 - needs);

    // The radar follows them under way, and they arrive.
    ASSERT_TRUE(radarFrame());
    EXPECT_EQ(radarFrame()->getTab(), 1);
    EXPECT_TRUE(player.sees("My Fleets"));
    ASSERT_TRUE(fleetList());
    for (const int fleetId : {longWatch, outriders}) {
        ASSERT_TRUE(fleetList()->rowOf(fleetId)) << fleetId;
        EXPECT_GT(fleetList()->rowOf(fleetId)->remainingSeconds(), 0);
    }
    player.screenshot("galaxy/dispatch-radar");
    // Two seconds on top of the journey leave room for the arrival itself: a trip of 600 seconds
    // is given 602.
    const int seconds = sandbox::Galaxy::travelSeconds(sandbox::Player::kHomeGalaxy, target.galaxyId);
    pass(std::chrono::seconds(seconds + 2));
    for (const int fleetId : {longWatch, outriders}) {
        EXPECT_EQ(server.world()->fleets.find(fleetId)->galaxyId, target.galaxyId) << fleetId;
    }
}

TEST_F(DispatchJourney, AResourceStarTakesFleetsWithoutAChoiceAndTheRadarShowsThemSent) {
    // Set before start(), so that the game comes up at this size.
    windowSize = kWide;
    start(Profile::Established);
    const int planet = sandbox::nearestResourcePlanet();
    const int fleetId = fleetsAtHome().front();
    openDialogOn(planet);
    choose(fleetId);
    pass(1s);
    EXPECT_FALSE(dialog()->optionalControl<Node>("4/8")->isVisible());
    player.screenshot("galaxy/dispatch-resource-star-wide");

    const int actionPoints = playerState().getPlayerResourceInfo().actionPoints;
    player.tap(*dialog(), "4/1");
    EXPECT_FALSE(boxOpen());
    const auto sent = next<MSG_REQUEST_GOTORESOURCESTAR>();
    // One request carries the whole list of fleets: a count of 1 with the fleet's id in the first
    // entry.
    EXPECT_EQ(std::tuple(sent.galaxyId, sent.count, int{sent.entries[0]}), std::tuple(planet, 1, fleetId));
    pass(1s);
    // Looked for after the second has passed, so that a jump sent late would be found too. The
    // star must cost no action points either.
    EXPECT_FALSE(server.next<MSG_REQUEST_JUMPSHIPTEAM>());
    EXPECT_EQ(playerState().getPlayerResourceInfo().actionPoints, actionPoints);
    ASSERT_TRUE(radarFrame());
    EXPECT_TRUE(player.sees("Sent Fleets"));
    player.screenshot("galaxy/dispatch-sent-wide");
}

}  // namespace
