/*
 * Checks the controls that lie over every view: figures, tips, the view switch, dialogs and
 * warnings. Most tests sign in, push a server record or tap a button, and then read what is
 * visible on screen, which requests went out and what the log says. The fixture's helpers let the
 * client take in a pushed record before they return, so a test can check its effect on the next
 * line. The later tests replace the whole session, by a change of account or a dropped link, and
 * check that the controls work again afterwards.
 */
#include "App/MainViewCtrl.h"
#include "Common/LocalizedString.h"
#include "Common/QylUtils.h"
#include "Common/Widgets/UIButton.h"
#include "Ctrl/GalaxyMapCtrl.h"
#include "UI/Galaxy/RadarFrame.h"
#include "UI/MainUI/AttackWarningIcon.h"
#include "UI/MainUI/CashButton.h"
#include "UI/MainUI/HudControls.h"
#include "UI/MainUI/HudRules.h"
#include "UI/MainUI/SUserMsgBox.h"
#include "UI/MainUI/SwitchScreenUI.h"
#include "UI/MainUI/UserInfoViewer.h"
#include "UI/Social/ChatUI.h"
#include "UI/Social/Portrait.h"
#include "UI/Task/STaskGuideUI.h"
#include "sandbox/Neighbours.h"
#include "tests/support/game/Journey.h"

using namespace engine;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

namespace {

class HudJourney : public Journey {
protected:
    static HudControls& controls() { return hud().controls(); }
    static MainViewName currentView() { return MainViewCtrl::shareMainViewCtrl()->getCurrentView(); }

    /// The number that stands on a button; 0 for none.
    static int tipOf(const Node* button) {
        // A tip's label sits two levels below its button. Its text must start with a number, since
        // std::stoi throws otherwise.
        for (const Label* label : visibleNodesOf<Label>()) {
            if (label->parent()->parent() == button) return std::stoi(label->text());
        }
        return 0;
    }
    static int spritesShowing(std::string_view picture) {
        const auto sprites = visibleNodesOf<Sprite>();
        // Frames are compared by address, which relies on the same picture name giving the same
        // frame each time.
        const SpriteFrame* frame = QylUtils::createIconSprite(picture);
        return static_cast<int>(
            std::count_if(sprites.begin(), sprites.end(), [&](const Sprite* each) { return each->frame() == frame; }));
    }

    void tapSwitch() { player.tap(controls().viewSwitch->button()); }
    // Changes the server's figure and sends it, as a real gain would. The zero-length pass
    // delivers it without letting the count-up animation run on.
    void setMetal(uint32_t metal) {
        server.world()->player.resources.metal = metal;
        server.world()->player.sendResources();
        pass(0s);
    }
    void tell(const auto& record) {
        server.push(record);
        pass(0s);
    }
};

TEST_F(HudJourney, ShowsTheServersFiguresAndCountsToNewOnes) {
    // The values are chosen for their display. 123,456 has to read 123.4K and 987,654,321 has to
    // read 987.6M, both cut off rather than rounded, while mall points stay written out in full.
    // Level 36 is shown as 37 because levels count from zero.
    start(Profile::Established, [](sandbox::World& world) {
        world.player.resources.metal = 100;
        world.player.resources.he3 = 123'456;
        world.player.resources.funds = 987'654'321;
        world.player.resources.mallPoints = 1'234'567;
        world.player.resources.level = 36;
    });
    pass(1s);
    for (const char* figure : {"100", "123.4K", "987.6M", "1234567", "37"}) EXPECT_TRUE(player.sees(figure)) << figure;
    const TechInfoCtrl& technologies = playerState().GetTechInfoCtrl();
    EXPECT_TRUE(player.sees(concat(technologies.getCurBuildQueue(), '/', technologies.getMaxBuildQueue())));
    EXPECT_GT(tipOf(controls().mail), 0);
    EXPECT_GT(tipOf(controls().build), 0);
    player.screenshot("hud/home");

    // Half a second in, the figure is between its old and new value, so neither may be visible.
    // The other figures must not move with it.
    setMetal(900);
    pass(500ms);
    EXPECT_FALSE(player.sees("100") || player.sees("900"));
    EXPECT_TRUE(player.sees("123.4K"));
    pass(2s);
    EXPECT_TRUE(player.sees("900"));

    // The top-up window, or the log's word that it does not exist yet.
    const std::string logBefore = log.text();
    player.tap("1234567");
    EXPECT_TRUE(!hud().currentDialog && log.text() == logBefore) << "mall points have no page";
    player.tap("123.4K");
    pass(1s);
    EXPECT_TRUE(hud().currentDialog || log.text().find("SIncreaseQuantityUI::show") != std::string::npos);
}

TEST_F(HudJourney, AnOnlineAwardThatWasTakenAsksAfterTheNext) {
    start();
    // With no remaining time given the award can be taken at once. The status reads 1 for due, 0
    // for waiting and -1 for none left.
    tell(MSG_RESP_ONLINEAWARD{.awardId = 1});
    EXPECT_EQ(hud().getOnlineAwardStatus(), 1) << "due";
    // Reading the sent ids also empties the list, so the checks below see just what the next
    // record causes.
    sentIds();
    tell(MSG_RESP_GETONLINEAWARD{.result = 1, .itemId = -1});
    EXPECT_THAT(sentIds(), Not(Contains(MSG_REQUEST_ONLINEAWARD::kId)));
    EXPECT_EQ(hud().getOnlineAwardStatus(), 1) << "a refusal changes nothing";
    // A record with its default result counts as success: the client asks for the following award
    // and goes back to waiting.
    tell(MSG_RESP_GETONLINEAWARD{.itemId = 915, .itemCount = 1});
    EXPECT_THAT(sentIds(), Contains(MSG_REQUEST_ONLINEAWARD::kId));
    EXPECT_EQ(hud().getOnlineAwardStatus(), 0) << "the next is awaited";
}

TEST_F(HudJourney, TipsFollowTheServersNotices) {
    start();
    tell(MSG_RESP_ONLINEAWARD{.awardId = 1, .remainingSeconds = 90});
    // The tip may already count other things, so the award is checked as one more than this.
    const int activities = tipOf(controls().activities);
    // One second before the 90 are over the award must still be pending. The four seconds after
    // that carry the clock to 93.
    pass(89s);
    EXPECT_EQ(hud().getOnlineAwardStatus(), 0);
    pass(4s);
    EXPECT_EQ(tipOf(controls().activities), activities + 1);
    tell(MSG_RESP_ONLINEAWARD{.awardId = MSG_RESP_ONLINEAWARD::kNoneLeft});
    EXPECT_EQ(hud().getOnlineAwardStatus(), -1);

    sentIds();
    tell(MSG_RESP_NEWEMAILNOTICE{});
    EXPECT_THAT(sentIds(), Contains(MSG_REQUEST_EMAILINFO::kId));

    tell(MSG_RESP_ECTYPESTATE{.instanceId = 1, .state = InstanceState::StillPlaying});
    EXPECT_EQ(spritesShowing("icon_battle.png"), 1);
    tell(MSG_RESP_OPERATECONSORTIABRO{.operation = MSG_RESP_OPERATECONSORTIABRO::Operation::Left});
    EXPECT_EQ(lastToast(), "You are no longer a member of the corps.");

    // Two finished quests, and of the chests at 20 and 45 points the first is open already.
    MSG_RESP_TASKINFO quests{.count = 4, .chestCount = 1, .chests = {0}};
    // Entry 4 is reached but lies beyond the count of 4, so it must be ignored. Entry 2 is already
    // rewarded, which leaves entries 0 and 1.
    quests.entries[0].reached = quests.entries[1].reached = quests.entries[2].reached = quests.entries[4].reached = 1;
    quests.entries[2].rewarded = 1;
    // At 44 points just the two quests can be claimed. At 45 the second chest joins them and makes
    // three.
    EXPECT_EQ(claimableRewards(quests, 44), 2);
    EXPECT_EQ(claimableRewards(quests, 45), 3);
    playerState().setPlayerTaskInfo(quests);
    pass(0s);
    EXPECT_EQ(tipOf(controls().quests), 2);
}

TEST_F(HudJourney, TheSwitchCyclesTheViewsAndTheirButtons) {
    // Set before start, so that the whole interface is laid out for the wide window.
    windowSize = kWide;
    start();
    player.screenshot("hud/home-wide");
    // The guide finds its targets by number, and 8 has to lead to the switch's button.
    EXPECT_EQ(STaskGuideUI::getInstance()->controlAt(8), controls().viewSwitch->button());

    // From home the switch leads to the space port, then the galaxy, then home again. Entering the
    // space port also asks the server for the player's own galaxy.
    tapSwitch();
    EXPECT_EQ(currentView(), MAINVIEW_SpacePort);
    EXPECT_EQ(next<MSG_REQUEST_GALAXY>().galaxyId, sandbox::Player::kHomeGalaxy);
    EXPECT_TRUE(player.sees("Build") && !player.sees("Mail") && !player.sees("Radar"));
    tapSwitch();
    EXPECT_EQ(currentView(), MAINVIEW_Galaxy);
    EXPECT_TRUE(player.sees("Radar") && !player.sees("Build"));
    player.screenshot("hud/galaxy");
    tapSwitch();
    EXPECT_EQ(currentView(), MAINVIEW_Home);
    EXPECT_TRUE(player.sees("Build") && player.sees("Mail") && !player.sees("Radar"));

    // Some modes keep what the one before them left.
    const std::pair<UIMode, std::string> modes[] = {
        {UIMode::BattleOpening, "Mall Build Items Battle "},
        {UIMode::Battle, ""},
        {UIMode::StoryOpening, "Mall "},
        {UIMode::StoryBuilding, "Mall Build "},
        {UIMode::Visit, "Home Planet "},
        {UIMode::VisitBattleOpening, "Home "},
        {UIMode::VisitBattle, "Planet "},
        {UIMode::Normal, "Mall Build Items Battle Planet "},
        {UIMode::SpaceBattle, "Planet "},
        {UIMode::Normal, "Mall Build Items Battle Planet "},
    };
    // The order of the modes is part of the test, since a mode may leave a button as it found it.
    // Normal comes twice to show that it restores the full row after either kind of battle.
    // Captions are gathered in the order of the inner list, so an expected string has to use that
    // order with a space after each.
    for (const auto& [mode, expected] : modes) {
        hud().setUIMode(mode);
        std::string shown;
        for (const char* caption : {"Mall", "Build", "Items", "Battle", "Home", "Planet"}) {
            if (player.sees(caption)) shown += concat(caption, ' ');
        }
        EXPECT_EQ(shown, expected) << int(mode);
        if (mode == UIMode::StoryOpening) player.screenshot("hud/story-opening");
    }

    // The building's buttons need room, so the chat moves to -82 and returns to 0 when they are
    // hidden. Each move gets a second to finish.
    hud().showBuildingButtons(playerState().GetBulidInfoCtrl().buildings().front());
    pass(1s);
    EXPECT_EQ(controls().chat->position().y, -82);
    hud().hideBuildingButtons();
    pass(1s);
    EXPECT_EQ(controls().chat->position().y, 0);
}

TEST_F(HudJourney, AVisitShowsTheOwnerAndHomeReturns) {
    const sandbox::Neighbour host = sandbox::nearestNeighbour(0);
    start(Profile::Established, [&](sandbox::World& world) {
        // The player's level and portrait differ from the host's on purpose: a 99 or the wrong
        // picture would reveal that the visitor's own data is on display.
        world.player.resources.level = 98;
        world.player.role.portraitId = static_cast<uint8_t>(host.portraitId + 1);
    });
    galaxyMap().enterGalaxy(host.galaxyId);
    galaxyMap().visit.relation = GalaxyRelation::Stranger;
    hud().setUIMode(UIMode::Visit);
    pass(1s);
    EXPECT_TRUE(player.sees(std::to_string(host.level + 1)));
    EXPECT_FALSE(player.sees("99") || player.sees("Mall"));
    EXPECT_EQ(spritesShowing(Portrait_GetPortrait(host.portraitId, false)), 1);
    player.screenshot("hud/visit");

    // Neither the player's own figures nor someone else's profile take the owner's place.
    setMetal(4321);
    PlayerInfoCtrl::SendClientMessage(MSG_LOCAL_PLAYER_FACE_CHANGED);
    // The record belongs to the galaxy next to the host's. Had it been taken for the owner's, its
    // level 49 would show as 50.
    tell(MSG_RESP_USERINFO{
        .galaxyId = host.galaxyId + 1, .level = 49, .portraitId = static_cast<uint8_t>(host.portraitId + 1)});
    EXPECT_TRUE(player.sees(std::to_string(host.level + 1)));
    EXPECT_FALSE(player.sees("99") || player.sees("50"));
    EXPECT_EQ(spritesShowing(Portrait_GetPortrait(host.portraitId, false)), 1);

    // A stranger's space port is closed, except while there is a fight to watch.
    tapSwitch();
    EXPECT_EQ(currentView(), MAINVIEW_Galaxy);
    EXPECT_THAT(lastToast(), HasSubstr("closed"));
    // A fight in another galaxy must not count. The same record with the host's galaxy is what
    // opens the space port.
    tell(MSG_FIGHTGALAXYBEGIN{.galaxyId = host.galaxyId + 1});
    EXPECT_FALSE(playerState().GetBulidInfoCtrl().isFighting());
    tell(MSG_FIGHTGALAXYBEGIN{.galaxyId = host.galaxyId});
    // The galaxy is the current view, so the first tap leads home and the second reaches the space
    // port.
    tapSwitch();
    tapSwitch();
    EXPECT_EQ(currentView(), MAINVIEW_SpacePort);

    sentIds();
    player.tap("Home");
    EXPECT_EQ(next<MSG_REQUEST_GALAXY>().galaxyId, sandbox::Player::kHomeGalaxy);
    EXPECT_TRUE(player.sees("99") && player.sees("Build") && !player.sees("Radar") && !player.sees("Home"));
}

TEST_F(HudJourney, EveryButtonLeadsSomewhereAndDialogsStack) {
    start();
    // Each screen is closed before the next caption is tapped, so a dialog left open cannot pass
    // for the effect of a later button.
    for (const char* caption : {"Quests", "Mail", "Battle", "Events", "Social", "Items", "Build", "Mall"}) {
        const std::string logBefore = log.text();
        player.tap(caption);
        pass(1s);
        // A screen that does not exist yet says so in the log.
        EXPECT_TRUE(hud().currentDialog || log.text() != logBefore) << caption;
        hud().hideDialog();
    }

    player.tap("Settings");
    pass(1s);
    // Holds a reference of its own, so the comparison below is made against a dialog that still
    // exists.
    const Ref<SDialog> settings = hud().currentDialog;
    ASSERT_EQ(hud().getCurrentDialogID(), DLG_SettingUI);
    // While the settings are open the switch does nothing, and the view stays at home.
    tapSwitch();
    EXPECT_EQ(currentView(), MAINVIEW_Home);
    // This request neither replaces the settings nor puts them on the back stack. Going back
    // therefore has nothing to return to and leaves no dialog open.
    hud().changeDialog(DialogType{8});
    EXPECT_EQ(hud().currentDialog, settings);
    EXPECT_FALSE(hud().hasBackDialog());
    hud().changeBackDialog();
    pass(1s);
    EXPECT_FALSE(hud().currentDialog);
}

TEST_F(HudJourney, WarningsTurnTheRadarBlueThenRedAndATapClearsIt) {
    start();
    const MSG_RESP_JUMPSHIPTEAMNOTICE attack{.kind = 0, .playerId = 7, .playerName = "Vex"};
    // A notice of kind 2 does not raise the warning by itself, unlike the attack of kind 0 that
    // follows.
    tell(MSG_RESP_JUMPSHIPTEAMNOTICE{.kind = 2, .playerId = 7, .playerName = "Vex"});
    EXPECT_FALSE(controls().attackIcon->isVisible());
    tell(attack);
    EXPECT_EQ(spritesShowing("radar_tip_target_blue.png"), 1);
    // The second attack turns the warning from blue to red and adds a target. Four attacks still
    // show three targets, so the count stops there.
    tell(attack);
    EXPECT_EQ(spritesShowing("radar_tip_bkg_blue.png"), 0);
    EXPECT_EQ(spritesShowing("radar_tip_target_red.png"), 2);
    tell(attack);
    tell(attack);
    EXPECT_EQ(spritesShowing("radar_tip_target_red.png"), 3);
    player.screenshot("hud/attack-warning");

    // The last notice was an attack, so the tap opens the radar on tab 1 and clears the warning.
    player.tap(controls().attackIcon->children().front());
    ASSERT_TRUE(hud().currentDialogAs<RadarFrame>());
    EXPECT_EQ(hud().currentDialogAs<RadarFrame>()->getTab(), 1);
    EXPECT_FALSE(controls().attackIcon->isVisible());
    // Counting starts over after the tap: one attack gives a single blue target again.
    tell(attack);
    EXPECT_EQ(spritesShowing("radar_tip_target_blue.png"), 1);

    hud().changeDialog(DialogType{0});
    pass(1s);
    ASSERT_FALSE(hud().currentDialog);

    // The latest notice decides where a tap leads, even one that brought no warning.
    tell(MSG_RESP_JUMPSHIPTEAMNOTICE{.kind = 2, .playerId = 7, .playerName = "Vex"});
    EXPECT_EQ(spritesShowing("radar_tip_target_blue.png"), 1);
    // The icon is visible because of the earlier attack, but the notice of kind 2 came last and
    // sends the tap to the corps events.
    player.tap(controls().attackIcon->children().front());
    EXPECT_THAT(log.text(), HasSubstr("SCorpsEventsUI::show"));
    EXPECT_FALSE(controls().attackIcon->isVisible());
}

TEST_F(HudJourney, TheQueueCounterOffersAnotherQueue) {
    start();
    // The prices below assume that one step of the queue technology is already owned.
    ASSERT_EQ(playerState().GetTechInfoCtrl().getLevelFromID(tech::kBuildQueues), 1);
    player.tap(controls().queue);
    pass(1s);
    EXPECT_TRUE(player.sees("100"));
    EXPECT_EQ(buildQueuePrice(2), 600);
    // Numbers outside the range of offers cost 0, so no price can be mistaken for a free queue.
    EXPECT_FALSE(buildQueuePrice(0) || buildQueuePrice(4));

    // Each round buys one queue and taps the counter again for the next offer. Three purchases
    // take 100, 600 and 1500 from the 2500 mall points and leave 300. The last tap finds nothing
    // to sell and brings a toast instead.
    for (int queues = 2; queues < kMostBuildQueues; ++queues) {
        player.tap("Buy");
        player.tap(controls().queue);
    }
    EXPECT_EQ(playerState().stock(Resource::MallPoints), 2500 - 100 - 600 - 1500);
    EXPECT_EQ(lastToast(), LocalizedString("BuildingText26"));
    EXPECT_FALSE(player.sees("Buy"));
    pass(500ms);
    player.screenshot("hud/all-queues");
}

TEST_F(HudJourney, AccountResultsAreToldAndAChangeReloadsTheGame) {
    using Change = CLIENT_ACCOUNT_CHANGE_RESULT;
    // Sends the record's raw bytes under its own id, so Result has to be a plain struct with a
    // kId. The frames run inside the call, while the caller's temporary still exists.
    const auto announce = [&]<class Result>(const Result& result) {
        PlayerInfoCtrl::SendClientMessage(ClientNotification{Result::kId},
                                          {reinterpret_cast<const char*>(&result), sizeof result});
        player.frames(3);
    };
    start();
    // The percent sign checks that a server's message is shown as it is and not read as a format
    // string.
    announce(CLIENT_ACCOUNT_BIND_RESULT{.message = "That name is 100% taken.", .result = 0});
    EXPECT_EQ(lastToast(), "That name is 100% taken.");
    announce(CLIENT_ACCOUNT_BIND_RESULT{.result = CLIENT_ACCOUNT_BIND_RESULT::kBound});
    EXPECT_EQ(lastToast(), "Your account is now bound.");

    // Set by hand, as if a change were under way. A failed result has to clear it again.
    MainUICtrl::s_bIsChangeAccount = true;
    announce(Change{.result = Change::Result::Failed});
    EXPECT_EQ(lastToast(), "Could not switch to that account.");
    EXPECT_FALSE(MainUICtrl::s_bIsChangeAccount);

    const sandbox::Credentials other = server.addAccount(Profile::Established);
    // A figure the first session never showed, so seeing it proves that the game was loaded anew.
    server.world()->player.resources.metal = 555;
    announce(Change{.result = Change::Result::SignedIn,
                    .accountId = other.accountId,
                    .accountName = "Other",
                    .sessionToken = other.sessionKey});
    finishLoading();
    pass(1s);
    EXPECT_TRUE(player.sees("555"));
    // The session key grants access to the account and must not appear in the log.
    EXPECT_THAT(log.text(), testing::Not(HasSubstr(other.sessionKey)));
}

TEST_F(HudJourney, WorksAgainAfterTheLinkDropsWithABoxOpen) {
    start();
    bool answered = false;
    const sandbox::Neighbour neighbour = sandbox::nearestNeighbour(0);
    UserInfoViewer_Show(neighbour.playerId, -1);
    SUserMsgBox::showMsgBox("Question", "Are you there?", {&hud(), [&](MessageBox::Button) { answered = true; }});
    pass(1s);
    ASSERT_TRUE(player.sees("Are you there?"));

    // The settle hook is emptied while the ports are closed and put back once loading has
    // finished.
    player.settle = [] {};
    // The ports close before the links are reset. Otherwise the client could reconnect at once and
    // never return to loading.
    server.setPortOpen(sandbox::Port::Login, false);
    server.setPortOpen(sandbox::Port::Game, false);
    server.resetLinks();
    player.waitFor([] { return !hud().isRunning(); }, "the return to loading");
    server.setPortOpen(sandbox::Port::Login, true);
    server.setPortOpen(sandbox::Port::Game, true);
    finishLoading();
    player.settle = [this] { settle(); };

    // The box must vanish with the old session without running its callback, so a lost link never
    // counts as an answer.
    EXPECT_FALSE(player.sees("Are you there?") || answered);
    setMetal(777);
    pass(3s);
    EXPECT_TRUE(player.sees("777"));
    tapSwitch();
    EXPECT_EQ(currentView(), MAINVIEW_SpacePort);

    // The viewer opened before the drop must be gone too, and opening it again for the same player
    // has to work.
    EXPECT_FALSE(player.sees("Show on Map"));
    UserInfoViewer_Show(neighbour.playerId, -1);
    pass(1s);
    EXPECT_TRUE(player.sees("Show on Map"));
}

}  // namespace
