/*
 * Sends chat lines and game events to the chat store and checks what it keeps, drops, marks and
 * writes by itself. Lines are told apart by a sequence number, which runs on across channels and
 * after a clear. Channels 0 and 5 share one list, so system lines turn up among the world's. Marks
 * for new whispers are kept apart from the lines and have to be reset on their own.
 */
#include "Ctrl/ChatMsgDataMgr.h"
#include "tests/support/game/StateTest.h"

namespace {

using testing::ElementsAre;

Wire line(int channel, int from, int to = 0) { return Wire(1600, 424).i32(24, from).i32(28, to).i16(32, channel); }

std::vector<int> sequences(const ChatMsgDataMgr::Lines& lines) {
    std::vector<int> all;
    for (const SChatMsgMeta& each : lines) all.push_back(each.sequence);
    return all;
}

class ChatStoreTest : public StateTest {
protected:
    static ChatMsgDataMgr& chat() { return ChatMsgDataMgr::getInstance(); }
};

TEST_F(ChatStoreTest, KeepsTheLatestFortyLinesOfAChannel) {
    // The 384 characters fill the record from offset 40 to its end at 424 and leave no terminator.
    // The stored text stops at 255.
    receive(line(2, 7).text(40, std::string(384, 'x')));
    for (int i = 0; i < 41; ++i) receive(line(i % 2 ? 5 : 0, 7));
    EXPECT_EQ(chat().getSpecifyMsgCount(ChatChannel::System), 40);
    EXPECT_EQ(chat().getMsgTotalCount(), 41);
    // The long line took number 0 and the next 41 took 1 to 41. With 40 kept, number 1 is gone, so
    // 2 comes first and asking for 1 yields a sequence of -1.
    EXPECT_EQ(chat().getMsgList(ChatChannel::World).front().sequence, 2);
    EXPECT_EQ(chat().getMsgData(ChatChannel::World, 1).sequence, -1);
    EXPECT_EQ(chat().getMsgData(ChatChannel::Corps, 0).record.text.view().size(), 255u);

    engine::Object observer;
    std::string payload;
    observeMessage(MSG_LOCAL_CHAT_MESSAGE, {&observer, [&](const SMessage& message) {
                                                payload.assign(message.getMsgData(), message.GetMsgLength());
                                            }});
    chat().clear();
    receive(line(5, 7));
    // Two 32-bit little-endian values: channel 5 and number 42, the next after 0 to 41. The length
    // is passed because the string contains zero bytes.
    EXPECT_EQ(payload, std::string("\5\0\0\0\x2a\0\0\0", 8)) << "the channel as written, and no number given twice";
    EXPECT_EQ(chat().getMsgTotalCount(), 1);

    for (const int nonsense : {-7, -1, 300}) receive(line(nonsense, 7));
    // The three odd channels plus the channel 5 line sent after the clear.
    EXPECT_EQ(chat().getSpecifyMsgCount(ChatChannel::World), 4) << "what is no channel is the world's";
    receive(Wire(1454, 4));
    const MSG_CHAT_MESSAGE made = chat().getMsgList(ChatChannel::World).back().record;
    EXPECT_EQ(std::pair(+made.msgLength, +made.msgId), std::pair(424, 1600)) << "a line of its own is a whole record";
}

TEST_F(ChatStoreTest, GroupsWhispersAndMarksTheirSendersOnce) {
    receive(line(3, kPlayerId, 7));
    EXPECT_FALSE(chat().hasNewWhisper());
    receive(line(3, 7, kPlayerId));
    receive(line(3, 7, kPlayerId));
    receive(line(3, kPlayerId, 8));
    const std::vector<int> notices = posted();
    EXPECT_EQ(std::count(notices.begin(), notices.end(), MSG_LOCAL_NEW_WHISPER), 1);
    // The whisper channel shows the latest line per partner, newest first: 3 to player 8, then 2
    // from player 7. The list for one partner holds both directions in order of arrival.
    EXPECT_THAT(sequences(chat().getMsgList(ChatChannel::Whisper)), ElementsAre(3, 2));
    EXPECT_THAT(sequences(chat().getWhisperMsgList(7)), ElementsAre(0, 1, 2));

    chat().clear();
    EXPECT_TRUE(chat().hasNewWhisper(7));
    chat().resetWhipserFlag(7);
    EXPECT_FALSE(chat().hasNewWhisper());
}

TEST_F(ChatStoreTest, OneChannelIsEmptiedAndAllMarksCleared) {
    for (const int channel : {0, 0, 2, 3}) receive(line(channel, 7, kPlayerId));
    receive(line(3, 8, kPlayerId));
    ASSERT_TRUE(chat().hasNewWhisper(7) && chat().hasNewWhisper(8));

    chat().clear(ChatChannel{9});  // above 4 is the world's
    EXPECT_EQ(chat().getSpecifyMsgCount(ChatChannel::World), 0);
    // Numbers 0 and 1 go with the world channel, which leaves the corps line and two whispers.
    EXPECT_EQ(chat().getMsgTotalCount(), 3);
    chat().clear(ChatChannel::Whisper);
    EXPECT_EQ(chat().getMsgTotalCount(), 1);
    EXPECT_TRUE(chat().hasNewWhisper(8)) << "the marks outlast the lines";

    chat().resetWhipserFlag();
    EXPECT_FALSE(chat().hasNewWhisper());
    receive(line(0, 7));
    EXPECT_EQ(chat().getMsgList(ChatChannel::World).front().sequence, 5) << "numbers are never given twice";
}

TEST_F(ChatStoreTest, MakesSystemLinesFromEvents) {
    const auto made = [](int channel, int kind, int item, int player, std::string_view name = {}) {
        return Wire(1600, 424).i16(32, channel).i16(34, kind).i32(36, item).i32(24, player).text(40, name);
    };
    // An empty expectation means that the event must add no line. Among the cases are bytes above
    // 127, where 200 must not turn into -56, a name "%n" that must stay plain text, and a 28-byte
    // message that ends before its names, which are then blank.
    const struct {
        Wire event;
        std::optional<Wire> line;
    } cases[] = {
        {Wire(1519, 68).i32(4, 0).i64(8, 55).text(20, "%n").i32(64, 7),
         made(5, 1, 0, 7, "%n").i64(8, 55).text(168, "recruited a Skilled commander:")},
        {Wire(1526, 60).i32(4, 7).i64(8, 55).text(16, "Wren").i32(48, 9).i32(52, 2).i32(56, 1),
         made(5, 2, 9, 7, "Wren").i64(8, 55).text(168, "merged a 3-star commander card:")},
        {Wire(1526, 60).i32(4, 7), {}},
        {Wire(1083, 92).i32(4, 7).i64(8, 55).text(16, "Wren").i32(60, 900).i32(84, 1),
         made(5, 1000, 900, 7, "Wren").i64(8, 55)},
        {Wire(1083, 92).i32(4, 7).i32(60, -1).i32(84, 1), {}},
        {Wire(1083, 92).i32(4, 7).i32(60, 900), {}},
        {Wire(1133, 16).i32(8, 4321).i32(12, 1), made(5, 1001, -1, 0).text(168, "4321;1")},
        {Wire(1454, 4), made(5, 1002, -1, 0)},
        {Wire(1531, 56).i32(4, 1121).i32(12, 1).i32(16, 7).text(20, "Wren").i32(52, 3),
         made(5, 1003, 1121, 7, "Wren").text(168, " x3")},
        {Wire(1531, 56).i32(16, 7), {}},
        {Wire(1657, 12).i32(4, 6).text(8, "Wren"), made(5, 1004, 6, -1, "Wren")},
        {Wire(1657, 72).i32(4, -1), {}},
        {Wire(1595, 20).i32(4, 2).i8(18, 200), made(2, 1007, 2, 200)},
        {Wire(1595, 20).i32(4, 4), made(2, 1007, 4, -1)},
        {Wire(1568, 92).i32(8, 1).i8(16, 200).text(28, "Corps").text(60, "Wren"),
         made(0, 1005, 1, 200, "Wren").text(168, "Corps")},
        {Wire(1568, 28).i32(8, 1), made(0, 1005, 1, 0)},
        {Wire(1568, 92).i32(8, 3), {}},
        {Wire(1658, 48).i32(4, 2).i32(8, 7).text(12, "Wren").i32(44, 99), made(2, 1006, 2, 7, "Wren").i32(28, 99)},
        {Wire(1445, 44).i32(4, 2).i32(8, 7).text(12, "Wren"), made(2, 1008, 1, 7, "Wren")},
        {Wire(1445, 44).i32(4, 2).i32(8, kPlayerId), made(2, 1008, 0, kPlayerId)},
        {Wire(1445, 44).i32(4, 3), {}},
    };
    for (const auto& [event, expected] : cases) {
        chat().clear();
        receive(event);
        // Stays empty if the event made no line and then equals an empty expectation. Searching
        // the world's list also finds the channel 5 lines.
        std::optional<Wire> stored;
        for (ChatChannel channel : {ChatChannel::World, ChatChannel::Corps}) {
            for (const SChatMsgMeta& each : chat().getMsgList(channel)) stored = Wire(toWire(each.record));
        }
        EXPECT_EQ(stored, expected) << event;
    }
}

}  // namespace
