#pragma once

#include <chrono>

#include "tests/support/game/Settler.h"
#include "tests/support/game/StateTest.h"

/// The controllers and the real connection, against a sandbox over real sockets. The clock stands
/// still for both except in passTime(). A complaint of the sandbox that the test did not take fails it.
///
///     logIn(Profile::Established);
///     net().send_MSG_REQUEST_...(...);
///     settle();
///     EXPECT_EQ(resources().metal, server.world()->player.resources.metal);
class OnlineTest : public StateTest {
protected:
    using Profile = sandbox::Profile;

    void SetUp() override;
    void TearDown() override;

    /// Opens an account, lets `prepare` change its world, and logs in to the end of loading. sent() and
    /// posted() start from there.
    void logIn(Profile profile = Profile::Established, const std::function<void(sandbox::World&)>& prepare = {});
    /// Signs in and starts to connect, without waiting for anything.
    void connect(const sandbox::Credentials& credentials);

    void settle() { settler_.settle(); }
    /// Settles, lets the time pass for client and server, and settles again.
    void passTime(std::chrono::milliseconds duration);

    /// Waits for the oldest request of that kind that has not been taken.
    template <class Request>
    Request next() {
        return waitForRequest<Request>(server);
    }
    /// Each settles, then takes what the server has received.
    std::vector<Wire> sent();
    std::vector<int> sentIds();

    sandbox::Server server;
    sandbox::Credentials account;  ///< the last to connect

private:
    Settler settler_{server, [] { return true; }};
};
