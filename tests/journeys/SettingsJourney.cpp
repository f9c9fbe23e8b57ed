/*
 * Plays the settings dialog and the naming dialog of a new player, and checks the client's state,
 * the stored settings and the requests sent. Deleting the character and changing the server share
 * one path: a confirmation, one request, a second login and a loading that ends in a fresh
 * character. Faults set on the sandbox server make it refuse or stay silent where a test needs
 * that. The naming tests start from a new player and go on until the dialog has closed, one of
 * them through another login.
 */
#include "App/ApplicationInfo.h"
#include "App/BindUI.h"
#include "App/MainViewCtrl.h"
#include "App/PlatformImplPC.h"
#include "App/RegisterUI.h"
#include "App/RegisterUIIconItem.h"
#include "App/SettingUI.h"
#include "App/SwitchButton.h"
#include "Common/AudioPlayer.h"
#include "Common/Widgets/ComboBox.h"
#include "Common/Widgets/CursorTextField.h"
#include "Common/Widgets/SButton.h"
#include "Common/Widgets/SScale9ButtonList.h"
#include "Net/NetCtrl.h"
#include "UI/MainUI/SCommonMsgBox.h"
#include "engine/core/Settings.h"
#include "tests/support/game/Journey.h"

namespace {

class SettingsJourney : public Journey {
protected:
    // The level is set in the world before the game loads, as it decides whether the server may be
    // changed: 8 still gets the confirmation, 9 is refused.
    void open(int level = 3) {
        start(Profile::Established, [level](sandbox::World& world) { world.player.resources.level = level; });
        player.tap("Settings");
        player.pass(1s);
    }
    static SettingUI& settings() { return *hud().currentDialogAs<SettingUI>(); }
    // The tag of the entry that the box shows, 0 for the first server. It tells whether a choice
    // was put back, not which server the player is on.
    static int shownServer() { return settings().control<ComboBox>("17")->currentItemTag(); }

    // Only opens the confirmation. Nothing is sent until "Confirm" is tapped.
    void chooseSecondServer() {
        player.tap(settings().control<ComboBox>("17")->getArrownButton());
        player.tap("Halcyon");
        player.pass(1s);
    }
    // Serves both the deletion and the change of server, which send the same request. The first
    // login was the one at the start, so the second shows that the game reloaded. Level 0 and no
    // chosen name show that the character is a new one.
    void confirmAndReload() {
        player.tap("Confirm");
        next<MSG_REQUEST_DELETESERVER>();
        player.waitFor([&] { return server.logins() == 2; }, "the second login");
        finishLoading();
        EXPECT_FALSE(hud().currentDialog);
        EXPECT_FALSE(playerState().getPlayerInfo().hasChosenName);
        EXPECT_EQ(playerState().getPlayerResourceInfo().level, 0);
    }
};

TEST_F(SettingsJourney, SoundSwitchesAreTappedOrDraggedAndStored) {
    open();
    player.screenshot("app/settings");
    AudioPlayer& audio = *AudioPlayer::getInstance();
    const auto thumb = [](const char* path) { return settings().control<SwitchButton>(path)->control("4"); };

    // The switch is compared with the state found here, so the check holds whichever way the music
    // was set.
    const bool hadMusic = audio.isMusicEnabled();
    player.tap(thumb("4/1"));
    EXPECT_NE(audio.isMusicEnabled(), hadMusic);
    EXPECT_EQ(audio.isMusicPlaying(), !hadMusic);

    // Taken once, while the switch is on. A drag of 25 to the right leaves it on and its thumb in
    // place, so the second drag can start from the same point. That one goes 70 to the left and
    // turns it off.
    const engine::Point on = Player::middleOf(thumb("5/1"));
    player.drag(on, on + engine::Point(25, 0));
    EXPECT_TRUE(audio.isEffectEnabled());
    player.drag(on, on - engine::Point(70, 0));
    EXPECT_FALSE(audio.isEffectEnabled());
    // The default is true, so a setting that was never stored would fail here.
    EXPECT_FALSE(engine::settings().getBool("EnableEffect", true));

    // Closes the dialog and opens it again, so that the switch has to show the stored value.
    player.tap(*settings().control<SFileNode>("1"), "2");
    player.pass(1s);
    player.tap("Settings");
    player.pass(1s);
    EXPECT_FALSE(settings().control<SwitchButton>("5/1")->isOn());
}

TEST_F(SettingsJourney, DeletingTheCharacterReloadsIntoANewOne) {
    open();
    player.tap("Delete Character");
    player.pass(1s);
    player.screenshot("app/settings-delete");
    confirmAndReload();
    EXPECT_EQ(playerState().GetGameServerId(), 0);
}

TEST_F(SettingsJourney, ADeletionFollowedByLongPausesStillReloadsIntoANewOne) {
    // As random play found it: the loading that follows is left alone for minutes at a time.
    open();
    player.tap("Support");
    player.tap("Delete Character");
    player.tap("Confirm");
    next<MSG_REQUEST_DELETESERVER>();
    for (const auto pause : {263s, 97s, 41s}) {
        player.pass(pause);
        // Checked after each pause, since the message could come and go during a later one. The
        // pauses add up to 401 seconds.
        EXPECT_FALSE(player.sees("The servers cannot be reached.")) << "after a pause of " << pause.count() << " s";
    }
    // Exactly two: the long pauses must not lead to yet another login.
    EXPECT_EQ(server.logins(), 2);
    EXPECT_NE(MainViewCtrl::shareMainViewCtrl()->getCurrentView(), MAINVIEW_None);
    EXPECT_EQ(playerState().getPlayerResourceInfo().level, 0);
}

TEST_F(SettingsJourney, ChangingServerReloadsThere) {
    open();
    chooseSecondServer();
    confirmAndReload();
    EXPECT_EQ(playerState().GetGameServerId(), 1);
}

TEST_F(SettingsJourney, ACancelledOrRefusedChangeKeepsTheServer) {
    open(8);
    chooseSecondServer();
    player.tap("Cancel");
    player.pass(1s);
    EXPECT_EQ(shownServer(), 0);

    chooseSecondServer();
    // Changes only the answer to this request, by writing 9 into the first byte after the message
    // head. The client takes that as the refusal for being in a league.
    server.faults()->alterAnswer = [](int id, std::string& bytes) {
        if (id == MSG_RESP_DELETESERVER::kId) bytes[sizeof(MsgHead)] = 9;
    };
    player.tap("Confirm");
    player.waitFor("Withdraw from the league first.");
    EXPECT_EQ(shownServer(), 0);

    player.pass(5s);
    // Raises the level in the client's own state, so the client refuses as soon as the server is
    // picked, without a confirmation.
    playerState().getPlayerResourceInfo().level = 9;
    chooseSecondServer();
    EXPECT_THAT(lastToast(), testing::HasSubstr("no longer change server"));
    EXPECT_EQ(shownServer(), 0);
}

TEST_F(SettingsJourney, ButtonsLeadToThePagesAndToBinding) {
    // Records what would be opened instead of opening it. A mail sets only the address and leaves
    // the kind of the page before, so the test checks just the address for it.
    struct Browser : PlatformImplPC {
        void requestUrl(UrlKind kind, const std::string& address) override { last = {kind, address}; }
        void requestSendEmail(const std::string& address) override { last.second = address; }
        std::pair<UrlKind, std::string> last;
    } browser;
    open();
    PlatformImpl* desktop = PlatformImpl::getInstance();
    PlatformImpl::setInstance(&browser);
    const auto opened = [&](const char* button) {
        player.tap(button);
        return browser.last;
    };
    using testing::EndsWith, testing::Pair;
    EXPECT_THAT(opened("Forum"), Pair(UrlKind::Support, ApplicationInfo::getInstance()->getBbsUrl()));
    EXPECT_THAT(opened("Terms of Service"), Pair(UrlKind::Information, EndsWith("/terms")));
    EXPECT_THAT(opened("Privacy Policy"), Pair(UrlKind::Information, EndsWith("/privacy")));
    EXPECT_THAT(opened("Support"), Pair(UrlKind::Information, ApplicationInfo::getInstance()->getOnlieSubmitUrl()));
    EXPECT_THAT(opened("Events"), Pair(UrlKind::Information, ApplicationInfo::getInstance()->getNewsUrl()));
    EXPECT_THAT(opened("Write to Us").second, testing::StartsWith("mailto:"));
    PlatformImpl::setInstance(desktop);

    player.tap("Bind Account");
    next<MSG_REQUEST_BINDING_ACCOUNT>();
    EXPECT_TRUE(BindUI::getInstance());
}

class NamingJourney : public Journey {
protected:
    // Searches the HUD's children by type, so it finds the dialog even when another box lies over
    // it. Null once the naming is done.
    static RegisterUI* naming() {
        for (engine::Node* child : hud().children()) {
            if (auto* dialog = dynamic_cast<RegisterUI*>(child)) return dialog;
        }
        return nullptr;
    }
};

TEST_F(NamingJourney, NameAndPortraitCanBeLeftToChance) {
    start(Profile::NewPlayer);
    player.waitFor("Report for Duty");
    const auto* field = naming()->control<CursorTextField>("2/2/1");
    // The reference keeps the list alive after the dialog has closed, when the portrait that was
    // sent is still looked up in it.
    const engine::Ref<SScale9RadioButtonList> portraits = naming()->control<SScale9RadioButtonList>("2/1");

    // Brings up the quit box over the dialog. A tap where the field lies must then not start
    // typing in it.
    player.pressBack();
    player.tap(*naming(), "2/2/1");
    EXPECT_FALSE(field->isIMEOn()) << "the field lies under the quit box";
    SCommonMsgBox::existing()->close();

    // Each press fills in a name by chance, and two in a row must differ.
    player.tap(*naming(), "2/4");
    const std::string first = field->getString();
    player.tap(*naming(), "2/4");
    const std::string name = field->getString();
    EXPECT_NE(name, first);
    player.tap(portraits->GetButtonByTag(2));
    player.tap(portraits->GetButtonByTag(RANDOM_PORTRAIT_ID));
    EXPECT_EQ(portraits->getSelectedID(), RANDOM_PORTRAIT_ID);
    player.screenshot("app/naming-random");

    player.tap("Take Command");
    const int portrait = next<MSG_REQUEST_SET_HEADPORTRAIT>().portraitId;
    // The random entry has to be turned into a real portrait before sending: the id must not be
    // negative and must belong to a button in the list.
    EXPECT_TRUE(portrait >= 0 && portraits->GetButtonByTag(portrait)) << portrait;
    EXPECT_EQ(playerState().getPlayerRoleInfo().name.view(), name);
    EXPECT_FALSE(naming());
}

TEST_F(NamingJourney, TheChosenNameAndPortraitSurviveANewLogin) {
    start(Profile::NewPlayer);
    player.waitFor("Report for Duty");
    auto* portraits = naming()->control<SScale9RadioButtonList>("2/1");
    EXPECT_EQ(portraits->count(), 9) << "the random entry and the free portraits";
    player.tap("Take Command");
    EXPECT_EQ(lastToast(), "Please enter a name.");
    player.pass(5s);

    player.tap(portraits->GetButtonByTag(2));
    player.tap(*naming(), "2/2/1");
    // The blanks at both ends and the line break do not reach the server, while the blank between
    // the words does.
    player.type(" Vega Rey \n");
    player.screenshot("app/naming");

    // Keeps the game server from answering, so that the refusal pushed below is the only answer to
    // the name.
    server.faults()->silent = sandbox::Port::Game;
    player.settle = [] {};
    player.tap("Take Command");
    EXPECT_EQ(next<MSG_REQUEST_UPDATEPLAYERNAME>().name.view(), "Vega Rey");
    server.push(MSG_RESP_UPDATEPLAYERNAME{.result = 1});
    player.waitFor("That name is already taken.");
    // Lets the server answer again before the second try, which would otherwise never be accepted.
    server.faults()->silent.reset();
    player.pass(5s);
    // The name and the portrait are still in the dialog after the refusal, so nothing is entered
    // again.
    player.tap("Take Command");
    EXPECT_EQ(next<MSG_REQUEST_SET_HEADPORTRAIT>().portraitId, 2);
    settle();
    EXPECT_FALSE(naming());

    // Drops the client's player data before connecting again, so the name and portrait checked
    // below must come from the server.
    PlayerInfoCtrl::releasePlayerInfoCtrl();
    net().retryConnectLoading();
    finishLoading();
    player.pass(5s);
    EXPECT_EQ(playerState().getPlayerRoleInfo().name.view(), "Vega Rey");
    EXPECT_EQ(playerState().getPlayerRoleInfo().portraitId, 2);
    EXPECT_FALSE(naming());
}

}  // namespace
