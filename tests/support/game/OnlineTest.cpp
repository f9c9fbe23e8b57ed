/*
 * Plays the controllers against a sandbox server over a real connection, with a clock that moves
 * only in passTime(). connect() signs in and returns at once, while logIn() goes through it and
 * stays until loading has ended. Requests gather in the server until sent() or sentIds() takes
 * them, and both settle first, so that nothing still under way is missed.
 */
#include "tests/support/game/OnlineTest.h"

#include "App/MainViewCtrl.h"

using namespace std::chrono_literals;

void OnlineTest::SetUp() {
    StateTest::SetUp();
    playerState().getPlayerInfo().playerId = PlayerInfo().playerId;
    stage().addChild(&net());
}

void OnlineTest::TearDown() {
    net().closeNetworkThread();
    server.stop();
    net().removeFromParent();
    for (const std::string& complaint : server.takeComplaints())
        ADD_FAILURE() << "the sandbox complains: " << complaint;
    // The connection's secrets go into the login records and nowhere else.
    for (const sandbox::Account& each : *server.accounts()) {
        for (const std::string& secret : {each.sessionKey, each.checkOutText}) {
            if (!secret.empty()) EXPECT_EQ(log.text().find(secret), std::string::npos) << "a secret is in the log";
        }
    }
    StateTest::TearDown();
}

void OnlineTest::logIn(Profile profile, const std::function<void(sandbox::World&)>& prepare) {
    const sandbox::Credentials credentials = server.addAccount(profile);
    if (prepare) prepare(*server.world());
    // Counted before connecting, or a login that is quick to arrive would be taken for an earlier
    // one and waited for in vain.
    const int logins = server.logins();
    connect(credentials);
    waitUntil([&] { return server.logins() > logins; }, "the login");
    // This settles, so that isLoading() is read after the answers have been dispatched. The
    // login's own requests are taken here and dropped.
    sent();
    if (playerState().isLoading()) throw std::runtime_error("the login was accepted, but loading never ended");
    posted();
}

void OnlineTest::connect(const sandbox::Credentials& credentials) {
    net().closeNetworkThread();
    account = credentials;
    playerState().SetPlayerInfo(account.accountId, "", account.sessionKey);
    MainViewCtrl::shareMainViewCtrl()->removeLoading();  // or the next loading screen would connect again
    net().excuteConnect(sandbox::kLoopback, server.port(sandbox::Port::Login));
}

void OnlineTest::passTime(std::chrono::milliseconds duration) {
    settle();
    {
        // Held still, the server sees the same times on every run.
        const auto world = server.world();
        const std::chrono::milliseconds frame = duration > 1min ? 1s : 25ms;
        // The last frame takes what is left: 90ms goes by as 25, 25, 25 and 15.
        for (auto left = duration; left > 0s; left -= frame) {
            runFrame(std::min(left, frame));
            world->tick();
        }
    }
    settle();
}

std::vector<Wire> OnlineTest::sent() {
    settle();
    std::vector<Wire> requests;
    for (sandbox::Received& request : server.takeRequests()) requests.emplace_back(std::move(request.bytes));
    return requests;
}

std::vector<int> OnlineTest::sentIds() {
    std::vector<int> ids;
    for (const Wire& request : sent()) ids.push_back(request.id());
    return ids;
}
