#include "tests/support/game/OnlineTest.h"

#include "engine/core/Clock.h"

using namespace std::chrono_literals;

namespace {

constexpr auto kPatience = 30s;

void runFrame(engine::clock::Duration length) {
    engine::clock::advance(length);
    engine::director().update(std::chrono::duration<float>(length).count());
    engine::pool::drain();
}

}  // namespace

void OnlineTest::SetUp() {
    StateTest::SetUp();
    playerState().getPlayerInfo().playerId = PlayerInfo().playerId;
    stage().addChild(&net());
    observeMessage(sandbox::Echo::kId, {&echoObserver_, [this](const SMessage& message) {
                                            echo_ = message.read<sandbox::Echo>().value();
                                        }});
}

void OnlineTest::TearDown() {
    net().closeNetworkThread();
    server.stop();
    net().removeFromParent();
    for (const std::string& complaint : server.takeComplaints())
        ADD_FAILURE() << "the sandbox complains: " << complaint;
    StateTest::TearDown();
}

void OnlineTest::logIn(Profile profile, const std::function<void(sandbox::World&)>& prepare) {
    const sandbox::Credentials credentials = server.addAccount(profile);
    if (prepare) prepare(*server.world());
    const int logins = server.logins();
    connect(credentials);
    waitUntil([&] { return server.logins() > logins; }, "the login");
    sent();
    if (playerState().isLoading()) throw std::runtime_error("the login was accepted, but loading never ended");
    posted();
}

void OnlineTest::connect(const sandbox::Credentials& credentials) {
    net().closeNetworkThread();
    account = credentials;
    playerState().SetPlayerInfo(account.accountId, "", account.sessionKey);
    net().excuteConnect(sandbox::kLoopback, server.port(sandbox::Port::Login));
}

void OnlineTest::waitUntil(const std::function<bool()>& condition, std::string_view what) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error(engine::concat("waited in vain for ", what));
        std::this_thread::sleep_for(200us);
        runFrame(0s);
    }
}

uint32_t OnlineTest::roundTrip() {
    sandbox::Echo echo{};
    echo.number = ++echoesSent_;
    int sentInLogin = -1;
    waitUntil(
        [&] {
            if (echo_.number == echo.number) return true;
            // A new connection drops what was queued for the one before.
            const int login = server.logins();
            if (std::exchange(sentInLogin, login) != login) net().pushSendDataToPool(toWire(echo));
            return false;
        },
        "the connection to settle");
    return echo_.traffic;
}

void OnlineTest::settle() {
    constexpr int kMostRounds = 1000;
    uint32_t traffic = roundTrip();
    for (int round = 0; round < kMostRounds; ++round) {
        runFrame(0s);
        const uint32_t before = std::exchange(traffic, roundTrip());
        if (traffic == before) return;
    }
    throw std::runtime_error("client and server never stop talking");
}

void OnlineTest::passTime(std::chrono::milliseconds duration) {
    settle();
    {
        // Held still, the server sees the same times on every run.
        const auto world = server.world();
        const std::chrono::milliseconds frame = duration > 1min ? 1s : 25ms;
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
