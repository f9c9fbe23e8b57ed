/*
 * Runs the client of the web services against a sandbox server whose answers a test can replace by
 * path. Answers arrive later, so a test starts a request, runs the scheduler until a condition
 * holds, and then checks what changed: the shared application info, the player, the remembered
 * login type or the notices. Every test built on the fixture ends with a search of the log and the
 * settings file for passwords and keys. The comparison of version numbers is tested without a
 * server.
 */
#include <gmock/gmock.h>

#include "App/ApplicationHelper.h"
#include "App/ApplicationInfo.h"
#include "App/LoginType.h"
#include "App/ServiceSettings.h"
#include "desktop/DesktopPlatform.h"
#include "engine/core/Files.h"
#include "engine/platform/SecretStore.h"
#include "sandbox/Server.h"
#include "tests/App/AccountNotices.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/game/StateTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Holds characters with a meaning in a query, a space and a letter outside ASCII, so a password
// that is sent without encoding would not arrive whole.
constexpr const char* kPassword = "p&ss w%rd=é";

/// The desktop's platform, with a version that can be chosen.
struct TestPlatform : desktop::DesktopPlatform {
    using DesktopPlatform::DesktopPlatform;
    std::string getAppVersion() override { return version; }
    // The update test weighs this number against the newest and oldest ones the server names, and
    // the support address carries it as game_ver.
    std::string version = "1.2.0";
};

/// The client of the web services against the sandbox's, with no loading screen to move on.
class WebClient : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        loadSheets();
        // Addresses are formed by putting the path right behind the base, so the base has to end
        // in a slash.
        overrideServiceBases(server.servicesUrl() + '/');
    }
    void TearDown() override {
        // Gathered before anything is reset, because the session key is one of the texts to look
        // for and is cleared further down.
        const std::string written =
            log.text() + engine::files().read(engine::files().writablePath() + "settings.txt").value_or("");
        for (const std::string& secret :
             {std::string(kPassword), percentEncoded(kPassword), serviceSigningKey(), net().loginData().sessionKey}) {
            // An empty text is contained in every other one, so a secret that was not set in this
            // test must be passed over or the check would fail.
            if (!secret.empty()) EXPECT_THAT(written, Not(HasSubstr(secret)));
        }
        overrideServiceBases("");
        net().setSessionKey("");
        // The reference leads to the singleton, so without this a test's servers and messages
        // would still be there for the next test.
        info = {};
        StateTest::TearDown();
    }

    // Runs the scheduler between checks so that waiting answers can be delivered on this thread.
    // When the time runs out, the assertion leaves only this helper: the failure is recorded, and
    // the calling test goes on with its next line.
    void waitUntil(const std::function<bool()>& condition) {
        ASSERT_TRUE(eventually([&] {
            engine::scheduler().update(0);
            return condition();
        }));
    }
    // Watches the helper's own requests. Calls made through the platform or a separate look-up
    // object need waitUntil with a condition of their own.
    void finish() {
        waitUntil([this] { return !helper.isWaiting(); });
    }

    // Replaces the server's configuration with the given text and returns after the helper has
    // dealt with it, so the caller can check the result at once.
    void configure(const std::string& answer) {
        server.web()->files["/appconf/1014319904/server_config"] = answer;
        helper.retrieveServerInfos();
        finish();
    }
    // The scripted answer comes back whatever the password is, yet the real one is passed each
    // time, which lets TearDown notice if it was written anywhere.
    void logInWithAnswer(const std::string& answer) {
        server.web()->files["/public/vun_login"] = answer;
        helper.vunLogin("ada", kPassword);
        finish();
    }
    uint64_t signInAsGuest() {
        // The wait below ends as soon as the id is not 0, so an id left from an earlier sign-in
        // would end it before the answer came.
        playerState().getPlayerInfo().accountId = 0;
        platform.retrieveGuestAuth();
        waitUntil([] { return playerState().getVunId() != 0; });
        return playerState().getVunId();
    }

    sandbox::Server server;
    // Declared before the platform, whose callback writes into it. Members are destroyed in
    // reverse order, so the vector outlives the callback.
    std::vector<std::string> opened;
    TestPlatform platform{[this](const std::string& address) { opened.push_back(address); }};
    ApplicationHelper helper;
    ApplicationInfo& info = *ApplicationInfo::getInstance();
    AccountNotices notices;
};

TEST(Versions, AreComparedNumberByNumber) {
    // Parts are compared as numbers, so 10 beats 9, and a missing part counts as 0. Reading stops
    // at the first part that is no number: "1.x.5" equals 1.0.0 and "PC_3.0.0" equals 0.0.0. A
    // fourth part is ignored, and a number too long for 64 bits still ranks above 2 instead of
    // wrapping round.
    const std::tuple<const char*, const char*, int> cases[] = {
        {"1.10.0", "1.9.9", 1}, {"1.2.0", "1.3", -1},    {"1.2", "1.2.0", 0}, {"PC_3.0.0", "0.0.0", 0},
        {"1.x.5", "1.0.0", 0},  {"1.2.3.9", "1.2.3", 0}, {"", "0.0.1", -1},   {"99999999999999999999", "2", 1},
    };
    for (const auto& [a, b, order] : cases) {
        EXPECT_EQ(versionCompare(a, b), order) << a << ' ' << b;
        // Swapping the two sides must flip the sign; a result of 0 has to stay 0.
        EXPECT_EQ(versionCompare(b, a), -order) << b << ' ' << a;
    }
}

TEST_F(WebClient, AddressesFollowTheirSettingsAndEncodeTheirValues) {
    // Drops the override made in SetUp, which would otherwise hide the settings written below.
    overrideServiceBases("");
    for (const std::string key :
         {"AccountServiceUrl", "EventsUrlChinese", "GameServiceUrl", "CustomerServiceUrl", "LiveSupportUrl"}) {
        // The host becomes the first four letters of the key, so each expected address shows which
        // setting it was built from: "Acco" for AccountServiceUrl, "Even" for EventsUrlChinese.
        engine::settings().setString(key, "https://" + key.substr(0, 4) + '/');
    }
    // The slash must come out as %2F wherever the key is put into a query.
    net().setSessionKey("k/1");
    // The largest unsigned id appears as -1 in the support addresses, because it is written there
    // as a signed number.
    playerState().getPlayerInfo().accountId = UINT64_MAX;
    const std::pair<std::string, const char*> cases[] = {
        {info.getServerInfoUrl(), "http://127.0.0.1:9000/appconf/1014319904/server_config"},
        {info.getNewsUrl(), "https://Even/event/index.php?g_id=1014319904&signed_key=k%2F1"},
        {info.getOnlieSubmitUrl(),
         "https://Cust/?login&gid=1014319904&signed_key=k%2F1&dev_ver=android&game_ver=1.2.0&l=cht"},
        {info.getLiveSupportUrl(), "https://Live/livesupport2/livesupport.php?id=181&username=-1&uid=-1"},
        {info.getBbsUrl(), "https://Game/game/forum/1014319904?signed_key=k%2F1"},
        {info.getPayLiveSupportUrl(),
         "https://Game/game/livechat/1014319904/payment?username=-1&uid=-1&signed_key=k%2F1"},
        {info.getVunRegisterUrl("a&b", "%s", "", "x@y"),
         "https://Acco/public/vun_register?m_name=a%26b&m_pass=%25s&m_pass2=&email=x%40y"},
    };
    for (const auto& [built, expected] : cases) EXPECT_EQ(built, expected);
}

TEST_F(WebClient, TheConfigurationDecidesOnUpdates) {
    // The running version is 1.2.0. It lies between 1.0.0 and 1.2.1, so the first update is
    // optional. In the last case it is below the oldest version allowed, 1.3, and that forces the
    // update even though the newest version named is only 1.0.0.
    const std::tuple<const char*, const char*, UpdateType> cases[] = {{"1.2.1", "1.0.0", UpdateType::Optional},
                                                                      {"1.2.0", "1.2.0", UpdateType::None},
                                                                      {"1.0.0", "1.3", UpdateType::Forced}};
    for (const auto& [newest, oldest, type] : cases) {
        server.web()->update = {newest, oldest, "http://store", "New ships"};
        helper.retrieveServerInfos();
        finish();
        EXPECT_EQ(helper.getUpdateType(), type) << newest;
    }
    EXPECT_EQ(info.updateUrl, "http://store");
    EXPECT_EQ(info.updateContent, "New ships");

    // The next answer has neither an update nor a server list. Parts that are left out keep their
    // former values, so the update stays forced and the servers stay the same.
    const auto servers = info.loginServers;
    configure(R"({"isMaintain":"1","maintainMsg":"Soon"})");
    EXPECT_TRUE(info.isMaintain);
    EXPECT_EQ(helper.getUpdateType(), UpdateType::Forced);
    EXPECT_EQ(info.loginServers, servers);

    // The port follows the last colon: "a:b:8001" gives host "a:b" and port 8001. A host without a
    // colon gets port 10. The "2" shows that not every value other than "0" means maintenance.
    configure(R"({"isMaintain":"2","maintainMsg":"","loginServer":[{"host":"a:b:8001"},{"host":"10.0.0.1"}]})");
    EXPECT_FALSE(info.isMaintain);
    EXPECT_THAT(info.loginServers, ElementsAre(LoginServer{"a:b", 8001}, LoginServer{"10.0.0.1", 10}));
    // A list that is present but empty does clear the servers, unlike one that is left out.
    configure(R"({"isMaintain":"0","maintainMsg":"","loginServer":[]})");
    EXPECT_THAT(info.loginServers, IsEmpty());
}

TEST_F(WebClient, AMalformedConfigurationChangesNothing) {
    // Sets a known state first, so that a partly applied answer would show up as a difference.
    configure(R"({"isMaintain":"0","maintainMsg":"kept","loginServer":[{"host":"a:1"}]})");
    // These two fields are valid and differ from the known state. If they were stored before the
    // rest of the answer had been checked, "new" would replace "kept".
    const std::string start = R"({"isMaintain":"1","maintainMsg":"new",)";
    // Covers texts that are not JSON, wrong outer types, missing fields and values of the wrong
    // type. The 5000 open brackets test deep nesting, and the last answer has a good server before
    // a bad one, so a list must not be taken in part.
    const std::string answers[] = {
        "<html>",
        "null",
        "[]",
        "{}",
        std::string(5000, '['),
        R"({"isMaintain":1,"maintainMsg":"new"})",
        R"({"isMaintain":"1"})",
        start + R"("clientUpdate":"soon"})",
        start + R"("clientUpdate":{"isUpdate":"1","url":"u","version":"9","content":"c","minVersion":9}})",
        start + R"("loginServer":{"0":{"host":"b:2"}}})",
        start + R"("loginServer":[{"host":"b:2"},{"host":null}]})",
    };
    for (const std::string& answer : answers) {
        configure(answer);
        EXPECT_TRUE(!info.isMaintain && info.maintainMsg == "kept" && info.version.empty()) << answer;
        EXPECT_EQ(helper.getUpdateType(), UpdateType::None) << answer;
        EXPECT_THAT(info.loginServers, ElementsAre(LoginServer{"a", 1})) << answer;
    }
}

TEST_F(WebClient, AGuestKeepsTheAccountOfTheDeviceAndCanBindIt) {
    const uint64_t guest = signInAsGuest();
    // The same device gets the same account again. The link is the stored DeviceId: once that is
    // emptied further down, a different account comes back.
    EXPECT_EQ(signInAsGuest(), guest);
    helper.checkHasBind();
    finish();
    // The guest is not bound yet, so the check sends nothing to the game server.
    EXPECT_THAT(sentIds(), IsEmpty());

    // The first round binds the account; the second must be refused with the server's message.
    for (int time = 0; time < 2; ++time) {
        helper.bindVUNAccount("ada", kPassword);
        finish();
    }
    EXPECT_THAT(notices.take(), ElementsAre("bind 1 ", "bind 0 This account is already bound."));
    // Only the local flag is cleared. The check has to learn from the web service that the account
    // is bound, set the flag again and send one message.
    playerState().getPlayerInfo().isAccountBound = false;
    helper.checkHasBind();
    finish();
    EXPECT_TRUE(playerState().getPlayerInfo().isAccountBound);
    EXPECT_EQ(sentIds().size(), 1u);

    engine::settings().setString("DeviceId", "");
    EXPECT_NE(signInAsGuest(), guest);
    // The name was bound to the first guest, so logging in with it leads back to that account and
    // not to the one just created.
    helper.vunLogin("ada", kPassword);
    finish();
    EXPECT_EQ(playerState().getVunId(), guest);
}

TEST_F(WebClient, AGuestWithTheWrongSigningKeyFails) {
    server.web()->signingKey = "another";
    platform.retrieveGuestAuth();
    // The failure changes no state that could be waited for, so its line in the log serves as the
    // signal.
    waitUntil([this] { return log.text().find("GuestLoginFailed!") != std::string::npos; });
    EXPECT_EQ(net().loginData().sessionKey, "");
}

TEST_F(WebClient, AnAccountChangeHearsOfEveryOutcomeAndLeavesTheGameAlone) {
    // Among these are an error code sent as text, an id sent as a number, an id that is not
    // numeric and a missing key. Each has to end in exactly one failure notice, since the screen
    // that asked would otherwise go on waiting.
    const std::string failures[] = {
        "<html>",
        "{}",
        R"({"errCode":5,"errStr":"No"})",
        R"({"errCode":5})",
        R"({"errCode":0})",
        R"({"errCode":"0","result":{"vunid":"42","access_key":"k"}})",
        R"({"errCode":0,"result":{"vunid":42,"access_key":"k"}})",
        R"({"errCode":0,"result":{"vunid":"x","access_key":"k"}})",
        R"({"errCode":0,"result":{"vunid":"42"}})",
    };
    // With this flag set, the outcome of a login goes out as a notice. The player's id stays 7
    // even after the successful answer for account 42, and the remembered login type is untouched
    // by failures.
    MainUICtrl::s_bIsChangeAccount = true;
    playerState().getPlayerInfo().accountId = 7;
    for (const std::string& answer : failures) {
        logInWithAnswer(answer);
        EXPECT_THAT(notices.take(), ElementsAre("change 0 0  ")) << answer;
    }
    EXPECT_EQ(rememberedLoginType(), LoginType::Guest);
    logInWithAnswer(R"({"errCode":0,"result":{"vunid":"42","access_key":"k"}})");
    EXPECT_THAT(notices.take(), ElementsAre("change 1 42 vun7 k"));
    EXPECT_EQ(playerState().getVunId(), 7u);

    // Without the flag the same failure raises no notice, but the remembered login type falls back
    // to Ask.
    MainUICtrl::s_bIsChangeAccount = false;
    logInWithAnswer("<html>");
    EXPECT_THAT(notices.take(), IsEmpty());
    EXPECT_EQ(rememberedLoginType(), LoginType::Ask);
}

TEST_F(WebClient, LookUpsCallTheirDelegateWhateverTheAnswer) {
    // One object listens to both look-ups. The optionals tell a call with an empty result from no
    // call at all.
    struct : GetVunIdByDeviceIdDelegate, GetVunUserInfoDelegate {
        void onGetVunIdByDeviceIdFinishCall(VunBaseInfo* result) override { account = *result; }
        void onGetVunUserInfoFinishCall(const std::vector<BaseUserInfo>& result) override { profiles = result; }
        std::optional<VunBaseInfo> account;
        std::optional<std::vector<BaseUserInfo>> profiles;
    } heard;
    UserInfoOption lookUps;
    const std::string id = std::to_string(server.addAccount(sandbox::Profile::Established).accountId);
    EXPECT_TRUE(lookUps.getUserInfoByVunId(id, "google", &heard));
    // The same look-up is refused while the first one is still under way.
    EXPECT_FALSE(lookUps.getUserInfoByVunId(id, "google", &heard));
    // Flags are true only as "1": login is taken as set, while hasbind with the text "true" is
    // not.
    server.web()->files["/public/guest_user_login_vun"] =
        R"({"result":[{"vunid":"3","access_key":"k","login":"1","hasbind":"true"}]})";
    lookUps.getVunIdByDeviceId("device", &heard);
    waitUntil([&] { return heard.account && heard.profiles; });
    EXPECT_THAT(*heard.profiles, ElementsAre(testing::Field(&BaseUserInfo::m_id, id)));
    EXPECT_TRUE(heard.account->vunId == "3" && heard.account->isLogin && !heard.account->hasBind);

    server.web()->outage = true;
    // Passing null keeps the delegate given earlier. The wait below can end only if that object is
    // called again, this time with empty results.
    EXPECT_TRUE(lookUps.getUserInfoByVunId(id, "google", nullptr));
    lookUps.getVunIdByDeviceId("device", nullptr);
    waitUntil([&] { return heard.account->vunId.empty() && heard.profiles->empty(); });
}

TEST_F(WebClient, TheHelpersLookUpsKeepTheBindingAndNameTheAccount) {
    auto& player = playerState().getPlayerInfo();
    // An answer that cannot be read leaves an account that is not bound.
    const std::pair<const char*, bool> answers[] = {
        {R"({"result":[{"vunid":"3","access_key":"k","hasbind":"1"}]})", true},
        {R"({"result":[{"vunid":"3","access_key":"k","hasbind":"0"}]})", false},
        {R"({"result":[{"vunid":"3","access_key":"k","hasbind":"1"}]})", true},
        {"<html>", false},
    };
    for (const auto& [answer, bound] : answers) {
        server.web()->files["/public/guest_user_login_vun"] = answer;
        // Starts from the opposite value, so the wait cannot succeed before the answer has been
        // applied.
        player.isAccountBound = !bound;
        helper.retrieveAcountBindInfos();
        // The init-capture makes a copy, because a structured binding could not be captured
        // directly before C++20.
        waitUntil([&, bound = bound] { return player.isAccountBound == bound; });
    }

    player.accountId = server.addAccount(sandbox::Profile::Established).accountId;
    // The name is changed on the server only, so finding it in the log proves that it came with
    // the answer.
    server.accounts()->find(&sandbox::Account::accountId, player.accountId)->name = "ada";
    helper.retrieveUserInfoByVunId();
    waitUntil([&] { return log.text().find("+++ username: ada") != std::string::npos; });
}

TEST_F(WebClient, TheDesktopOpensWebPagesOnlyAndHasNoProviders) {
    for (const char* address :
         {"https://a/?b&c", "file:///etc/passwd", "market://x", "--help", "", "http://a b", "http://a"}) {
        // Only http and https addresses without a space get through to the callback; other
        // schemes, command line options and the empty text are dropped.
        PlatformImpl::getInstance()->requestUrl(UrlKind::Store, address);
    }
    EXPECT_THAT(opened, ElementsAre("https://a/?b&c", "http://a"));

    MainUICtrl::s_bIsChangeAccount = true;
    platform.retrieveGoogleAndGameCenterAuth();
    platform.requestFacebookLogin();
    platform.bindGoogleAndGameCenterAccount("1", "key");
    platform.bindFacebookAccount("1", "key");
    // Nothing is reported from inside the calls themselves. The outcomes arrive with the frames
    // run next, so a caller can finish its own work first.
    EXPECT_THAT(notices.take(), IsEmpty());
    frames();
    // A sign-in that the desktop cannot give was never tried: it ends as cancelled, not failed.
    EXPECT_THAT(notices.take(), ElementsAre("change -1 0  ", "change -1 0  ", "bind 0 Google service not available",
                                            "bind 0 Bind error"));
}

TEST_F(WebClient, TheDesktopStartsAsAGuestUnlessItHasAPassword) {
    for (const std::string password : {kPassword, ""}) {
        engine::secrets().setPassword(password);
        // Of these types only 3 survives, and only while a password is stored. The others become
        // Guest, including the 9.
        for (const int type : {0, 1, 2, 3, 4, 9}) {
            rememberLoginType(LoginType(type));
            desktop::chooseServableLoginType();
            EXPECT_EQ(rememberedLoginType(), type == 3 && !password.empty() ? LoginType::Maker : LoginType::Guest)
                << type;
        }
    }
}

}  // namespace
