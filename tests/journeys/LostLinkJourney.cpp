/*
 * Breaks the link to the sandbox server at a chosen answer, or has the server fall silent, refuse
 * or vanish, and checks that the client ends with what the server holds. cutBefore() sets the
 * fault, runs the action that calls forth the answer, and waits until a further login is complete.
 * Several tests change a figure in the server's world without sending it, so that the client can
 * have learnt it from the new login alone. Objects on the client's side are looked up again after
 * a cut wherever the login may have replaced them.
 */
#include "App/MainViewCtrl.h"
#include "App/RegisterUI.h"
#include "Common/QylUtils.h"
#include "Common/Widgets/SButton.h"
#include "Common/Widgets/UIButton.h"
#include "Net/Records/Buildings.h"
#include "Net/Records/Fleets.h"
#include "Net/Records/Galaxy.h"
#include "Net/Records/Items.h"
#include "Net/Records/Login.h"
#include "Net/Records/Player.h"
#include "Net/Records/Quests.h"
#include "UI/Battle/ShipTeam.h"
#include "UI/Galaxy/GalaxyCtrl.h"
#include "UI/Galaxy/GalaxyMenu.h"
#include "UI/Galaxy/RadarFleetList.h"
#include "UI/Galaxy/RadarFrame.h"
#include "UI/Home/HomeCtrl.h"
#include "UI/Home/QenBuild.h"
#include "UI/Home/SpacePortCtrl.h"
#include "UI/MainUI/HudControls.h"
#include "UI/MainUI/SCommonMsgBox.h"
#include "UI/MainUI/SMallBuyBox.h"
#include "UI/MainUI/SWaitBox.h"
#include "UI/MainUI/SwitchScreenUI.h"
#include "UI/MainUI/UserInfoViewer.h"
#include "sandbox/Neighbours.h"
#include "sandbox/areas/Player.h"
#include "tests/support/game/Journey.h"

using namespace engine;
using testing::HasSubstr;

namespace {

/// The link cut at one moment or another: the game logs in again by itself and shows what the server holds, or it
/// says why it cannot.
class LostLinkJourney : public Journey {
protected:
    static MainViewName currentView() { return MainViewCtrl::shareMainViewCtrl()->getCurrentView(); }

    /// Cuts the link before the next answer of that kind, or where `act` cuts it, and waits for the login that follows.
    void cutBefore(std::optional<int> answerId, const std::function<void()>& act) {
        // Counted before act(), because the new login may already be made while act() runs; a
        // count taken later would wait for one login too many.
        const int logins = server.logins();
        server.faults()->cutBefore = answerId;
        act();
        // Both conditions are needed: just after the cut the client is not loading yet, and once
        // the server has counted the login the client may still be loading.
        player.waitFor([&] { return server.logins() > logins && !playerState().isLoading(); }, "the new login");
        pass(3s);  // for the figures to count up to the server's
        // A fault still set means that the answer was never sent, so that the test would have
        // passed without its cut. For cut() the value is empty from the start.
        EXPECT_FALSE(server.faults()->cutBefore) << "the link was never cut";
        EXPECT_FALSE(SCommonMsgBox::getSingleton()->isOpen());
    }
    void cut() {
        cutBefore({}, [this] { server.dropLinks(); });
    }
    /// Drops what the server has received of that kind so far.
    template <class Request>
    void forget() {
        // Requests still on their way have to arrive first, or they would outlast the loop and be
        // taken for the answer to a later tap.
        settle();
        while (server.next<Request>()) continue;
    }
    // Changes the server's side only. The client shows the new figure after a new login or after
    // sendResources(), which is what makes the figure a proof of either.
    void changeMetal(uint32_t metal) { server.world()->player.resources.metal = metal; }
};

// One case of the login test: the answer before which the link is cut, and the kind of account
// that logs in.
struct Step {
    const char* name;
    int answerId;
    sandbox::Profile profile;

    // GoogleTest finds this by the argument's type and prints the name in its messages, in place
    // of the struct's bytes.
    friend void PrintTo(const Step& step, std::ostream* out) { *out << step.name; }
};

class LoginStepJourney : public LostLinkJourney, public testing::WithParamInterface<Step> {};

TEST_P(LoginStepJourney, ACutLeadsToAQuietNewLoginAndTheServersState) {
    // Set before start(), since the answers in question are sent during the login that start()
    // goes through.
    server.faults()->cutBefore = GetParam().answerId;
    start(GetParam().profile, [](sandbox::World& world) { world.player.resources.metal = 432; });
    EXPECT_FALSE(server.faults()->cutBefore) << "the link was never cut";
    // The first login and one more: a cut at the game server also leads back to the login server,
    // and a single loss causes a single new attempt.
    EXPECT_EQ(server.connectionsMade(sandbox::Port::Login), 2);
    EXPECT_THAT(log.text(), HasSubstr("Lost the connection"));
    EXPECT_NE(currentView(), MAINVIEW_None);
    EXPECT_FALSE(SCommonMsgBox::getSingleton()->isOpen());
    EXPECT_TRUE(player.sees("432"));
    EXPECT_EQ(playerState().getGuid(), sandbox::Player::kId);
    EXPECT_EQ(playerState().getRegetstName(), server.world()->player.role.name.view());

    // And it goes on talking with the server.
    server.world()->player.resources.metal = 999;
    // The link is up and no login follows here, so the changed figure has to be sent for the
    // client to learn of it.
    server.world()->player.sendResources();
    pass(3s);  // the figure counts up to it
    EXPECT_TRUE(player.sees("999"));
}

// The answers of a login at which the link is cut, some of them for both kinds of account. The
// names become parts of test names, so they must be unique and hold only letters, digits and
// underscores.
constexpr Step kSteps[] = {
    {"LoginServerGreeting", MSG_RESP_LOGININFO::kId, sandbox::Profile::Established},
    {"LoginServerGreetingOfANewPlayer", MSG_RESP_LOGININFO::kId, sandbox::Profile::NewPlayer},
    {"HandOver", MSG_RESP_LOGINTOL::kId, sandbox::Profile::Established},
    {"HandOverOfANewPlayer", MSG_RESP_LOGINTOL::kId, sandbox::Profile::NewPlayer},
    {"GameServerLogin", MSG_RESP_LOGINTOG::kId, sandbox::Profile::Established},
    {"GameServerLoginOfANewPlayer", MSG_RESP_LOGINTOG::kId, sandbox::Profile::NewPlayer},
    {"Map", MSG_RESP_MAPBLOCK::kId, sandbox::Profile::Established},
    {"Role", MSG_ROLE_INFO::kId, sandbox::Profile::Established},
    {"Stocks", MSG_RESP_PLAYERRESOURCE::kId, sandbox::Profile::Established},
    {"Buildings", MSG_RESP_BUILDINFO::kId, sandbox::Profile::Established},
    {"Quests", MSG_RESP_TASKINFO::kId, sandbox::Profile::Established},
    {"QuestsOfANewPlayer", MSG_RESP_TASKINFO::kId, sandbox::Profile::NewPlayer},
};
INSTANTIATE_TEST_SUITE_P(Each, LoginStepJourney, testing::ValuesIn(kSteps),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LostLinkJourney, AGameServerThatFallsSilentInTheLoadingIsSaidAndTriedAgain) {
    launch();
    server.faults()->silent = sandbox::Port::Game;
    player.tap("TOUCH TO START");
    // The login request has to be in before the clock moves, so that the wait which follows is one
    // for the silent game server.
    next<MSG_CLIENT_LOGINTOG>();
    // Long enough for the client to give up waiting by itself; nothing tells it that the server is
    // silent.
    pass(31s);
    EXPECT_TRUE(player.sees("The servers cannot be reached."));
    // The server has to speak again before the tap, or the second attempt would end as the first
    // did.
    server.faults()->silent.reset();
    player.tap("Retry");
    finishLoading();
    EXPECT_NE(currentView(), MAINVIEW_None);
    EXPECT_FALSE(SCommonMsgBox::getSingleton()->isOpen());
}

TEST_F(LostLinkJourney, APurchaseWhoseAnswerIsLostShowsWhatTheServerHolds) {
    constexpr int kMetalCrate = 912;
    start();
    const int64_t points = playerState().stock(Resource::MallPoints);
    SMallBuyBox::show(kMetalCrate, false);
    // Changed after the login and not sent, so that seeing 246 later shows that the stocks came
    // afresh with the new login.
    changeMetal(246);
    cutBefore(MSG_RESP_BUYGOODS::kId, [this] { player.tap("Buy"); });
    pass(10s);  // the wait box's time
    // The box may never have been made, or be made and closed; either will do, as long as it no
    // longer blocks the player.
    EXPECT_FALSE(SWaitBox::existing() && SWaitBox::existing()->isOpen());
    // The server carried out the purchase before its answer was lost, so the new login has to
    // bring a lower balance, not the old one.
    EXPECT_LT(playerState().stock(Resource::MallPoints), points);
    EXPECT_EQ(playerState().stock(Resource::MallPoints), server.world()->player.resources.mallPoints);
    EXPECT_TRUE(player.sees("246"));
    // The mall is still the player's to use.
    SMallBuyBox::show(kMetalCrate, false);
    player.tap("Buy");
    EXPECT_EQ(lastToast(), "Purchased: Metal Crate");
    EXPECT_EQ(playerState().stock(Resource::MallPoints), server.world()->player.resources.mallPoints);
}

TEST_F(LostLinkJourney, ANamingWhoseAnswerIsLostEndsWithTheNameTheServerTook) {
    // Looks among the HUD's children on each call and gives null if there is no such dialog, so
    // that the same call finds it before the cut and shows that it has gone after it.
    const auto naming = []() -> RegisterUI* {
        for (const Ref<Node>& child : hud().children()) {
            if (auto* dialog = dynamic_cast<RegisterUI*>(child.get())) return dialog;
        }
        return nullptr;
    };
    start(sandbox::Profile::NewPlayer);
    player.waitFor("Report for Duty");
    player.tap(*naming(), "2/2/1");
    player.type("Vega Rey");
    // The dialog has no way out: with the confirm waiting for an answer that was lost, the player was held for good.
    cutBefore(MSG_RESP_UPDATEPLAYERNAME::kId, [this] { player.tap("Take Command"); });
    EXPECT_FALSE(naming());
    EXPECT_EQ(playerState().getPlayerRoleInfo().name.view(), "Vega Rey");
    // The portrait goes to the server in a request of its own, which must not be lost along with
    // the answer about the name.
    EXPECT_TRUE(server.next<MSG_REQUEST_SET_HEADPORTRAIT>());
}

TEST_F(LostLinkJourney, TheGalaxyMapsMenuWorksOnAfterACut) {
    start();
    const sandbox::Neighbour neighbour = sandbox::nearestNeighbour(0);
    player.tapGalaxy(neighbour.galaxyId);
    pass(1s);
    ASSERT_TRUE(player.sees("Profile"));
    changeMetal(135);
    cut();
    EXPECT_TRUE(player.sees("135"));
    // The menu is still there after the login, so the tap below needs no second tap on the planet.
    ASSERT_TRUE(player.sees("Profile"));
    // Without this, a request for a profile from before the cut could pass for the one that the
    // tap sends.
    forget<MSG_REQUEST_USERINFO>();
    player.tap("Profile");
    pass(1s);
    EXPECT_EQ(int{next<MSG_REQUEST_USERINFO>().galaxyId}, neighbour.galaxyId);
    EXPECT_TRUE(player.sees(neighbour.name));
}

TEST_F(LostLinkJourney, TheGalaxyMapFillsWhenItsFirstAnswersAreLost) {
    start();
    const sandbox::Neighbour neighbour = sandbox::nearestNeighbour(0);
    // The switch is tapped inside the action, so that the fault is already set when the map asks
    // for its first area.
    cutBefore(MSG_RESP_MAPAREA::kId, [this] {
        while (!GalaxyCtrl::sharedGalaxyCtrl()->isRunning()) player.tap(hud().controls().viewSwitch->button());
    });
    pass(1s);
    EXPECT_TRUE(player.sees(neighbour.name));
}

TEST_F(LostLinkJourney, TheRadarShowsTheFleetsThatTheServerHoldsAfterACut) {
    start();
    while (!GalaxyCtrl::sharedGalaxyCtrl()->isRunning()) player.tap(hud().controls().viewSwitch->button());
    pass(1s);

    // A fleet is under way, and the radar's answer about fleets under way is lost.
    const sandbox::Neighbour target = sandbox::nearestNeighbour(3);
    int fleetId = 0;
    {
        // The block lets go of the world before the link is cut; only the fleet's id is kept for
        // the check of the list.
        const auto world = server.world();
        fleetId = world->fleets.all.begin()->first;
        // Started on the server alone: the client has not been told, so a row for this fleet must
        // come from an answer after the new login.
        world->galaxy.launch(fleetId, target.galaxyId, 3600, false);
    }
    cutBefore(MSG_RESP_JUMPSHIPTEAMINFO::kId, [this] { player.tap(hud().controls().radar); });
    ASSERT_TRUE(hud().currentDialogAs<RadarFrame>());
    player.tap("Fleets");
    pass(1s);
    auto* events = hud().currentDialogAs<RadarFrame>()->optionalControl<RadarEventsDialog>("6");
    ASSERT_TRUE(events);
    const auto* list = dynamic_cast<RadarFleetList*>(events->currentPage());
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->rowOf(fleetId));
    EXPECT_TRUE(player.sees(target.name));
}

TEST_F(LostLinkJourney, TheRadarsScanShowsTheHomeZoneWhenItsAnswerIsLost) {
    start();
    while (!GalaxyCtrl::sharedGalaxyCtrl()->isRunning()) player.tap(hud().controls().viewSwitch->button());
    pass(1s);
    cutBefore(MSG_RESP_MAPZONE_BY_RADAR::kId, [this] { player.tap(hud().controls().radar); });
    ASSERT_TRUE(hud().currentDialogAs<RadarFrame>());
    // Pictures are told apart by the address of their frame, which works because the same name
    // gives the same SpriteFrame to the sprite and to the test.
    const SpriteFrame* home = QylUtils::createIconSprite("icon_radar_home.png");
    EXPECT_TRUE(
        std::ranges::any_of(visibleNodesOf<Sprite>(), [&](const Sprite* each) { return each->frame() == home; }));
}

TEST_F(LostLinkJourney, ATurnWhoseAnswerIsLostShowsTheFleetAsTheServerHasIt) {
    constexpr int kHomeGuard = 1;
    start();
    hud().switchView(MAINVIEW_SpacePort);
    pass(1s);
    SpacePortCtrl& port = *SpacePortCtrl::sharedSpacePortCtrl();
    const Facing before = Facing{port.getTeamByID(kHomeGuard)->record.facing};
    port.gotoPosition(0, 0);
    // Brings the fleet to a fixed place on the screen and taps it. The team is looked up by its id
    // on each call, since the new login may have replaced the object.
    const auto tapFleet = [&] {
        // Converting to a cell and back gives the cell's own point on the map, whatever the
        // fleet's offset within it.
        const Point cell = port.convertMapPosToBuilding(port.getTeamByID(kHomeGuard)->position());
        // The scroll position that puts the cell at (380, 320): a map point p shows at position +
        // p * scale. With p = (1000, 500) and a scale of 0.5 this gives (-120, 70).
        const Point middle = Point(380, 320) - port.convertBuildingPosToMap(cell) * port.getMap()->scale();
        port.gotoPosition(static_cast<int>(middle.x), static_cast<int>(middle.y));
        player.tapAt(port.getMap()->toWorld(port.convertBuildingPosToMap(cell)));
        pass(0.1s);
    };
    tapFleet();
    ASSERT_TRUE(player.sees("Turn"));
    cutBefore(MSG_RESP_DIRECTIONSHIPTEAM::kId, [&] { player.tap("Turn"); });
    const Facing turned = server.world()->fleets.all.at(kHomeGuard).facing;
    // Makes sure that the server did turn the fleet; otherwise a client that still showed the old
    // facing would pass the next checks.
    ASSERT_NE(turned, before);
    EXPECT_EQ(currentView(), MAINVIEW_SpacePort);
    ASSERT_TRUE(port.getTeamByID(kHomeGuard));
    EXPECT_EQ(Facing{port.getTeamByID(kHomeGuard)->record.facing}, turned);
    // A second turn shows that the fleet is not left waiting for the lost answer.
    tapFleet();
    player.tap("Turn");
    EXPECT_NE(Facing{port.getTeamByID(kHomeGuard)->record.facing}, turned);
}

TEST_F(LostLinkJourney, ThePortShowsItsFleetsWhenItsAnswerIsLost) {
    constexpr int kHomeGuard = 1;
    start();
    cutBefore(MSG_RESP_GALAXYSHIP::kId, [] { hud().switchView(MAINVIEW_SpacePort); });
    EXPECT_EQ(currentView(), MAINVIEW_SpacePort);
    EXPECT_TRUE(SpacePortCtrl::sharedSpacePortCtrl()->getTeamByID(kHomeGuard));
}

TEST_F(LostLinkJourney, ABuildingWhoseAnswerIsLostStandsAsTheServerHasIt) {
    start();
    HomeCtrl& home = *HomeCtrl::sharedHomeCtrl();
    // Waits for each child of the map to become visible, so that the placing starts on a finished
    // picture.
    player.waitFor([&] { return std::ranges::all_of(home.getMap()->children(), &Node::isVisible); }, "the pictures");
    const auto libraries = [&] {
        // The map has other children than buildings; for those the cast gives null and they are
        // not counted.
        return std::ranges::count_if(home.getMap()->children(), [](const Node* each) {
            const auto* building = dynamic_cast<const QenBuild*>(each);
            return building && building->kind() == BuildingKind::Library;
        });
    };
    const auto before = libraries();
    home.AddBuilding(BuildingKind::Library, false);
    // Used only up to the tap on its confirm button. After the login the building is found again
    // by its kind, as this object may be gone.
    QenBuild* placed = home.getSelectedBuilding();
    pass(1s);
    cutBefore(MSG_RESP_CREATEBUILD::kId, [&] { player.tap(placed->confirmButton()); });
    // Exactly one more: the building is neither lost nor there twice, as the one placed by hand
    // and the one from the server.
    EXPECT_EQ(libraries(), before + 1);
    const QenBuild* library = home.getBuildByBuildID(BuildingKind::Library);
    ASSERT_TRUE(library);
    EXPECT_TRUE(library->record());
}

TEST_F(LostLinkJourney, ANewLoginThatIsRefusedSaysWhyAndItsButtonTriesAgain) {
    start();
    // Taps and waits must not settle against a server that lets nobody in; the hook is put back
    // once the login is through.
    player.settle = [] {};
    server.faults()->refuseLogin = 3;
    server.dropLinks();
    player.waitFor("The server is full.");
    player.screenshot("boxes/login-refused");
    server.faults()->refuseLogin = 0;
    // Taken after the refusal and before the tap, so that only the login started by the button can
    // end the wait.
    const int logins = server.logins();
    player.tap("Reconnect");
    player.waitFor([&] { return server.logins() > logins && !playerState().isLoading(); }, "the new login");
    player.settle = [this] { settle(); };
    changeMetal(123);
    server.world()->player.sendResources();
    pass(3s);
    EXPECT_TRUE(player.sees("123"));
    EXPECT_FALSE(SCommonMsgBox::getSingleton()->isOpen());
}

TEST_F(LostLinkJourney, WithTheServersGoneABoxSaysWhyAndItsButtonTriesAgain) {
    start();
    // Left open on purpose: the last check is that the new login does not leave it standing.
    SMallBuyBox::show(912, false);
    player.settle = [] {};
    // Closed before the links are dropped, or the client could be back in before it finds the
    // server gone.
    server.setPortOpen(sandbox::Port::Game, false);
    server.dropLinks();
    player.waitFor([] { return SCommonMsgBox::getSingleton()->isOpen(); }, "the box that says why");
    EXPECT_TRUE(player.sees("The game server could not be reached"));
    player.screenshot("boxes/game-server-gone");
    server.setPortOpen(sandbox::Port::Game, true);
    player.tap("Retry");
    finishLoading();
    player.settle = [this] { settle(); };
    EXPECT_NE(currentView(), MAINVIEW_None);
    EXPECT_FALSE(SMallBuyBox::existing() && SMallBuyBox::existing()->isOpen());
}

}  // namespace
