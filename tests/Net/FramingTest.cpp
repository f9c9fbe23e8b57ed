/*
 * Tests the pieces below the connection without any network: cutting a byte stream into records,
 * messages that own their bytes, reading and writing of single fields, and the pacing of the
 * heartbeat. A framer appends each complete record to a batch, keeps an unfinished one for the
 * next feed, and reports a stream that it cannot go on with.
 */
#include <gmock/gmock.h>

#include "Net/Heartbeat.h"
#include "Net/MessageFramer.h"
#include "Net/MsgBuf.h"
#include "tests/support/game/Wire.h"

namespace {

std::vector<Wire> wiresOf(const MessageBatch& batch) {
    std::vector<Wire> wires;
    // A message holds the whole record with its header, so it can be compared directly with the
    // Wire it was made from.
    for (const auto& message : batch) wires.emplace_back(std::string(message->getMsgData(), message->GetMsgLength()));
    return wires;
}

TEST(FramingTest, RecordsComeOutWholeHoweverTheStreamIsCut) {
    // Twice round the buffer, with the shortest and the longest record among them.
    std::vector<Wire> records;
    std::string stream;
    for (int i = 0; stream.size() < 2 * MessageFramer::kCapacity; ++i) {
        // The five lengths add up to 86563 bytes. 4 is a record that is all header, and 65535 is
        // the most a two-byte length can say.
        const int length = std::array{4, 13, 65535, 1000, 20011}[i % 5];
        Wire& record = records.emplace_back(1000 + i, length);
        // Filling starts behind the four header bytes. The pattern depends on both position and
        // record, so bytes from the wrong place show up.
        for (int at = 4; at < length; ++at) record.bytes[at] = char(at * 7 + i);
        stream += record.bytes;
    }
    // Chunks of 3 split even the headers, while the last size feeds in one call more than the
    // buffer holds.
    for (const size_t chunk : {size_t{3}, size_t{4099}, MessageFramer::kCapacity - 8, stream.size()}) {
        MessageFramer framer;
        MessageBatch batch;
        for (size_t at = 0; at < stream.size(); at += chunk) {
            ASSERT_TRUE(framer.feed(std::string_view(stream).substr(at, chunk), batch));
        }
        EXPECT_TRUE(wiresOf(batch) == records) << chunk;
        // The remainder keeps the index inside the batch whatever its size.
        EXPECT_EQ(batch.at(201 % batch.size())->GetMsgID(), std::to_string(1000 + 201 % batch.size()));
    }
}

TEST(FramingTest, ALengthBelowFourBreaksTheStreamBehindWhatWasCut) {
    for (const int length : {0, 2, 3}) {
        MessageFramer framer;
        MessageBatch batch;
        // Record 1 stays in the batch although feed() fails, and record 3 behind the bad length is
        // not cut. After reset() the same framer takes new data, so the batch ends with 1 and 4.
        EXPECT_FALSE(framer.feed(Wire(1, 4).bytes + Wire(2, 8).i16(0, length).bytes + Wire(3, 4).bytes, batch));
        framer.reset();
        EXPECT_TRUE(framer.feed(Wire(4, 5).bytes, batch));
        EXPECT_THAT(wiresOf(batch), testing::ElementsAre(Wire(1, 4), Wire(4, 5)));
    }
}

TEST(SMessageTest, OwnsACopyOfItsBytes) {
    // Missing data is refused when a length is claimed for it, but accepted as an empty message
    // when the length is 0.
    EXPECT_FALSE(SMessage::createWithData_ThreadSafe(1, nullptr, 12));
    EXPECT_EQ(SMessage::createWithData_ThreadSafe(1, nullptr, 0)->getMsgData(), nullptr);

    const engine::Ref<SMessage> copy = SMessage::createWithData_ThreadSafe(1234567, "abc", 3)->copyWithZone();
    // Draining the pool lets go of the temporary original, so the copy has to own its bytes.
    engine::pool::drain();
    EXPECT_EQ(copy->GetMsgID(), "1234567");
    EXPECT_EQ(std::string_view(copy->getMsgData(), copy->GetMsgLength()), "abc");
}

TEST(MsgBufTest, FieldsAreLittleEndianAtAnyOffset) {
    std::string bytes(25, '.');
    char* at = bytes.data();
    // Values too wide for their field lose their upper part: 0x141 is written as 0x41, the letter
    // A, and 0x1FFFE as FE FF.
    at += MsgBuf_WriteByte(at, 0x141);
    at += MsgBuf_WriteShort(at, 0x1FFFE);
    at += MsgBuf_WriteInt(at, 0x44434241);
    at += MsgBuf_WriteInt64(at, 0x200000001);
    at += MsgBuf_WriteString(at, "hi");
    // The field is two bytes wide but only "x" is written, so the dot behind it survives. "too
    // long" in a field of three is cut to "too", with no terminator.
    at += MsgBuf_WriteStringField(at, "x", 2);
    at += MsgBuf_WriteZeros(at, 2);
    MsgBuf_WriteStringField(at, "too long", 3);
    // The length is given because the text contains zero bytes. The literal is split after \xFF,
    // as a following A would otherwise be read as part of the hex number.
    EXPECT_EQ(bytes, std::string("A\xFE\xFF"
                                 "ABCD\1\0\0\0\2\0\0\0hix.\0\0too.",
                                 25));
    EXPECT_EQ(MsgBuf_ReadShort(&bytes[1]), -2);
    EXPECT_EQ(MsgBuf_ReadInt(&bytes[3]), 0x44434241);
    EXPECT_EQ(MsgBuf_ReadInt64(&bytes[7]), 0x200000001);
    EXPECT_EQ(MsgBuf_SwapInt32(0x80000001), 0x01000080u);
}

TEST(HeartbeatTest, TheFirstBeatTakesTwiceTheDistance) {
    Heartbeat heartbeat;
    const auto beats = [&heartbeat] {
        std::vector<int> passes;
        for (int pass = 1; pass <= 100'000; ++pass) {
            if (heartbeat.advance()) passes.push_back(pass);
        }
        return passes;
    };
    EXPECT_THAT(beats(), testing::IsEmpty());
    heartbeat.startAfterLogin();
    // Passes made before the start leave no trace. Afterwards the first beat needs 60001 passes
    // and the next 30001 more, which gives 90002; a third would fall beyond the 100000 tried.
    EXPECT_THAT(beats(), testing::ElementsAre(60'001, 90'002));
}

}  // namespace
