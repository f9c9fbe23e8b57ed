#pragma once

#include "Ctrl/PlayerInfoCtrl.h"
#include "Net/NetCtrl.h"
#include "tests/support/game/GameTest.h"
#include "tests/support/game/Wire.h"

/// The controllers, subscribed and with a player id, but with no connection: the test plays the server.
class StateTest : public GameTest {
public:
    static constexpr int kPlayerId = 0x01020304;

protected:
    void SetUp() override;
    void TearDown() override;

    /// A new, empty player state and send pool.
    void startAfresh();

    /// Posts a message as the network controller does.
    void receive(const Wire& message);
    template <std::derived_from<MsgHead> Record>
    void receive(const Record& record) {
        receive(Wire(toWire(record)));
    }

    /// Each gives what has happened since it was last called.
    std::vector<Wire> sent();
    std::vector<int> sentIds();
    std::vector<int> posted() { return std::exchange(posted_, {}); }

    std::string lastToast() const;

    static MSG_ROLE_INFO& role() { return playerState().getPlayerRoleInfo(); }
    static MSG_RESP_PLAYERRESOURCE& resources() { return playerState().getPlayerResourceInfo(); }

private:
    engine::Object observer_;
    std::vector<int> posted_;
};
