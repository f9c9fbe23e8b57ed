/*
 * Runs the whole game against a sandbox server, letting the player's hooks settle both whenever
 * time is to pass. TearDown() stops both sides, then turns complaints, leaked secrets and error
 * lines into failures.
 */
#include "tests/support/game/Journey.h"

#include "Common/Widgets/Alert.h"
#include "Net/NetCtrl.h"

void Journey::SetUp() {
    if (testing::UnitTest::GetInstance()->test_to_run_count() > 1 || GTEST_FLAG_GET(repeat) != 1)
        GTEST_SKIP() << "A journey needs a process of its own: run it through CTest, or alone with --gtest_filter.";
    if (std::getenv("ORVANTA_WIDE")) windowSize = kWide;
    player.settle = [this] { settle(); };
    player.beforeTimePasses = [this] { settleOffline(); };
}

void Journey::TearDown() {
    // Client and server stop before anything is checked, so neither adds to the log or the
    // complaints meanwhile.
    net().closeNetworkThread();
    server.stop();
    for (const std::string& complaint : server.takeComplaints())
        ADD_FAILURE() << "the sandbox complains: " << complaint;
    // The connection's secrets go into the login records and nowhere else.
    for (const sandbox::Account& each : *server.accounts()) {
        for (const std::string& secret : {each.sessionKey, each.checkOutText}) {
            // An empty text would be found in any log, so a secret that was never set is passed
            // over.
            if (!secret.empty()) EXPECT_EQ(log.text().find(secret), std::string::npos) << "a secret is in the log";
        }
    }
    EXPECT_EQ(log.takeErrors(), "");
    if (HasFailure()) std::cerr << "The game's log:\n" << log.text();
}

void Journey::pass(Player::Seconds duration) {
    player.pass(duration);
    // The world ticks only once somebody has logged in. The empty pass after it lets the player
    // take in what the tick brought.
    if (server.logins() > 0) server.world()->tick();
    player.pass(0s);
}

std::string Journey::lastToast() { return Alert::text(); }
