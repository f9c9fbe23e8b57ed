/*
 * Puts the controllers into a known state for each test and gives it both ends of the traffic.
 * receive() turns bytes into an SMessage and posts it to the notification centre; answers gather
 * in the send pool, which sent() drains, while observer_ notes the local message ids in posted_.
 */
#include "tests/support/game/StateTest.h"

#include "App/MainViewCtrl.h"
#include "Common/Widgets/Alert.h"
#include "Ctrl/GalaxyMapCtrl.h"
#include "Ctrl/RadarInfoCtrl.h"
#include "engine/core/NotificationCenter.h"

void StateTest::SetUp() {
    GameTest::SetUp();
    startAfresh();
    for (int id = MSG_LOCAL_ROLEINFO; id <= MSG_LOCAL_SERVER_CHECKED; ++id) {
        observeMessage(id, {&observer_, [this, id](const SMessage&) { posted_.push_back(id); }});
    }
}

void StateTest::TearDown() {
    MainViewCtrl::shareMainViewCtrl()->removeLoading();
    GalaxyMapCtrl::releaseGalaxyMapCtrl();
    RadarInfoCtrl::releaseRadarInfoCtrl();
    PlayerInfoCtrl::releasePlayerInfoCtrl();
    GameTest::TearDown();
}

void StateTest::startAfresh() {
    // The release comes first, or the id and the subscriptions below would go to the state that is
    // being dropped.
    GalaxyMapCtrl::releaseGalaxyMapCtrl();
    RadarInfoCtrl::releaseRadarInfoCtrl();
    PlayerInfoCtrl::releasePlayerInfoCtrl();
    playerState().initMesageFunc();
    playerState().getPlayerInfo().playerId = kPlayerId;
    net().initSocketData();
    posted_.clear();
}

void StateTest::receive(const Wire& wire) {
    SMessage* message = SMessage::createWithData(wire.id(), wire.bytes.data(), int(wire.bytes.size()));
    engine::notifications().post(message->GetMsgID(), message);
}

std::vector<Wire> StateTest::sent() {
    std::vector<Wire> requests;
    for (RequestBuffer& request : net().takeSendPool()) requests.emplace_back(std::move(request));
    return requests;
}

// Drains the pool through sent(), so a later sent() no longer gives these requests.
std::vector<int> StateTest::sentIds() {
    std::vector<int> ids;
    for (const Wire& request : sent()) ids.push_back(request.id());
    return ids;
}

std::string StateTest::lastToast() const { return Alert::text(); }
