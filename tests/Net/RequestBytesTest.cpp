#include "tests/support/game/StateTest.h"

namespace {

struct Row {
    const char* name;
    std::function<void()> send;
    Wire expected;
};

/// A request with the usual header, as the first of a connection.
Wire request(int id, int length) { return Wire(id, length).i32(4, 0).i32(8, StateTest::kPlayerId); }

// The bytes are written out here, apart from the records that the builders fill.
std::vector<Row> everyRequest() {
    // clang-format off
    return {
        // Login

        // Building
        {"create building", [] { net().send_MSG_REQUEST_CREATEBUILD(BuildingKind::House, 10, 12, -1); },
         request(1200, 24).i32(12, 3).i32(16, -1).i16(20, 10).i16(22, 12)},

        // Ship

        // Galaxy

        // Player

        // Fleet

        // Instance

        // Commander

        // Corps

        // Social

        // Market

        // Account

    };
    // clang-format on
}

using RequestBytesTest = StateTest;

TEST_F(RequestBytesTest, EveryRequestHasItsBytes) {
    for (const Row& row : everyRequest()) {
        startAfresh();
        row.send();
        EXPECT_THAT(sent(), testing::ElementsAre(row.expected)) << row.name;
    }
}

}  // namespace
