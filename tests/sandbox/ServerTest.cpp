/*
 * Checks the sandbox server through a real client session. The tests change the server's world or
 * its faults, log in or send requests, let the traffic settle, and then compare what the client
 * holds with what the server was given. startAfresh comes before a second login within a test, so
 * that what is read afterwards comes from the new session.
 */
#include <gmock/gmock.h>

#include "tests/support/game/OnlineTest.h"

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

class SandboxServer : public OnlineTest {
protected:
    /// The verdict on a login that the client is kept from seeing.
    int verdictOn(const sandbox::Credentials& credentials, bool spoilTicket = false) {
        // Stays at -1 until the hook has seen the verdict, which is what the wait below polls for.
        std::atomic<int> verdict = -1;
        server.faults()->alterAnswer = [&](int id, std::string& bytes) {
            // Changes one byte of answer 504 on its way to the client, to spoil the login that
            // follows from it.
            if (id == 504 && spoilTicket) bytes[48] = '?';
            // Reads the verdict from byte 4, and the exchange empties the answer so that the
            // client gets none of it.
            if (id == 505) verdict = std::exchange(bytes, {})[4];
        };
        connect(credentials);
        waitUntil([&] { return verdict != -1; });
        // The hook refers to locals of this call, so it must go before they do.
        server.faults()->alterAnswer = {};
        return verdict;
    }
};

TEST_F(SandboxServer, ChecksTheSecretsAndLogsNone) {
    const auto good = server.addAccount(Profile::Established);
    const auto other = server.addAccount(Profile::Established);
    // Both halves are genuine but belong to different accounts, so this fails only if the server
    // checks them as a pair.
    EXPECT_EQ(verdictOn({good.accountId, other.sessionKey}), 1);
    EXPECT_EQ(verdictOn({42, good.sessionKey}), 1);
    EXPECT_EQ(verdictOn(good, true), 1);
    EXPECT_EQ(server.logins(), 0);
    // The same credentials pass once the ticket is left alone, which shows that the refusal before
    // came from the spoiled byte.
    EXPECT_EQ(verdictOn(good), 0);
    server.faults()->refuseLogin = 3;
    EXPECT_EQ(verdictOn(good), 3);

    // Checked last, so that the log covers the refused logins as well as the accepted one.
    EXPECT_THAT(log.text(), Not(HasSubstr(good.sessionKey)));
    EXPECT_THAT(log.text(), Not(HasSubstr(server.accounts()->begin()->checkOutText)));
}

TEST_F(SandboxServer, EachAccountKeepsItsOwnWorld) {
    logIn(Profile::NewPlayer, [](sandbox::World& world) { world.player.resources.metal = 111; });
    // Kept aside, to come back to this account after the second login.
    const auto first = account;
    const std::string name = role().name.str();
    EXPECT_NE(name, "");

    startAfresh();
    logIn(Profile::Established, [](sandbox::World& world) { world.player.resources.metal = 222; });
    EXPECT_EQ(stockOf(resources(), Resource::Metal), 222);

    startAfresh();
    connect(first);
    // A flag of 0 means that the character exists; the next test expects 1 after a deletion.
    EXPECT_EQ(int{next<MSG_CLIENT_LOGINTOG>().registerFlag}, 0);
    settle();
    EXPECT_EQ(stockOf(resources(), Resource::Metal), 111);
    EXPECT_EQ(role().name.view(), name);
}

TEST_F(SandboxServer, ADeletedCharacterIsRegisteredAnew) {
    logIn(Profile::Established, [](sandbox::World& world) { world.player.resources.metal = 222; });
    // The account id fills the last 8 of the 20 bytes, from offset 12.
    net().pushSendDataToPool(Wire(1085, 20).i64(12, account.accountId).bytes);
    settle();

    startAfresh();
    connect(account);
    EXPECT_EQ(int{next<MSG_CLIENT_LOGINTOG>().registerFlag}, 1);
    settle();
    EXPECT_NE(stockOf(resources(), Resource::Metal), 222);
}

TEST_F(SandboxServer, SaysWhatIsWrongWithARequest) {
    logIn();
    // One request without a handler, one too short and one of a wrong length, each to be named in
    // its own complaint, in the order sent.
    for (const Wire& request : {Wire(2500, 12), Wire(1017, 12), Wire(1500, 400)})
        net().pushSendDataToPool(request.bytes);
    EXPECT_THAT(sentIds(), ElementsAre(2500, 1017, 1500));
    EXPECT_THAT(server.takeComplaints(),
                ElementsAre("no handler for request 2500", "request 1017 has 12 bytes in place of 16",
                            HasSubstr("request 1500 has 400 bytes")));
    EXPECT_THAT(log.takeErrors(), HasSubstr("sandbox: no handler for request 2500"));
}

TEST_F(SandboxServer, SettlingOutlastsSlowWritesAndLostLinks) {
    logIn(Profile::NewPlayer);
    // The answer now leaves the server one byte at a time, so settle has to wait for the whole of
    // it.
    server.faults()->bytesPerWrite = 1;
    server.world()->player.resources.metal = 7;
    server.world()->player.sendResources();
    settle();
    EXPECT_EQ(stockOf(resources(), Resource::Metal), 7);
    *server.faults() = {};

    int logins = server.logins();
    for (const auto fault :
         {&sandbox::Server::dropLinks, &sandbox::Server::resetLinks, &sandbox::Server::orderReconnect}) {
        // The expected login count doubles as the metal. Starting from 1 login, the rounds use 2,
        // 3 and 4, so a stock left from the round before cannot pass.
        server.world()->player.resources.metal = ++logins;
        (server.*fault)();
        settle();
        EXPECT_EQ(server.logins(), logins);
        EXPECT_EQ(stockOf(resources(), Resource::Metal), logins);
    }
}

TEST_F(SandboxServer, BothProfilesRunForAnHourWithoutComplaint) {
    for (const Profile profile : {Profile::NewPlayer, Profile::Established}) {
        startAfresh();
        logIn(profile);
        const int64_t start = sandbox::World::now();
        passTime(1h);
        // The sandbox's clock counts seconds and must move by exactly the hour asked for.
        EXPECT_EQ(sandbox::World::now() - start, 3600);
    }
}

}  // namespace
