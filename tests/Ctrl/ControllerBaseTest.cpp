/*
 * Exercises how controllers subscribe to messages and let go of them. Listener writes down what it
 * hears in one list, so the order of delivery can be read off it, including a notification sent
 * from inside a handler. Server records come in through receive(), local notifications through
 * SendClientMessage, and a plain engine::Object can observe as well.
 */
#include "Ctrl/RadarInfoCtrl.h"
#include "tests/support/game/StateTest.h"

namespace {

using testing::ElementsAre;
using ControllerBaseTest = StateTest;

int indexIn(const SMessage& message) { return message.read<CLIENT_UPDATE_RADAR_INFO>()->firstNewIndex; }

/// Notes what it hears, and answers one notification with another.
struct Listener : CModuleBase {
    void Init() override {
        AddMsg(MSG_LOCAL_RADAR_FLEETS, {this, [this](const SMessage& message) { onFleets(indexIn(message)); }});
        AddMsg(MSG_LOCAL_RADAR_ZONE, {this, [this](const SMessage& message) { heard.push_back(indexIn(message)); }});
        subscribe(this, &Listener::onNameFlag);
    }
    void onNameFlag(const MSG_RESP_MODIFY_NAME_FLAG& flag) { heard.push_back(flag.hasChosenName); }
    void onFleets(int index) {
        heard.push_back(index);
        // Sent from within a handler, this is delivered before the call returns. Index 3 therefore
        // leaves 3, then 4 from the zone handler, and -1 last.
        PlayerInfoCtrl::SendClientMessage(MSG_LOCAL_RADAR_ZONE, bytesOf(CLIENT_UPDATE_RADAR_INFO{index + 1}));
        heard.push_back(-1);  // after the inner post has been heard
    }
    std::vector<int> heard;
};

TEST_F(ControllerBaseTest, SubscribingTwiceHearsOnceAndClearingHearsNothing) {
    Listener listener;
    listener.Init();
    // A second Init must not add second entries, or every message would be heard twice.
    listener.Init();
    receive(Wire(1026, 8).i32(4, 7));
    PlayerInfoCtrl::SendClientMessage(MSG_LOCAL_RADAR_FLEETS, bytesOf(CLIENT_UPDATE_RADAR_INFO{3}));
    EXPECT_THAT(listener.heard, ElementsAre(7, 3, 4, -1)) << "a notification from within an observer is heard at once";

    listener.ClearMsg();
    EXPECT_TRUE(listener.messageIds().empty());
    receive(Wire(1026, 8).i32(4, 8));
    PlayerInfoCtrl::SendClientMessage(MSG_LOCAL_RADAR_FLEETS, bytesOf(CLIENT_UPDATE_RADAR_INFO{5}));
    // The list keeps its four earlier entries and gains none.
    EXPECT_EQ(listener.heard.size(), 4u);
}

TEST_F(ControllerBaseTest, AClientNotificationCarriesItsBytesAlone) {
    std::vector<std::string> payloads;
    engine::Object observer;
    observeMessage(MSG_LOCAL_CHAT_MESSAGE, {&observer, [&](const SMessage& message) {
                                                // A notification sent without a payload may have
                                                // null data, which std::string must not be given.
                                                payloads.emplace_back(message.getMsgData() ? message.getMsgData() : "",
                                                                      message.GetMsgLength());
                                            }});
    // The length is given because the payload contains zero bytes; without it the text would end
    // after the first byte.
    PlayerInfoCtrl::SendClientMessage(MSG_LOCAL_CHAT_MESSAGE, std::string_view("\1\0\0\0\2\0\0\0", 8));
    PlayerInfoCtrl::SendClientMessage(MSG_LOCAL_CHAT_MESSAGE);
    EXPECT_THAT(payloads, ElementsAre(std::string("\1\0\0\0\2\0\0\0", 8), ""));
}

}  // namespace
