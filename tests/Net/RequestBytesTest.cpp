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
        {"building list", [] { net().send_MSG_REQUEST_BUILDINFO(3, 44315); },
         request(1202, 20).i32(12, 3).i32(16, 44315)},
        {"own building list", [] {
           auto& role = playerState().getPlayerRoleInfo();
           role.homeMapBlock = 2; role.homeGalaxyId = 9; net().sendMsgWithMsgId(1202); },
         request(1202, 20).i32(12, 2).i32(16, 9)},
        {"cancel building", [] { net().send_MSG_REQUEST_CANCELBUILD(7); }, request(1205, 16).i32(12, 7)},
        {"demolish", [] { net().send_MSG_REQUEST_DELETEBUILD(7); }, request(1207, 16).i32(12, 7)},
        {"research", [] { net().send_MSG_REQUEST_CREATETECH(101, 2); }, request(1209, 20).i32(12, 101).i32(16, 2)},
        {"researches", [] { net().send_MSG_REQUEST_TECHUPGRADEINFO(); }, request(1215, 12)},
        {"researches by id", [] { net().sendMsgWithMsgId(1215); }, request(1215, 12)},
        {"cancel research", [] { net().send_MSG_REQUEST_CANCELTECH(101); }, request(1217, 16).i32(12, 101)},
        {"speed up building", [] { net().send_MSG_REQUEST_SPEEDBUILDING(7, 4, Payment::Vouchers); },
         request(1222, 24).i32(12, 7).i32(16, 4).i32(20, 1)},
        {"time queues", [] { net().get_MSG_REQUEST_TIMEQUEUE(); }, request(1224, 12)},
        {"time queues by id", [] { net().sendMsgWithMsgId(1224); }, request(1224, 12)},
        {"corps building", [] { net().get_MSG_REQUEST_CONSORTIABUILDING(3, 900, 7); },
         request(1226, 24).i32(12, 3).i32(16, 900).i32(20, 7)},
        {"speed up research", [] { net().get_MSG_REQUEST_SPEEDTECH(101, 4, Payment::Vouchers); },
         request(1228, 24).i32(12, 101).i32(16, 4).i32(20, 1)},
        {"help a friend build", [] { net().send_MSG_REQUEST_SPEEDFRIENDBUILDING(5, 6); },
         request(1230, 20).i32(12, 5).i32(16, 6)},
        {"collect", [] { net().get_MSG_REQUEST_GETSTORAGERESOURCE(7); }, request(1232, 16).i32(12, 7)},
        {"move building", [] { net().send_MSG_REQUEST_MOVEBUILD(7, 900, 40000); },
         request(1234, 20).i32(12, 7).i16(16, 900).i16(18, 40000)},
        {"warehouse stock", [] { net().get_MSG_REQUEST_STORAGERESOURCE(); }, request(1236, 12)},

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
