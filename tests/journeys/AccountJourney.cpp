/*
 * Plays the account screens against the sandbox's servers: binding a guest, changing accounts,
 * refused passwords, maintenance and the choice of a server. The tests tap and type as a player,
 * wait for a toast or a login, and then compare the screen, the server's accounts and the account
 * remembered on the device. Every password typed or stored here contains "hush", so that the
 * fixture can search the log and all files of the data folder for it after each test.
 */
#include <filesystem>

#include "App/BindUI.h"
#include "App/LoginType.h"
#include "App/LoginUI.h"
#include "App/MainViewCtrl.h"
#include "App/MakerAccount.h"
#include "App/SelectServerUI.h"
#include "App/SignUpUI.h"
#include "Common/Widgets/SScale9ButtonList.h"
#include "Net/NetCtrl.h"
#include "engine/core/Files.h"
#include "engine/scene/Director.h"
#include "tests/support/Printers.h"
#include "tests/support/game/Journey.h"

namespace {

using testing::HasSubstr;
using testing::Not;

// The outer spaces have to survive, although those around a name are dropped, and the ampersand
// has to survive being sent.
constexpr const char* kPassword = " hush&hush ";

class AccountJourney : public Journey {
protected:
    void TearDown() override {
        EXPECT_THAT(log.text(), Not(HasSubstr("hush")));
        for (const auto& file : std::filesystem::recursive_directory_iterator(dataFolder.path())) {
            EXPECT_THAT(engine::files().read(file.path().string()).value_or(""), Not(HasSubstr("hush"))) << file;
        }
        Journey::TearDown();
    }

    static MainViewCtrl& root() { return *MainViewCtrl::shareMainViewCtrl(); }

    uint64_t addAccount(const std::string& name, const std::string& password) {
        const auto accounts = server.accounts();
        sandbox::Account& account = accounts->add(Profile::Established);
        account.name = name;
        account.password = password;
        return account.accountId;
    }

    /// The settings' one button binds the account, or changes it once it is bound.
    void openAccountChoice() {
        // The settings may still be open from an earlier step.
        if (!hud().currentDialog) player.tap("Settings");
        pass(1s);
        player.tap(*hud().currentDialogAs<SDialogBase>(), "7");
    }
    // Types one text per row, counted from 1: for the panel "2/1" the second text goes to
    // "2/1/2/1". Rows beyond the given texts keep what they hold.
    void fill(std::string_view panel, std::initializer_list<std::string_view> texts) {
        int row = 0;
        for (const std::string_view text : texts) {
            player.tap(*SignUpUI::getInstance(), engine::concat(panel, '/', ++row, "/1"));
            // Twelve deletions are enough for what a test types again, such as the eleven
            // characters of kPassword.
            player.backspace(12);
            player.type(text);
        }
    }
    void logIn(std::string_view name, std::string_view password) {
        fill("2/1", {name, password});
        player.tap(*SignUpUI::getInstance(), "2/1/3");
    }
    void awaitToast(std::string_view words) {
        player.waitFor([&] { return lastToast().find(words) != std::string::npos; }, words);
        pass(5s);
    }
    // The count is the server's total and not the number of new logins, so after a start() the
    // next login is number 2.
    void awaitLogin(int count) {
        player.waitFor([&] { return server.logins() == count; }, "a login");
        finishLoading();
        // A failure here ends only this helper, and the test itself goes on.
        ASSERT_TRUE(hud().isRunning());
    }
    static void expectRemembered(std::string_view name, std::string_view password) {
        EXPECT_EQ(rememberedAccount().name, name);
        EXPECT_EQ(rememberedAccount().password, password);
    }
};

TEST_F(AccountJourney, AGuestRegistersBindsAndChangesToAnotherAccount) {
    start();
    const uint64_t guest = playerState().getVunId(), other = addAccount("bob", "hush-bob");
    openAccountChoice();
    player.screenshot("account/bind");
    player.tap(*BindUI::getInstance(), "2/2");
    awaitToast("Google service not available");
    player.tap(*BindUI::getInstance(), "2/3");
    // A name of nothing but spaces counts as missing.
    logIn("  ", kPassword);
    awaitToast("Enter your name");

    player.tap("Sign Up");
    fill("2/2", {" ada ", kPassword, "hush", "ada@example.com"});
    player.screenshot("account/register");
    // What is typed into the password fields must not be readable on the screen.
    EXPECT_THAT(Sight().describe(), Not(HasSubstr("hush")));
    player.tap("Register");
    awaitToast("The two passwords differ.");
    // A failed registration leaves nothing behind on the device.
    expectRemembered("", "");
    // The fourth row still holds the address from the first attempt.
    fill("2/2", {" ada ", kPassword, kPassword});
    player.tap("Register");
    awaitToast("has been created");
    EXPECT_TRUE(player.sees("ada"));
    EXPECT_THAT(Sight().describe(), Not(HasSubstr("hush")));
    player.screenshot("account/registered");
    player.tap("Bind");
    awaitToast("now bound");
    EXPECT_FALSE(SignUpUI::getInstance());
    // The binding gives the guest's own account a name, so the id and with it the progress stay
    // the same.
    EXPECT_EQ(server.accounts()->find(&sandbox::Account::name, "ada")->accountId, guest);
    expectRemembered("ada", kPassword);

    openAccountChoice();
    player.tap(*BindUI::getInstance(), "2/3");
    player.tap(*SignUpUI::getInstance(), "1/2/1");
    EXPECT_TRUE(player.sees("Log In"));
    player.screenshot("account/change");
    // Nor can Google change the account here: that ends as a cancel, without a failure's toast.
    player.tap(*BindUI::getInstance(), "2/2");
    player.waitFor([] { return !MainUICtrl::s_bIsChangeAccount; }, "the end of the change");
    pass(1s);
    EXPECT_THAT(lastToast(), Not(HasSubstr("Could not switch")));
    player.tap(*BindUI::getInstance(), "2/3");
    logIn("bob", "hush-wrong");
    awaitToast("Could not switch");
    // The refused change must not cost the player the account that works.
    expectRemembered("ada", kPassword);
    logIn("bob", "hush-bob");
    awaitLogin(2);
    EXPECT_EQ(playerState().getVunId(), other);
    EXPECT_EQ(rememberedLoginType(), LoginType::Maker);
    expectRemembered("bob", "hush-bob");
}

TEST_F(AccountJourney, ARememberedAccountSignsInByItselfAndSurvivesARefusedBinding) {
    const uint64_t ada = addAccount("ada", kPassword);
    rememberAccount({"ada", kPassword});
    rememberLoginType(LoginType::Maker);
    launch();
    player.tap("TOUCH TO START");
    awaitLogin(1);
    EXPECT_EQ(playerState().getVunId(), ada);

    BindUI::openOn(hud());
    player.tap(*BindUI::getInstance(), "2/3");
    EXPECT_TRUE(player.sees("Your account name")) << "a binding starts with empty fields";
    logIn("eve", "hush-eve");
    awaitToast("already bound");
    // The refused name and password must not replace the remembered ones.
    expectRemembered("ada", kPassword);
}

TEST_F(AccountJourney, AStalePasswordLeadsToTheLoginScreen) {
    const uint64_t ada = addAccount("ada", kPassword);
    // The server knows another password, so the sign-in at the start is refused.
    rememberAccount({"ada", "hush-old"});
    rememberLoginType(LoginType::Maker);
    launch();
    player.tap("TOUCH TO START");
    awaitToast("password is wrong");
    EXPECT_TRUE(player.sees("Sign in with Google"));
    EXPECT_FALSE(player.sees("Facebook") || player.sees("Orvanta Account") || player.sees("Game Center"));
    player.screenshot("account/login");

    // The desktop has no such service. Nothing failed, so the player is back on the login screen, as after a cancel,
    // and is not told that the servers cannot be reached.
    player.tap("Sign in with Google");
    EXPECT_FALSE(LoginUI::getInstance()) << "the tap closes the login screen";
    player.waitFor([] { return LoginUI::getInstance() != nullptr; }, "the login screen again");
    EXPECT_TRUE(player.sees("Sign in with Google"));
    EXPECT_FALSE(player.sees("cannot be reached") || player.sees("Retry"));
    EXPECT_THAT(log.text(), HasSubstr("Google sign-in is not available on the desktop"));
    // With no type remembered, the next start asks again.
    EXPECT_EQ(rememberedLoginType(), LoginType::Ask);

    const auto openForm = [this] {
        // The button is hidden on this platform, as checked above, so the test shows it to get to
        // the form.
        LoginUI::getInstance()->control("2/3")->setVisible(true);
        player.tap("Orvanta Account");
    };
    openForm();
    player.tap(*SignUpUI::getInstance(), "1/2/1");
    openForm();
    logIn("ada", kPassword);
    // The refused and cancelled attempts before this did not count as logins.
    awaitLogin(1);
    EXPECT_EQ(playerState().getVunId(), ada);
    expectRemembered("ada", kPassword);
}

TEST_F(AccountJourney, MaintenanceShowsItsNoticeAndQuits) {
    // The percent sign has to reach the screen as it is and not be taken for a conversion.
    server.web()->maintenanceNotice = "We are fitting new jump gates to all servers.\n\nThe work is 90% done.";
    launch();
    player.waitFor("The work is 90% done.");
    EXPECT_FALSE(player.sees("TOUCH TO START"));
    player.screenshot("account/maintenance");
    // A tap beside the button must not end the game.
    player.tapAt({20, 20});
    EXPECT_FALSE(engine::director().hasEnded());
    player.tap("Quit");
    EXPECT_TRUE(engine::director().hasEnded());
    EXPECT_EQ(server.connectionsMade(sandbox::Port::Login), 0);
}

TEST_F(AccountJourney, TheLoginWaitsForTheChosenServer) {
    launch();
    // The reference keeps the screen alive until it is added to the stage.
    const engine::Ref<SelectServerUI> screen = SelectServerUI::create();
    player.tap("TOUCH TO START");
    root().addChild(screen, kAccountDialogZOrder);
    const GameServerInfoEx servers[] = {{1}, {2}, {3}, {4}, {5}};
    screen->setGameServerInfo(servers);
    player.waitFor([] { return net().isConnected(); }, "the connection");
    const auto button = [&](int id) {
        return screen->control<SScale9ButtonList>("2")->GetButtonByTag<SScale9Button>(id);
    };
    // The buttons stand in two columns 320 apart and rows 80 apart, so the fifth begins the third
    // row at -40 - 2 * 80 = -200.
    EXPECT_EQ(button(2)->position(), (engine::Point{480, -40}));
    EXPECT_EQ(button(5)->position(), (engine::Point{160, -200}));

    player.tap("Enter");
    awaitToast("Choose a server first.");
    // The connection is up, but the client holds the login back until a server is chosen.
    EXPECT_TRUE(server.requests().empty());
    EXPECT_TRUE(player.sees("Server 4"));  // it has no name of its own
    player.tap("Halcyon");
    player.tap("Tessera");
    // Choosing the third server gives the second its plain colour back, so only one is marked.
    EXPECT_EQ(button(2)->color(), button(1)->color());
    EXPECT_EQ(button(3)->color(), (engine::Color{255, 255, 0}));
    player.screenshot("account/servers");

    player.tap("Enter");
    EXPECT_FALSE(SelectServerUI::isShowed());
    EXPECT_EQ(next<MSG_CLIENT_LOGINTOL>().gameServerId, 3);
    awaitLogin(1);
    // The request was taken above, and a second one would mean that the login was sent twice.
    EXPECT_FALSE(server.next<MSG_CLIENT_LOGINTOL>());
}

}  // namespace
