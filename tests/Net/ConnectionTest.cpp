/*
 * Drives the client's network thread against a simulated login and game server, through good
 * logins, lost links, refusals, closed ports and shutdown. A plain login sends 1914, 502 and 503,
 * then 1017 once the player's id is known, and many tests recognise the path taken by which of
 * these ids appear. Faults set on the server make it silent, slow or untruthful. Since the client
 * works on a thread of its own, tests wait for a condition or settle before they compare, and what
 * they read from the sent records is used up by reading.
 */
#include <filesystem>

#include "App/SelectServerUI.h"
#include "Common/LocalizedString.h"
#include "UI/MainUI/SCommonMsgBox.h"
#include "tests/support/game/OnlineTest.h"

namespace {

using sandbox::Port;
using testing::ElementsAre;
using testing::HasSubstr;

/// An id that nothing in the game observes.
constexpr int kSpareId = 2500;

// The empty braces become the end iterator. When the folder is /proc/self/fd, the iterator's own
// descriptor is counted too, but it is in both counts that get compared and so cancels out.
ptrdiff_t entriesIn(const char* folder) { return std::distance(std::filesystem::directory_iterator(folder), {}); }

class ConnectionTest : public OnlineTest {
protected:
    void SetUp() override {
        OnlineTest::SetUp();
        loadSheets();
    }

    void TearDown() override {
        // The box is a singleton and outlives the test, so one left open would still be open for
        // the next test.
        box().close();
        OnlineTest::TearDown();
    }

    // Only starts the connection. The test then waits for the state it is interested in, which
    // need not be a finished login.
    void connectNewAccount() { connect(server.addAccount(Profile::NewPlayer)); }

    // The count is the server's running total, not a number of further logins: after one login,
    // the next one is awaited with 2. The comparison is "at least", so a login that has already
    // happened is not missed.
    void waitForLogins(int count) {
        waitUntil([&] { return server.logins() >= count; }, "a login");
        settle();
    }

    /// The ids of the login records that the servers have received since the last look.
    std::vector<int> loginIds() {
        std::vector<int> ids = sentIds();
        // Requests of other kinds, such as those sent while loading, are read and dropped here, so
        // the tests can compare the login path exactly.
        std::erase_if(ids, [](int id) { return id != 1914 && id != 502 && id != 503 && id != 1017; });
        return ids;
    }

    void alter(int id, std::function<void(std::string&)> change) {
        // There is one hook for the whole server, so a second call replaces the first. Answers
        // with other ids pass through unchanged.
        server.faults()->alterAnswer = [id, change = std::move(change)](int answer, std::string& bytes) {
            if (answer == id) change(bytes);
        };
    }

    /// Keeps every message with the spare id.
    void listen() {
        // The thread that calls listen() is remembered, and each message has to be delivered on
        // that same thread rather than on the network thread. The bytes are copied, since the
        // message is only borrowed for the call.
        observeMessage(kSpareId, {&listener, [this, main = std::this_thread::get_id()](const SMessage& message) {
                                      EXPECT_EQ(std::this_thread::get_id(), main);
                                      heard.emplace_back(std::string(message.getMsgData(), message.GetMsgLength()));
                                  }});
    }

    bool hasReturnedToLoading() const { return log.text().find("Loading step 2") != std::string::npos; }

    SCommonMsgBox& box() { return *SCommonMsgBox::getSingleton(); }

    // Its address is what the observers are registered under, so it has to live as long as they
    // do; as a member it lasts for the whole test.
    engine::Object listener;
    std::vector<Wire> heard;
};

TEST_F(ConnectionTest, ANewAccountRunsTheWholeExchange) {
    std::string checkOut;
    // Nothing is altered here: the hook only notes the 25 bytes of check-out text at offset 48 of
    // answer 504, which request 503 has to carry back.
    alter(504, [&checkOut](std::string& bytes) { checkOut = bytes.substr(48, 25); });
    connectNewAccount();
    waitForLogins(1);
    const std::vector<Wire> requests = sent();
    ASSERT_GE(requests.size(), 4u);

    // The name runs from offset 152 to the end of the 184 bytes, so its 32 bytes include the
    // padding. Written at offset 169 of request 503, it reaches exactly to 201.
    const std::string name = requests[1].bytes.substr(152), key = account.sessionKey;
    const auto id = int64_t(account.accountId);
    EXPECT_NE(name.at(0), '\0');
    EXPECT_EQ(requests[0], Wire(1914, 148).i64(8, id).text(16, key));
    EXPECT_EQ(requests[1], Wire(502, 184).i64(8, id).text(16, key).i32(148, 1).text(152, name));
    EXPECT_EQ(requests[2], Wire(503, 203).i64(8, id).text(16, checkOut).text(41, key).text(169, name).i8(201, 1));
    // This one carries sequence number 1, while the login requests before it carry 0.
    EXPECT_EQ(requests[3], Wire(1017, 16).i32(4, 1).i32(8, playerState().getGuid()).i32(12, 1014219901));
    EXPECT_EQ(std::ranges::count(requests, 1418, &Wire::id), 1) << "loading ends once";
    // A second connect is turned down while the connection exists.
    EXPECT_FALSE(net().excuteConnect(sandbox::kLoopback, server.port(Port::Login)));
}

TEST_F(ConnectionTest, ThePolicyTextIsPassedOver) {
    // Silence holds back the login answer, so that the policy text is the first thing the client
    // receives on this link.
    server.faults()->silent = Port::Login;
    connectNewAccount();
    next<MSG_REQUEST_LOGININFO>();
    server.faults()->silent.reset();
    server.push(
        std::string("<cross-domain-policy><allow-access-from domain='*' to-ports='*' /> </cross-domain-policy>") +
        '\0');
    waitForLogins(1);
    // A single connection shows that the text was skipped and not taken for a broken stream, which
    // would have led to a new link.
    EXPECT_EQ(server.connectionsMade(Port::Login), 1);
}

TEST_F(ConnectionTest, TheServerSelectionScreenHoldsTheLoginUntilItConfirms) {
    // The screen is never used by name; that it exists is enough to make the client connect and
    // then wait for excuteLoginToL().
    const SelectServerUI screen;
    connectNewAccount();
    waitUntil([] { return net().isConnected(); });
    // Server and flag have to be set before the login is released, because request 502 is filled
    // from them.
    playerState().SetGameServerId(5);
    playerState().setRegisterFlag(1);
    net().excuteLoginToL();
    waitForLogins(1);
    EXPECT_EQ(next<MSG_CLIENT_LOGINTOL>().gameServerId, 5);
    EXPECT_THAT(loginIds(), ElementsAre(503, 1017));
}

TEST_F(ConnectionTest, RecordsArePostedIntactAndInOrderHoweverTheyArrive) {
    logIn(Profile::NewPlayer);
    listen();
    // Three cases: 13-byte records written one byte at a time, many short records in one go, and
    // 40 records of 65535 bytes, the largest length that fits the two-byte length field. Each
    // record carries its index at offset 4 and the inverted index in its last four bytes, so a
    // shifted, cut or swapped record does not compare equal.
    for (const auto& [bytesPerWrite, count, length] :
         {std::tuple<size_t, int, int>{1, 3, 13}, {SIZE_MAX, 50, 12}, {SIZE_MAX, 40, 65535}}) {
        server.faults()->bytesPerWrite = bytesPerWrite;
        std::vector<Wire> records;
        std::string stream;
        for (int i = 0; i < count; ++i)
            stream += records.emplace_back(kSpareId, length).i32(4, i).i32(length - 4, ~i).bytes;
        server.push(stream);
        settle();
        // Taking the messages out leaves the list empty for the next round.
        EXPECT_TRUE(std::exchange(heard, {}) == records) << length;
    }
}

TEST_F(ConnectionTest, RequestsReachASlowReaderExactAndInOrder) {
    logIn(Profile::NewPlayer);
    server.faults()->silent = Port::Game;
    server.faults()->bytesPerRead = 7;
    // Asking for the number uses it up, so the first request below carries the one after it.
    const uint32_t first = net().nextSequenceNumber() + 1;
    std::vector<Wire> expected;
    // The returned reference is only good for the chained setters of the same statement, since the
    // next emplace_back may move the whole vector.
    const auto expect = [&](int id, int length) -> Wire& {
        // Each expected record takes the next number, so one request that is missing, doubled or
        // out of turn upsets the comparison of all that follow.
        const uint32_t sequence = first + expected.size();
        return expected.emplace_back(id, length).i32(4, sequence).i32(8, playerState().getGuid());
    };
    for (int i = 0; i < 20; ++i) {
        net().send_MSG_REQUEST_CREATEBUILD(BuildingKind::House, i, 12, -1);
        expect(1200, 24).i32(12, 3).i32(16, -1).i16(20, i).i16(22, 12);
        // An id without a request sends nothing and uses up no number, which is why no expected
        // record stands beside it.
        net().sendMsgWithMsgId(12345);
        net().get_MSG_REQUEST_CREATESHIP(7, i, 0);
        expect(1309, 24).i32(12, 7).i32(16, i);
        net().send_MSG_REQUEST_MAPAREA(i);
        expect(1250, 80).text(16, std::string(64, '\xff')).i32(16, i);
        net().get_MSG_REQUEST_BUYGOODS(904, MallCurrency::Vouchers, i);
        expect(1062, 24).i32(12, 904).i32(16, 1).i32(20, i);
        net().get_MSG_REQUEST_MOVESHIPTEAM(8, i, 24);
        expect(1322, 24).i32(12, 8).i32(16, i).i32(20, 24);
        net().get_MSG_REQUEST_MATCHPAGE(i);
        expect(1448, 16).i32(12, i);
        net().get_MSG_REQUEST_COMMANDERINFO(i, 0);
        expect(1506, 20).i32(12, i);
        net().get_MSG_REQUEST_CONSORTIARANK(i);
        expect(1585, 16).i32(12, i);
        net().get_MSG_REQUEST_READEMAIL(i, true);
        expect(1611, 20).i32(12, i).i32(16, 1);
        net().get_MSG_REQUEST_TRADEINFO(1, -1, i);
        expect(1756, 24).i32(12, 1).i32(16, -1).i32(20, i);
        net().get_MSG_REQUEST_SET_HEADPORTRAIT(i);
        expect(1924, 16).i32(12, i);
        net().sendMsgWithMsgId(1017);
        expect(1017, 16).i32(12, 1014219901);
    }
    EXPECT_EQ(sent(), expected);
}

TEST_F(ConnectionTest, ALostLinkLeadsToAQuietNewLoginAndLeaksNothing) {
    logIn(Profile::NewPlayer);
    const auto descriptors = entriesIn("/proc/self/fd");
    for (int login = 2; login <= 5; ++login) {
        server.faults()->silent = Port::Game;
        // The beats build up a backlog of 1000 records of 12 bytes. Once the first has arrived the
        // link is cut, so the cut can fall among records still waiting.
        for (int i = 0; i < 1000; ++i) net().sendMsgWithMsgId(1020);
        next<MSG_GAME_CLIENTACTIVE>();
        server.faults()->silent.reset();
        // Even rounds reset the links and odd ones close them, so both kinds of loss are tried
        // twice.
        login % 2 ? server.dropLinks() : server.resetLinks();
        waitForLogins(login);
        // A lost link starts again at the login server, with the complete sequence and no box for
        // the player to answer.
        EXPECT_THAT(loginIds(), ElementsAre(1914, 502, 503, 1017));
    }
    EXPECT_FALSE(box().isOpen());
    // Four reconnections must leave as many descriptors open as the first login did.
    EXPECT_EQ(entriesIn("/proc/self/fd"), descriptors);
}

TEST_F(ConnectionTest, AnOrderToReconnectGoesStraightToTheGameServer) {
    logIn(Profile::NewPlayer);
    // With a 1 at offset 4 the record is no order to reconnect. The same id with a zero there is
    // one, as the loop below shows.
    server.push(Wire(1015, 5).i8(4, 1).bytes);
    EXPECT_THAT(loginIds(), ElementsAre());
    for (const Wire& order : {Wire(1023, 4), Wire(1015, 5)}) {
        const int logins = server.logins();
        server.push(order.bytes);
        waitForLogins(logins + 1);
        // Reading request 503 also takes it off the list, which leaves 1017 for the next check.
        // Its number is 0 because counting starts again on a new link.
        EXPECT_EQ(next<MSG_CLIENT_LOGINTOG>().sequence, 0u);
        EXPECT_THAT(loginIds(), ElementsAre(1017));
    }
    EXPECT_EQ(server.connectionsMade(Port::Login), 1);
}

TEST_F(ConnectionTest, TheHeartbeatCarriesThePlayersId) {
    logIn(Profile::NewPlayer);
    net().setHeartBeatDis(5);
    net().setStartHeartBeatTag(true);
    const auto first = next<MSG_GAME_CLIENTACTIVE>();
    EXPECT_EQ(first.senderId, playerState().getGuid());
    // Consecutive numbers show that no other numbered request was sent between the two beats.
    EXPECT_EQ(next<MSG_GAME_CLIENTACTIVE>().sequence, first.sequence + 1);
}

TEST_F(ConnectionTest, AClosedLoginPortReturnsToLoadingAfterFourAttempts) {
    server.setPortOpen(Port::Login, false);
    connectNewAccount();
    waitUntil([this] { return hasReturnedToLoading(); });
    const std::string text = log.text();
    int attempts = 0;
    // Each failed attempt logs one line. Stepping on by one after a hit keeps the search from
    // finding the same line again.
    for (size_t at = 0; (at = text.find("Could not connect", at)) != text.npos; ++at) ++attempts;
    EXPECT_EQ(attempts, 4);
    EXPECT_FALSE(box().isOpen());
}

TEST_F(ConnectionTest, AClosedGamePortShowsTheRetryBox) {
    server.setPortOpen(Port::Game, false);
    connectNewAccount();
    waitUntil([this] { return box().isOpen(); });
    EXPECT_EQ(box().message(), LocalizedString("NetText2"));
    EXPECT_TRUE(box().isLiveSupportVisible());
    EXPECT_FALSE(hasReturnedToLoading());
    box().press(SCommonMsgBox::Button::Confirm);
    // Nothing is awaited here, so the button must have done its work by the time press() returns.
    EXPECT_TRUE(hasReturnedToLoading());
}

TEST_F(ConnectionTest, ARefusedLoginShowsItsBoxWhoseButtonLogsInAgain) {
    server.faults()->refuseLogin = 3;
    connectNewAccount();
    waitUntil([this] { return box().isOpen(); });
    EXPECT_EQ(box().message(), LocalizedString("LoginFailedText3"));
    EXPECT_FALSE(net().isConnected());

    // The refusal has to be lifted before the press, which starts the next login.
    server.faults()->refuseLogin = 0;
    box().press(SCommonMsgBox::Button::Confirm);
    waitForLogins(1);
    // The refused attempt stops after 503, as there is no player's id to ask with. The second
    // attempt runs the whole sequence and ends in 1017.
    EXPECT_THAT(loginIds(), ElementsAre(1914, 502, 503, 1914, 502, 503, 1017));
}

TEST_F(ConnectionTest, AStopEndsTheWaitForASilentLoginServer) {
    server.faults()->silent = Port::Login;
    connectNewAccount();
    // Waiting for the request makes sure that the client is already waiting for an answer when it
    // is stopped.
    next<MSG_REQUEST_LOGININFO>();
    net().closeNetworkThread();
    PlayerInfoCtrl::releasePlayerInfoCtrl();
    waitUntil([this] { return server.connectionsOpen() == 0; });
    EXPECT_EQ(server.connectionsMade(Port::Login), 1);
    EXPECT_FALSE(hasReturnedToLoading());
}

TEST_F(ConnectionTest, AnObserverMayStopTheThreadAndDestroyThePlayersState) {
    logIn(Profile::NewPlayer);
    observeMessage(kSpareId, {&listener, [](const SMessage&) {
                                  // Both calls happen while the message is being delivered, so the
                                  // code that delivers it must not touch the thread's or the
                                  // player's state afterwards.
                                  net().closeNetworkThread();
                                  PlayerInfoCtrl::releasePlayerInfoCtrl();
                              }});
    // The order to reconnect, 1023, follows in the same write. It must be dropped, or the total of
    // one login and one game connection would grow.
    server.push(Wire(kSpareId, 4).bytes + Wire(1023, 4).bytes);
    waitUntil([this] { return server.connectionsOpen() == 0; });
    EXPECT_FALSE(net().isConnected());
    EXPECT_EQ(server.connectionsMade(Port::Login) + server.connectionsMade(Port::Game), 2);
}

TEST_F(ConnectionTest, AnObserverMayStartAnewAndHearsNoMoreOfTheOldServer) {
    logIn(Profile::NewPlayer);
    observeMessage(kSpareId, {&listener, [](const SMessage&) { net().retryConnect(); }});
    // Behind the spare message comes a login refusal from the old link. Had it still been
    // delivered after retryConnect(), its box would be open at the end.
    server.push(Wire(kSpareId, 4).bytes + Wire(505, 13).i8(4, 2).bytes);
    waitForLogins(2);
    EXPECT_FALSE(box().isOpen());
}

TEST_F(ConnectionTest, ATruncatedLoginAnswerIsIgnored) {
    // The answer is cut to 7 bytes, less than the 13 that a 505 has. The player's id therefore
    // stays -1 and request 1017 is not sent, although the server has counted the login.
    alter(505, [](std::string& bytes) { bytes = Wire(505, 7).bytes; });
    connectNewAccount();
    waitForLogins(1);
    EXPECT_THAT(log.takeErrors(), HasSubstr("Ignored message 505"));
    EXPECT_EQ(playerState().getGuid(), -1);
    EXPECT_THAT(loginIds(), ElementsAre(1914, 502, 503));
}

TEST_F(ConnectionTest, ALengthOfTwoCountsAsALostLinkAfterWhatCameBefore) {
    logIn(Profile::NewPlayer);
    listen();
    // The second record's length field is overwritten with 2, less than the four bytes of its own
    // header. The record before it must still be delivered before the client reconnects.
    server.push(Wire(kSpareId, 4).bytes + Wire(kSpareId, 4).i16(0, 2).bytes);
    waitForLogins(2);
    EXPECT_THAT(heard, ElementsAre(Wire(kSpareId, 4)));
    EXPECT_THAT(log.takeErrors(), HasSubstr("shorter than its own header"));
}

TEST(ConnectionDeathTest, TheProcessMayExitWhileTheThreadRuns) {
    // In this style the child process runs the test binary afresh instead of going on from a bare
    // fork, which suits code that starts threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto exitWhileConnected = [] {
        const sandbox::Listener silent;
        net().excuteConnect(sandbox::kLoopback, silent.port());
        while (!net().isConnected()) std::this_thread::yield();
        // std::exit destroys static objects but not the locals here, so the network thread is
        // still connected while the statics go. Exit code 0 shows that this neither crashes nor
        // aborts.
        std::exit(0);
    };
    EXPECT_EXIT(exitWhileConnected(), testing::ExitedWithCode(0), "");
}

}  // namespace
