#include <gmock/gmock.h>

#include "Net/QenSocket.h"
#include "Net/SendPool.h"
#include "sandbox/Sockets.h"
#include "tests/support/ChildProcess.h"

namespace {

class SocketTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(socket.createSocket()); }

    void connect() {
        ASSERT_TRUE(socket.connectGame(sandbox::kLoopback, listener.port()));
        ASSERT_TRUE(eventually([this] { return peer || (peer = listener.accept()); }));
    }

    sandbox::Listener listener;
    std::optional<sandbox::Link> peer;
    QenSocket socket;
};

TEST_F(SocketTest, OnlyADottedAddressConnects) {
    for (const char* address : {"", "localhost", "127.000.000.001.0000"}) {
        EXPECT_FALSE(socket.connectGame(address, listener.port())) << address;
    }
    EXPECT_EQ(socket.address(), "127.000.000.001");
    connect();
}

TEST_F(SocketTest, SendingToAPeerThatHasGoneFailsWithoutASignal) {
    const auto before = signal(SIGPIPE, SIG_DFL);
    connect();
    peer->reset();
    EXPECT_TRUE(eventually([this] { return socket.sendData("x") == -1 && QenSocket::getError() == EPIPE; }));
    signal(SIGPIPE, before);
}

TEST_F(SocketTest, ThePoolGoesOnWhereAFullSocketStoppedIt) {
    connect();
    socket.setSocketBlock(true);
    constexpr int kRequests = 300;
    SendPool pool;
    std::string all;
    for (int i = 0; i < kRequests; ++i) {
        const std::string request = std::to_string(i) + std::string(60'001, char(i));
        all += request;
        pool.push(request);
    }
    for (int i = 0; i < 2 * kRequests; ++i) pool.sendOldest(socket);
    const auto left = pool.take();
    ASSERT_FALSE(left.empty()) << "the socket never filled";
    for (const RequestBuffer& request : left) pool.push(request);

    EXPECT_TRUE(eventually([&] {
        for (int i = 0; i < kRequests; ++i) {
            pool.sendOldest(socket);
            peer->read(SIZE_MAX);
        }
        return peer->input.size() >= all.size();
    }));
    EXPECT_TRUE(peer->input == all);
}

}  // namespace
