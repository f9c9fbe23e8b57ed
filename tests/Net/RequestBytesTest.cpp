/*
 * Compares the requests the client can send with bytes that are spelled out by hand. A table pairs
 * a closure that sends one request with the record expected from it; the main test resets the
 * client before each row, brings the sequence counter to a known number, runs the closure and
 * compares what was sent. Most records share a header with the sequence number at offset 4 and the
 * player's id at offset 8, and rows for records that lack it build their Wire directly. A second
 * test covers an id that cannot be sent alone.
 */
#include "Net/Requests/BuildingRequests.h"
#include "tests/support/game/StateTest.h"

namespace {

// One line of the table. The row stores how to send and not what was sent, because the table is
// built completely before the first request goes out. A new request is covered by adding a row;
// the test loop needs no change.
struct Row {
    // Only printed when a check fails, so nothing looks a row up by it. Two rows with the same
    // name would still run, but a failure could not be placed. It is a bare pointer and must
    // therefore point at a literal or something else that outlives the table.
    const char* name;
    // Called after startAfresh() and after the counter has been set, and once per row. State that
    // a request reads, such as the home galaxy or the account id, therefore has to be set inside
    // the closure: set while the table is being built, it would come before the reset. The closure
    // should send exactly one record, as the comparison allows no more and no fewer.
    std::function<void()> send;
    // Bytes that no setter names are expected to be zero, and a later setter overwrites an earlier
    // one. The rows also pin down how values are cut to their fields. The instance number 70000
    // goes into two bytes as 70000 - 65536 = 4464, and direction 258 into one byte as 2. Some
    // texts fill their field to the last byte, such as the 32 characters of a design's name, while
    // others leave room for a zero, such as a new player name with 31 characters in 32 bytes.
    Wire expected;
};

/// The sequence number of each request, which the table's rows are built with.
constexpr int kSequence = 7;

/// A request with the usual header.
Wire request(int id, int length) { return Wire(id, length).i32(4, kSequence).i32(8, StateTest::kPlayerId); }

/// Marks a run of ship slots as empty.
Wire emptySlots(Wire wire, int offset, int slots) {
    // A slot is eight bytes, an id and then a count, and only the id becomes -1; the count stays
    // zero. For the recycling request, 100 slots from offset 16 reach to 16 + 800 = 816, the end
    // of the record. The record for uniting fleets has 18 slots from offset 36, nine for each
    // fleet, so the second fleet begins at 36 + 72 = 108.
    for (int slot = 0; slot < slots; ++slot) wire.i32(offset + 8 * slot, -1);
    // The parameter is a copy, so the caller's record is untouched and the result can be chained.
    // Rows fill their used slots afterwards, and the order matters: marking the slots last would
    // wipe those ids out. In the row that forms a fleet, the first slot is left empty on purpose
    // and the second, at 44 + 8 = 52, gets design 12 with 50 ships.
    return wire;
}

// The key and the check-out text are longer than their fields, so the login rows show them being
// cut to 128 and 25 characters, whereas the short name shows the padding. In request 502 the key
// ends at 16 + 128 = 144, exactly where the server id follows, so one character too many would
// damage it. The account id has eight different bytes, which makes a lost half or a wrong byte
// order visible. Rows that use this constant pass the number 9 themselves and leave the counter
// alone.
const LoginData kLogin{.accountId = 0x1122334455667788,
                       .gameServerId = 6,
                       .registerFlag = 1,
                       .registerName = "Vega",
                       .sessionKey = std::string(200, 'k'),
                       .checkOutText = std::string(30, 'c')};

// The bytes are written out here, apart from the records that the builders fill.
std::vector<Row> everyRequest() {
    // clang-format off
    return {
        // Login
        {"login info", [] { net().pushSendDataToPool(SendMsg::getMsgRequestServerInfo(kLogin)); },
         Wire(1914, 148).i64(8, 0x1122334455667788).text(16, std::string(128, 'k'))},
        {"log in at the login server", [] { net().pushSendDataToPool(SendMsg::getMsgLoginToL(kLogin, 9)); },
         Wire(502, 184).i32(4, 9).i64(8, 0x1122334455667788).text(16, std::string(128, 'k')).i32(144, 6).i32(148, 1).text(152, "Vega")},
        {"log in at the game server", [] { net().pushSendDataToPool(SendMsg::getMsgLoginToGame(kLogin, 9)); },
         Wire(503, 203).i32(4, 9).i64(8, 0x1122334455667788).text(16, std::string(25, 'c')).text(41, std::string(128, 'k')).text(169, "Vega").i8(201, 1)},
        {"player info", [] { net().sendMsgWithMsgId(1017); }, request(1017, 16).i32(12, 1014219901)},
        {"close client", [] { net().sendMsgWithMsgId(1019); }, Wire(1019, 4)},
        {"heartbeat", [] { net().sendMsgWithMsgId(1020); }, request(1020, 12)},
        {"login info by id", [] {
             // Sent by its id alone, the request has no LoginData argument, so the account has to
             // be in the player's state beforehand. The expected account bytes are the same as in
             // the first row of the table.
             playerState().getPlayerInfo().accountId = 0x1122334455667788;
             // Unlike the long key of the first row, this one is shorter than its field. The
             // remaining 125 of the 128 bytes have to be zero, with nothing left from earlier use.
             net().setSessionKey("key");
             // This record has neither a sequence number nor a player's id: offsets 4 to 7 stay
             // zero and the account id follows at 8. The loop below therefore expects the counter
             // not to have moved.
             net().sendMsgWithMsgId(1914);
         }, Wire(1914, 148).i64(8, 0x1122334455667788).text(16, "key")},

        // Building
        {"create building", [] { net().send_MSG_REQUEST_CREATEBUILD(BuildingKind::House, 10, 12, -1); },
         request(1200, 24).i32(12, 3).i32(16, -1).i16(20, 10).i16(22, 12)},
        {"building list", [] { net().send_MSG_REQUEST_BUILDINFO(3, 44315); },
         request(1202, 20).i32(12, 3).i32(16, 44315)},
        {"own building list", [] {
           // A reference is needed here, because the two assignments have to reach the player's
           // state and not a copy of it.
           auto& role = playerState().getPlayerRoleInfo();
           // The id carries no arguments, so map block and galaxy are taken from the player's
           // home. The values 2 and 9 land at offsets 12 and 16, just where the explicit form in
           // the row above puts the arguments it is given.
           role.homeMapBlock = 2; role.homeGalaxyId = 9; net().sendMsgWithMsgId(1202); },
         request(1202, 20).i32(12, 2).i32(16, 9)},
        {"cancel building", [] { net().send_MSG_REQUEST_CANCELBUILD(7); }, request(1205, 16).i32(12, 7)},
        {"demolish", [] { net().send_MSG_REQUEST_DELETEBUILD(7); }, request(1207, 16).i32(12, 7)},
        {"research", [] { net().send_MSG_REQUEST_CREATETECH(101, 2); }, request(1209, 20).i32(12, 101).i32(16, 2)},
        {"researches", [] { net().send_MSG_REQUEST_TECHUPGRADEINFO(); }, request(1215, 12)},
        {"researches by id", [] { net().sendMsgWithMsgId(1215); }, request(1215, 12)},
        {"researches, the form no screen uses", [] { net().pushSendDataToPool(BuildingBuilders::getRequestTechInfo()); },
         request(1215, 12)},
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
        {"save design", [] { net().get_MSG_REQUEST_CREATESHIPMODEL("A", 5, std::array{101, 102}); },
         request(1300, 148).text(12, "A").i16(44, 5).i16(46, 2).i16(48, 101).i16(50, 102)},
        {"overfull design", [] { net().get_MSG_REQUEST_CREATESHIPMODEL(std::string(40, 'n'), 5, std::vector(60, 0x0101)); },
         request(1300, 148).text(12, std::string(32, 'n')).i16(44, 5).i16(46, 50).text(48, std::string(100, 1))},
        {"market design", [] { net().get_MSG_REQUEST_SHIPMODELINFO(7); },
         request(1302, 16).i32(12, 7)},
        {"delete design", [] { net().get_MSG_REQUEST_DELETESHIPMODEL(7); },
         request(1305, 16).i32(12, 7)},
        {"order ships", [] { net().get_MSG_REQUEST_CREATESHIP(7, 50, 3); },
         request(1309, 24).i32(12, 7).i32(16, 50).i32(20, 3)},
        {"cancel ships", [] { net().get_MSG_REQUEST_CANCELSHIP(2); },
         request(1311, 16).i32(12, 2)},
        {"ship queue", [] { net().get_MSG_REQUEST_CREATESHIPINFO(); },
         request(1313, 12)},
        {"ship queue by id", [] { net().sendMsgWithMsgId(1313); },
         request(1313, 12)},
        {"speed blueprint", [] { net().get_MSG_REQUEST_SPEEDSHIPBODYUPGRADE(9, 4, BlueprintKind::Part, Payment::Vouchers); },
         request(1344, 22).i32(12, 9).i32(16, 4).i8(20, 1).i8(21, 1)},
        {"upgrade blueprint", [] { net().get_MSG_REQUEST_SHIPBODYUPGRADE(9, BlueprintKind::Part, BlueprintAction::Cancel); },
         request(1355, 18).i32(12, 9).i8(16, 1).i8(17, 1)},
        {"recycle", [] { net().get_MSG_REQUEST_DESTROYSHIP(std::array{MSG_SHIPTEAM_NUM{7, 20}}); },
         emptySlots(request(1364, 816), 16, 100).i32(12, 1).i32(16, 7).i32(20, 20)},
        {"recycle too many", [] { net().get_MSG_REQUEST_DESTROYSHIP(std::vector<MSG_SHIPTEAM_NUM>(101)); },
         emptySlots(request(1364, 816), 16, 100).i32(12, 100)},
        {"speed ships", [] { net().get_MSG_REQUEST_SPEEDSHIP(2, Payment::Vouchers); },
         request(1366, 20).i32(12, 2).i32(16, 1)},
        {"blueprint upgrades", [] { net().get_MSG_REQUEST_SHIPBODYUPGRADEINFO(); },
         request(1368, 12)},
        {"blueprint upgrades by id", [] { net().sendMsgWithMsgId(1368); },
         request(1368, 12)},
        {"add deleted design", [] { net().get_MSG_REQUEST_ADDSHIPMODELDEL(7); },
         request(1375, 16).i32(12, 7)},
        {"unite flagship", [] { net().get_MSG_REQUEST_UNIONFLAGSHIP(7); },
         request(1376, 16).i32(12, 7)},
        {"upgrade flagship", [] { queueRequest(ShipBuilders::get_MSG_REQUEST_UPGRADEFLAGSHIP(7)); },
         request(1378, 16).i32(12, 7)},

        // Galaxy
        {"home galaxy", [] {
             // The block and the galaxy get different values, so that a record with the two
             // swapped does not pass.
             playerState().getPlayerRoleInfo().homeMapBlock = 2;
             // Without this the record would carry whatever galaxy a fresh state has, and the
             // expected 900 at offset 16 could not come from anywhere else.
             playerState().getPlayerRoleInfo().homeGalaxyId = 900;
             // By its id alone the request asks for the player's own galaxy. The row after this
             // one sends the same record with block and galaxy given as arguments, so both ways
             // must agree on the offsets.
             net().sendMsgWithMsgId(1100);
         }, request(1100, 20).i32(12, 2).i32(16, 900)},
        {"galaxy", [] { net().get_MSG_REQUEST_GALAXY(3, 8403); }, request(1100, 20).i32(12, 3).i32(16, 8403)},
        {"move home", [] { net().get_MSG_REQUEST_MOVEHOME(3, 8403); }, request(1110, 20).i32(12, 3).i32(16, 8403)},
        {"space info", [] { net().get_MSG_REQUEST_SPACEINFO(3, 8403); }, request(1159, 20).i32(12, 3).i32(16, 8403)},
        {"one map area", [] { net().send_MSG_REQUEST_MAPAREA(83); },
         request(1250, 80).text(16, std::string(64, '\xff')).i32(16, 83)},
        {"map areas", [] { net().send_MSG_REQUEST_MAPAREA(std::array{-1, 41, 0}); },
         request(1250, 80).text(16, std::string(64, '\xff')).i32(20, 41).i32(24, 0)},
        {"map block", [] { net().get_MSG_REQUEST_MAPBLOCK(5); }, request(1255, 20).i32(16, 5)},
        {"map block owners", [] { net().get_MSG_REQUEST_MAPBLOCKUSERINFO(5); }, request(1257, 16).i32(12, 5)},
        {"zone scan", [] {
             // The call below has a parameter for the zone only. The map block at offset 12 comes
             // from here, and with the block unset the row would not match.
             playerState().getPlayerRoleInfo().homeMapBlock = 2;
             // The argument 10 goes behind the block, to offset 16. By contrast, the plain map
             // block request further up leaves offset 12 at zero and has its block at 16.
             net().get_MSG_REQUEST_MAPZONE_BY_RADAR(10);
         }, request(1259, 20).i32(12, 2).i32(16, 10)},
        {"attacking jump", [] { net().get_MSG_REQUEST_JUMPSHIPTEAM(3, 8403, true, false, true, std::array{258, 7}); },
         request(1400, 425).i32(12, 3).i32(16, 8403).i16(20, 2).i8(22, 1).i8(24, 1).i32(25, 258).i32(29, 7)},
        {"synchronised jump", [] { net().get_MSG_REQUEST_JUMPSHIPTEAM(3, 8403, false, true, true, std::array{7}); },
         request(1400, 425).i32(12, 3).i32(16, 8403).i16(20, 1).i8(23, 1).i8(24, 1).i32(25, 7)},
        {"fleets under way", [] { net().get_MSG_REQUEST_JUMPSHIPTEAMINFO(); }, request(1402, 12)},
        {"view fleet under way", [] { net().get_MSG_REQUEST_VIEWJUMPSHIPTEAM(258, MovementKind::Allied); },
         request(1407, 17).i32(12, 258).i8(16, 2)},
        {"recall fleet", [] { net().get_MSG_REQUEST_CANCELJUMPSHIPTEAM(258); }, request(1438, 16).i32(12, 258)},
        {"flight", [] { net().get_MSG_REQUEST_FLIGHTSHIPTEAM(5, 6); },
         Wire(1440, 16).i32(4, StateTest::kPlayerId).i32(8, 5).i32(12, 6)},
        {"flight over", [] { net().get_MSG_REQUEST_FLIGHTSHIPTEAMOVER(5); },
         Wire(1442, 12).i32(4, StateTest::kPlayerId).i32(8, 5)},

        // Player
        {"create role", [] { net().get_msg_REQUEST_CREATEROLE(7, "Lyra"); },
         request(1008, 48).text(12, "Lyra").i32(44, 7)},
        {"rename", [] { net().get_MSG_REQUEST_UPDATEPLAYERNAME(std::string(40, 'x')); },
         request(1024, 44).text(12, std::string(31, 'x'))},
        {"move items", [] { net().get_MSG_REQUEST_PROPSMOVE(MoveDirection::ToBag, 901, true, 7); },
         request(1052, 28).i32(12, 1).i32(16, 901).i32(20, 7).i32(24, 1)},
        {"use items", [] { net().get_MSG_REQUEST_USEPROPS(912, true, 5); },
         request(1055, 24).i32(12, 912).i32(16, 1).i32(20, 5)},
        {"enlarge bag", [] { net().get_MSG_REQUEST_ADDPACK(); }, request(1057, 12)},
        {"enlarge bag by id", [] { net().sendMsgWithMsgId(1057); }, request(1057, 12)},
        {"discard items", [] { net().get_MSG_REQUEST_DELETEPROPS(912, 4, true); },
         request(1059, 21).i32(12, 912).i32(16, 4).i8(20, 1)},
        {"buy items", [] { net().get_MSG_REQUEST_BUYGOODS(904, MallCurrency::Badges, 6); },
         request(1062, 24).i32(12, 904).i32(16, 2).i32(20, 6)},
        {"quests", [] { net().get_MSG_REQUEST_TASKINFO(); }, request(1064, 12)},
        {"quests by id", [] { net().sendMsgWithMsgId(1064); }, request(1064, 12)},
        {"quest reward", [] { net().get_MSG_REQUEST_TASKGAIN(500, QuestClass::Side); },
         request(1066, 20).i32(12, 500).i32(16, 1)},
        {"daily chest", [] { net().get_MSG_REQUEST_GAINDAILYAWARD(3); }, request(1068, 16).i32(12, 3)},
        {"game servers", [] { net().get_MSG_REQUEST_GAMESERVERLIST(); }, request(1071, 12)},
        {"lucky draw", [] { net().get_MSG_REQUEST_GAINLOTTERY(1); }, request(1082, 16).i32(12, 1)},
        {"delete character", [] { playerState().getPlayerInfo().accountId = 0x1122334455667788;
                                  // The call takes no argument; the account to delete is the one
                                  // in the player's state, set just before. Its eight bytes start
                                  // at offset 12 and run to the end of the 20-byte record, behind
                                  // the usual header, which the login requests with the same
                                  // account id do not have.
                                  net().get_MSG_REQUEST_DELETESERVER(); },
         request(1085, 20).i64(12, 0x1122334455667788)},
        {"exchange", [] { net().get_MSG_REQUEST_EXCHANGERES(1, 900); }, request(1089, 20).i32(12, 1).i32(16, 900)},
        {"online award", [] { net().sendMsgWithMsgId(1091); }, request(1091, 12)},
        {"take online award", [] { net().sendMsgWithMsgId(1093); }, request(1093, 12)},
        {"accept quest", [] { net().get_MSG_RQUEST_ACCEPTTASK(513); }, request(1095, 14).i16(12, 513)},

        // Fleet
        {"form fleet", [] { net().get_MSG_REQUEST_CREATESHIPTEAM("Fleet001", {{{}, {12, 50}}}, 3, 4, 1); },
         emptySlots(request(1316, 122), 44, 9).text(12, "Fleet001").i32(52, 12).i32(56, 50).i32(116, 3).i8(120, 4).i8(121, 1)},
        {"free ships", [] { net().get_MSG_REQUEST_ARRANGESHIPTEAM(1); },
         request(1318, 16).i32(12, 1)},
        {"edit fleet", [] { net().get_MSG_REQUEST_EDITSHIPTEAM(8, "F", {{{12, 50}}}, 3, 4, 5, FleetEditMode::Formation); },
         emptySlots(request(1320, 127), 48, 9).i32(12, 8).text(16, "F").i32(48, 12).i32(52, 50).i32(120, 3).i8(124, 4).i8(125, 5).i8(126, 1)},
        {"move fleet", [] { net().get_MSG_REQUEST_MOVESHIPTEAM(8, 3, 24); },
         request(1322, 24).i32(12, 8).i32(16, 3).i32(20, 24)},
        {"delete fleet", [] { net().get_MSG_REQUEST_DELETESHIPTEAM(8); },
         request(1324, 16).i32(12, 8)},
        {"disband fleet", [] { net().get_MSG_REQUEST_DISBANDSHIPTEAM(8); },
         request(1326, 16).i32(12, 8)},
        {"load fuel", [] { net().get_MSG_REQUEST_LOADSHIPTEAM(8, 70000); },
         request(1328, 20).i32(12, 8).i32(16, 70000)},
        {"unload fuel", [] { net().get_MSG_REQUEST_UNLOADSHIPTEAM(8, 70000); },
         request(1332, 20).i32(12, 8).i32(16, 70000)},
        {"unite fleets", [] { net().get_MSG_REQUEST_UNITESHIPTEAM(1, 2, 3, 4, 5, 6, {{{7, 8}}}, {{{9, 10}}}); },
         emptySlots(request(1334, 180), 36, 18).i32(12, 1).i32(16, 2).i32(20, 3).i32(24, 4).i32(28, 5).i32(32, 6)
             .i32(36, 7).i32(40, 8).i32(108, 9).i32(112, 10)},
        {"turn fleet", [] { net().get_MSG_REQUEST_DIRECTIONSHIPTEAM(8, 258); },
         request(1338, 17).i32(12, 8).i8(16, 2)},
        {"leave resource star", [] { net().get_MSG_REQUEST_FROMRESOURCESTARTOHOME(1, 2, 3); },
         request(1346, 24).i32(12, 1).i32(16, 2).i32(20, 3)},
        {"all tanks", [] { net().get_MSG_REQUEST_LOADSHIPTEAMALL(); },
         request(1351, 12)},
        {"all tanks by id", [] { net().sendMsgWithMsgId(1351); },
         request(1351, 12)},
        {"dispatch target", [] { net().get_MSG_REQUEST_JUMPGALAXYSHIP(2, 900, 1); },
         request(1357, 24).i32(12, 2).i32(16, 900).i32(20, 1)},
        {"to resource star", [] { net().get_MSG_REQUEST_GOTORESOURCESTAR(2, 900, std::array{5, 6}); },
         request(1359, 424).i32(12, 2).i32(16, 900).i32(20, 2).i32(24, 5).i32(28, 6)},
        {"too many to a star", [] { net().get_MSG_REQUEST_GOTORESOURCESTAR(0, 0, std::vector(101, 0)); },
         request(1359, 424).i32(20, 100)},
        {"fleet home", [] { net().get_MSG_REQUEST_SHIPTEAMGOHOME(2, 8); },
         request(1361, 16).i32(12, 8)},
        {"fleet details", [] { net().get_MSG_REQUEST_SHIPTEAMINFO(2, 900, 8); },
         request(1371, 24).i32(12, 2).i32(16, 900).i32(20, 8)},
        {"fleet template", [] { net().get_MSG_REQUEST_CREATETEAMMODEL({{{12, 50}}}, 2, TemplateChange::Remove); },
         emptySlots(request(1373, 92), 20, 9).i32(12, 2).i32(16, 1).i32(20, 12).i32(24, 50)},

        // Instance
        {"enter instance", [] { net().get_MSG_REQUEST_ECTYPE(70000, 2, std::array{5, 6}, {7, 8, 9, 10, 11}); },
         request(1134, 268).i16(12, 4464).i8(14, 2).i8(15, 2).i32(16, 5).i32(20, 6)
             .i32(256, 7).i32(260, 8).i8(264, 9).i8(265, 10).i16(266, 11)},
        {"enter league", [] { net().get_MSG_REQUEST_ECTYPE(1000); },
         request(1134, 268).i16(12, 1000)},
        {"enter with too many fleets", [] { net().get_MSG_REQUEST_ECTYPE(1, 0, std::vector(300, -1)); },
         request(1134, 268).i16(12, 1).i8(15, 60).text(16, std::string(240, '\xff'))},
        {"damaged ships", [] { net().get_MSG_REQUEST_BRUISESHIPINFO(); },
         request(1418, 12)},
        {"speed repair", [] { net().get_MSG_REQUEST_SPEEDBRUISESHIP(11); },
         request(1420, 16).i32(12, 11)},
        {"cancel repair", [] { net().get_MSG_REQUEST_BRUISESHIPRELIVE(RepairAction::Cancel, 7, 30); },
         request(1422, 24).i32(12, 1).i32(16, 7).i32(20, 30)},
        {"scrap damaged", [] { net().get_MSG_REQUEST_BRUISESHIPDELETE(11); },
         request(1424, 16).i32(12, 11)},
        {"instance action", [] { net().get_MSG_REQUEST_ECTYPEINFO(12, InstanceAction::Stop, 1); },
         request(1437, 20).i16(12, 12).i16(14, 10).i32(16, 1)},
        {"match info", [] { net().get_MSG_REQUEST_MATCHINFO(); },
         request(1446, 12)},
        {"match page", [] { net().get_MSG_REQUEST_MATCHPAGE(11); },
         request(1448, 16).i32(12, 11)},
        {"league fleets", [] { net().get_MSG_REQUEST_SET_MATCHSHIPTEAM(std::array{5, 6, 7}); },
         request(1455, 253).i8(12, 3).i32(13, 5).i32(17, 6).i32(21, 7)},
        {"too many league fleets", [] { net().get_MSG_REQUEST_SET_MATCHSHIPTEAM(std::vector(61, -1)); },
         request(1455, 253).i8(12, 60).text(13, std::string(240, '\xff'))},

        // Commander
        {"recruit", [] { net().get_MSG_REQUEST_CREATECOMMANDER(RecruitKind::CardDraw); },
         request(1500, 13).i8(12, 2)},
        {"rename commander", [] { net().get_MSG_REQUEST_UPDATENAMECOMMANDER(4, std::string(40, 'n')); },
         request(1502, 48).i32(12, 4).text(16, std::string(32, 'n'))},
        {"dismiss", [] { net().get_MSG_REQUEST_DELETECOMMANDER(11); },
         request(1504, 16).i32(12, 11)},
        {"commander details", [] { net().get_MSG_REQUEST_COMMANDERINFO(11, 22); },
         request(1506, 20).i32(12, 11).i32(16, 22)},
        {"revive", [] { net().get_MSG_REQUEST_RELIVECOMMANDER(11); },
         request(1508, 16).i32(12, 11)},
        {"heal", [] { net().get_MSG_REQUEST_RESUMECOMMANDER(11); },
         request(1510, 16).i32(12, 11)},
        {"reset level", [] { net().get_MSG_REQUEST_CLEARCOMMANDERPERCENT(11); },
         request(1512, 16).i32(12, 11)},
        {"second card", [] { net().get_MSG_REQUEST_GETSECONDCOMMANDERCARD(11); },
         request(1520, 16).i32(12, 11)},
        {"merge cards", [] { net().get_MSG_REQUEST_UNIONCOMMANDERCARD(11, 22, 33, 44, 55); },
         request(1522, 32).i32(12, 11).i32(16, 22).i32(20, 33).i32(24, 44).i32(28, 55)},
        {"commander to card", [] { net().get_MSG_REQUEST_COMMANDERCHANGECARD(11); },
         request(1524, 16).i32(12, 11)},
        {"merge gems", [] { net().get_MSG_REQUEST_COMMANDERUNIONSTONE(11, 22, 33); },
         request(1530, 24).i32(12, 11).i32(16, 22).i32(20, 33)},
        {"commander attributes", [] { net().get_MSG_REQUEST_COMMANDERSTONEINFO(11, 22); },
         request(1532, 20).i32(12, 11).i32(16, 22)},
        {"double-skill card", [] { net().get_MSG_REQUEST_UNIONDOUBLESKILLCARD(11, 22, 33, 44, 55, 66); },
         request(1535, 36).i32(12, 11).i32(16, 22).i32(20, 33).i32(24, 44).i32(28, 55).i32(32, 66)},
        {"unbind card", [] { net().get_MSG_REQUEST_UNBINDCOMMANDERCARD(11); },
         request(1537, 16).i32(12, 11)},
        {"insert chip", [] { net().get_MSG_REQUEST_COMMANDERINSERTCMOS(11, 22, 33, 44); },
         request(1539, 28).i32(12, 11).i32(16, 22).i32(20, 33).i32(24, 44)},
        {"change gems", [] { net().get_MSG_REQUEST_COMMANDERPROPERTYSTONE(11, 22, 33, 44, 55, 66); },
         request(1541, 36).i32(12, 11).i32(16, 22).i32(20, 33).i32(24, 44).i32(28, 55).i32(32, 66)},
        {"card for chips", [] { net().get_MSG_REQUEST_EXCHANGE_COMMANDERCARD(11); },
         request(1545, 16).i32(12, 11)},
        {"extract card", [] { net().get_MSG_REQUEST_EXTRACT_COMMANDERCARD(); },
         request(1547, 12)},
        {"arrange commanders by id", [] { queueRequest(SendMsg::getSendMsg(1515)); }, request(1515, 12)},
        {"extract card by id", [] { queueRequest(SendMsg::getSendMsg(1547)); }, request(1547, 12)},
        {"commander's fleet", [] { net().get_MSG_REQUEST_COMMANDEREDITSHIPTEAM(4, {{{7, 30}}}, 2, 3, 1); },
         request(1517, 91).i32(12, 4).i32(16, 7).i32(20, 30).i32(24, -1).i32(32, -1).i32(40, -1).i32(48, -1)
             .i32(56, -1).i32(64, -1).i32(72, -1).i32(80, -1).i8(88, 2).i8(89, 3).i8(90, 1)},
        {"remove gem", [] { net().get_MSG_REQUEST_COMMANDERINSERTSTONE(GemAction::Remove, 2, 3, 4, 5); },
         request(1528, 32).i32(12, 1).i32(16, 2).i32(20, 3).i32(24, 4).i32(28, 5)},
        {"level up", [] { net().get_MSG_REQUEST_COMMANDERUPGRADE(4, std::array{5, 6, 7}); },
         request(1543, 37).i32(12, 4).i8(16, 3).i32(17, 5).i32(21, 6).i32(25, 7)},
        {"level up with too many", [] { net().get_MSG_REQUEST_COMMANDERUPGRADE(4, std::vector(6, -1)); },
         request(1543, 37).i32(12, 4).i8(16, 5).text(17, std::string(20, '\xff'))},

        // Corps
        {"corps list", [] { net().get_MSG_REQUEST_CONSORTIAINFO(7); }, request(1550, 16).i32(12, 7)},
        {"proclamation", [] { net().get_MSG_REQUEST_CONSORTIAPROCLAIM(7); }, request(1552, 16).i32(12, 7)},
        {"found a corps", [] { net().get_MSG_REQUEST_CREATECONSORTIA(std::string(40, 'n'), "Hi", 9); },
         request(1554, 301).text(12, std::string(31, 'n')).text(44, "Hi").i8(300, 9)},
        {"own corps", [] { net().get_MSG_REQUEST_CONSORTIAMYSELF(); }, request(1556, 12)},
        {"edit corps", [] { net().get_MSG_REQUEST_EDITCONSORTIA("In", "Out", 255); },
         request(1560, 525).text(12, "In").text(268, "Out").i8(524, 255)},
        {"donate", [] { net().get_MSG_REQUEST_CONSORTIATHROWVALUE(7, Donation::Funds); },
         request(1562, 20).i32(12, 7).i32(16, 1)},
        {"expel", [] { net().get_MSG_REQUEST_CONSORTIADELMEMBER(7); }, request(1564, 16).i32(12, 7)},
        {"apply to a corps", [] { net().get_MSG_REQUEST_JOINCONSORTIA(7); }, request(1566, 16).i32(12, 7)},
        {"give a job", [] { net().get_MSG_REQUEST_CONSORTIASETOFFICIAL(7, 3, 1); },
         request(1570, 18).i32(12, 7).i8(16, 3).i8(17, 1)},
        {"hand over", [] { net().get_MSG_REQUEST_CONSORTIAGIVEN(7); }, request(1572, 16).i32(12, 7)},
        {"applicants", [] { net().get_MSG_REQUEST_CONSORTIAAUTHUSER(7); }, request(1574, 16).i32(12, 7)},
        {"accept an applicant", [] { net().get_MSG_REQUEST_DEALCONSORTIAAUTHUSER(7, 1); },
         request(1576, 20).i32(12, 7).i32(16, 1)},
        {"donors", [] { net().get_MSG_REQUEST_CONSORTIATHROWRANK(7, 1); }, request(1578, 20).i32(12, 7).i32(16, 1)},
        {"corps planets", [] { net().get_MSG_REQUEST_CONSORTIAFIELD(); }, request(1580, 12)},
        {"upgrade a facility", [] { net().get_MSG_REQUEST_CONSORTIAUPGRADE(CorpsFacility::Shop); },
         request(1583, 16).i32(12, 3)},
        {"corps ranking", [] { net().get_MSG_REQUEST_CONSORTIARANK(7); }, request(1585, 16).i32(12, 7)},
        {"invasions", [] { net().get_MSG_REQUEST_CONSORTIAATTACKINFO(7); }, request(1588, 16).i32(12, 7)},
        {"job titles", [] { net().get_MSG_REQUEST_CONSORTIAUPDATEJOBNAME({{"A", "", "C", "", "E"}}); },
         request(1590, 172).text(12, "A").text(76, "C").text(140, "E")},
        {"corps bonuses", [] { net().get_MSG_REQUEST_CONSORTIAUPDATAVALUE(7, 1); },
         request(1591, 20).i32(12, 7).i32(16, 1)},
        {"corps shop", [] { net().get_MSG_REQUEST_CONSORTIABUYGOODS(7, 1); }, request(1593, 20).i32(12, 7).i32(16, 1)},
        {"cancel a facility", [] { net().get_MSG_REQUEST_CONSORTIAUPGRADECANCEL(CorpsFacility::MergingCenter); },
         request(1596, 16).i32(12, 2)},
        {"corps events", [] { net().get_MSG_REQUEST_CONSORTIAEVENT(7, 1); }, request(1598, 20).i32(12, 7).i32(16, 1)},
        {"other members", [] { net().get_MSG_REQUEST_INSERTFLAGCONSORTIAIMEMBER(7, 1); },
         request(1650, 20).i32(12, 7).i32(16, 1)},
        {"pirates", [] { net().get_MSG_REQUEST_CONSORTIAPIRATE(7, 1); }, request(1652, 20).i32(12, 7).i32(16, 1)},
        {"pirate defender", [] { net().get_MSG_REQUEST_CONSORTIAPIRATECHOOSE(7); }, request(1654, 16).i32(12, 7)},
        {"attack notice", [] { net().get_MSG_REQUEST_CONSORTIAATTACK_NOTICE(); }, request(1659, 12)},
        {"attack notice by id", [] { net().sendMsgWithMsgId(1659); }, request(1659, 12)},

        // Social
        {"chat", [] { net().get_MSG_CHAT_MESSAGE(1LL << 40, 2, 3, ChatChannel::Whisper, ChatKind::CardLink, 4, "Me", "You", std::string(300, 'x')); },
         Wire(1600, 424).i32(4, kSequence).i64(8, 1LL << 40).i64(16, 2).i32(24, StateTest::kPlayerId).i32(28, 3).i16(32, 3).i16(34, 2).i32(36, 4)
             .text(40, "Me").text(104, "You").text(168, std::string(255, 'x'))},
        {"add friend", [] { net().get_MSG_REQUEST_ADDFRIEND(7); }, request(1601, 16).i32(12, 7)},
        {"delete friend", [] { net().get_MSG_REQUEST_DELFRIEND(7); }, request(1603, 16).i32(12, 7)},
        {"friend list", [] { net().get_MSG_REQUEST_FRIENDLIST(3, FriendListKind::Territory, 5); },
         request(1605, 24).i32(12, 3).i32(16, 2).i32(20, 5)},
        {"mail by id", [] { net().get_MSG_REQUEST_SENDEMAIL(7, std::string(40, 't'), std::string(600, 'x')); },
         request(1607, 560).i32(12, 7).text(16, std::string(32, 't')).text(48, std::string(512, 'x'))},
        {"mail page", [] { net().get_MSG_REQUEST_EMAILINFO(2, MailKind::Report, 255); },
         request(1608, 18).i32(12, 2).i8(16, 1).i8(17, 255)},
        {"delete mail", [] { net().get_MSG_REQUEST_DELETEEMAIL(9); }, request(1610, 16).i32(12, 9)},
        {"read mail", [] { net().get_MSG_REQUEST_READEMAIL(9, true); }, request(1611, 20).i32(12, 9).i32(16, 1)},
        {"collect attachments", [] { net().get_MSG_REQUEST_EMAILGOODS(9, kAllAttachments); },
         request(1613, 20).i32(12, 9).i32(16, -1)},
        {"friend info", [] { net().get_MSG_REQUEST_FRIENDINFO(7, -2); }, request(1615, 24).i32(12, 7).i64(16, -2)},
        {"friend levels", [] { net().get_MSG_REQUEST_FRIENDLEVEL(std::vector<int64_t>{5, 6}); },
         request(1617, 816).i32(12, 2).i64(16, 5).i64(24, 6)},
        {"too many friend levels", [] { net().get_MSG_REQUEST_FRIENDLEVEL(std::vector<int64_t>(101, -1)); },
         request(1617, 816).i32(12, 100).text(16, std::string(800, '\xff'))},
        {"answer a friend request", [] { net().get_MSG_REQUEST_FRIENDPASSAUTH(7, FriendAnswer::Refuse); },
         request(1620, 20).i32(12, 7).i32(16, 1)},
        {"profile", [] { net().get_MSG_REQUEST_USERINFO(7, 8, -1, 9, std::string(40, 'n')); },
         request(1623, 64).i32(12, 7).i32(16, 8).i32(20, -1).i64(24, 9).text(32, std::string(32, 'n'))},
        {"look up", [] { net().get_MSG_REQUEST_LOOKUPUSERINFO(-1, 8); }, request(1625, 20).i32(12, -1).i32(16, 8)},
        {"mail by name", [] { net().get_MSG_REQUEST_SENDEMAILBYNAME(std::string(40, 'n'), "Hi", "Text"); },
         request(1911, 588).text(12, std::string(31, 'n')).text(44, "Hi").text(76, "Text")},

        // Market
        {"power ranking", [] { net().get_MSG_REQUEST_RANKCENT(11, 22); },
         request(1700, 20).i32(12, 11).i32(16, 22)},
        {"kill ranking", [] { net().get_MSG_REQUEST_RANKKILLTOTAL(11, 22); },
         request(1702, 20).i32(12, 11).i32(16, 22)},
        {"battlefield ranking", [] { net().get_MSG_REQUEST_RANKFIGHT(11); },
         request(1704, 16).i32(12, 11)},
        {"honour ranking", [] { net().get_MSG_REQUEST_RANKMATCH(11, 22); },
         request(1706, 20).i32(12, 11).i32(16, 22)},
        {"league ranking", [] { net().get_MSG_REQUEST_RANKMATCH_BYMATCHLEV(11, 22); },
         request(1708, 20).i32(12, 11).i32(16, 22)},
        {"own offers", [] { net().get_MSG_REQUEST_MYTRADEINFO(); },
         request(1752, 12)},
        {"withdraw offer", [] { net().get_MSG_REQUEST_DELETETRADEGOODS(11); },
         request(1754, 16).i32(12, 11)},
        {"market page", [] { net().get_MSG_REQUEST_TRADEINFO(11, 22, 33); },
         request(1756, 24).i32(12, 11).i32(16, 22).i32(20, 33)},
        {"buy offer", [] { net().get_MSG_REQUEST_BUYTRADEGOODS(11, 22); },
         request(1758, 20).i32(12, 11).i32(16, 22)},
        {"plant", [] { net().get_MSG_REQUEST_GROWFIELDRESOURCE(11, 22); },
         request(1802, 20).i32(12, 11).i32(16, 22)},
        {"harvest", [] { net().get_MSG_REQUEST_GETFIELDRESOURCE(11); },
         request(1804, 16).i32(12, 11)},
        {"take from a field", [] { net().get_MSG_REQUEST_THIEVEFIELDRESOURCE(11, 22); },
         request(1806, 20).i32(12, 11).i32(16, 22)},
        {"clear field", [] { net().get_MSG_REQUEST_DELETEFIELDRESOURCE(11); },
         request(1808, 16).i32(12, 11)},
        {"field log", [] { net().get_MSG_REQUEST_FIELDRESOURCELOG(); },
         request(1810, 12)},
        {"help centre", [] { net().get_MSG_REQUEST_HELPFIELDCENTERRESOURCE(11); },
         request(1812, 16).i32(12, 11)},
        {"sell", [] { net().get_MSG_REQUEST_TRADEGOODS(905, 2, 700, GoodsKind::Items, TradeCurrency::MallPoints, 3, 4); },
         request(1750, 28).i32(12, 905).i32(16, 2).i32(20, 700).i8(24, 1).i8(25, 1).i8(26, 3).i8(27, 4)},
        {"fields", [] { net().get_MSG_REQUEST_FIELDRESOURCE(5, 6, 7); },
         request(1800, 20).i32(8, 5).i32(12, 6).i32(16, 7)},
        {"field status", [] { net().get_MSG_REQUEST_FRIENDFIELDSTATUS(std::array<int64_t, 1>{-2}); },
         request(1814, 64).i16(14, 1).i64(16, -2)},
        {"field status of too many", [] { net().get_MSG_REQUEST_FRIENDFIELDSTATUS(std::vector<int64_t>(7, -1)); },
         request(1814, 64).i16(14, 6).text(16, std::string(48, '\xff'))},

        // Account
        {"sell items", [] { net().get_MSG_REQUEST_SELLPROPS(1, 2, 3, 4); },
         request(1908, 28).i32(12, 1).i32(16, 2).i32(20, 3).i32(24, 4)},
        {"tutorial step", [] { net().get_MSG_REQUEST_SETLEADNUM(4); }, request(1913, 16).i32(12, 4)},
        {"check name", [] { net().get_MSG_REQUEST_CHECKREGISTERNAME(1, 2, "key", std::string(40, 'x')); },
         Wire(1917, 180).i64(4, 1).i32(12, 2).text(16, "key").text(144, std::string(35, 'x'))},
        {"rating", [] { net().get_MSG_REQUEST_START_RATING(RatingAnswer::Now); }, request(1919, 16).i32(12, 2)},
        {"rating by id", [] { net().sendMsgWithMsgId(1919); }, request(1919, 16)},
        {"account bound", [] { net().get_MSG_REQUEST_BINDACCOUNTOK(); }, request(1921, 16).i32(12, 1)},
        {"owned portraits", [] { net().get_MSG_REQUEST_ACTIVATE_HEADPORTRAIT(); }, request(1922, 12)},
        {"set portrait", [] { net().get_MSG_REQUEST_SET_HEADPORTRAIT(9); }, request(1924, 16).i32(12, 9)},
        {"sign-in state", [] { net().get_MSG_REQUEST_SIGNIN_INFO(); }, request(1927, 12)},
        {"sign in", [] { net().get_MSG_REQUEST_SIGNIN(); }, request(1929, 12)},
        {"buy build queue", [] { net().get_MSG_REQUEST_BUYBUILDQUEUE(); }, request(1931, 12)},
        {"buy resources", [] { net().get_MSG_REQUEST_BUY_RESOURCE(10, 20, 30); },
         request(1933, 24).i32(12, 20).i32(16, 10).i32(20, 30)},

    };
    // clang-format on
}

using RequestBytesTest = StateTest;

// Checks two things for each row: the exact bytes, and whether the sequence counter moved as it
// should. The second matters because the server sees consecutive numbers, so a request that uses
// up a number without carrying it would leave a gap. Failures do not stop the loop, and all wrong
// rows are reported in one run.
TEST_F(RequestBytesTest, EveryRequestHasItsBytes) {
    // The table is built once, and the loop keeps the temporary vector alive until its end.
    // Building it sends nothing, as the requests sit inside closures.
    for (const Row& row : everyRequest()) {
        // Rows change the player's state and the session key and move the counter. Starting afresh
        // keeps one row from deciding the result of the next, so rows can be added, removed or
        // reordered freely.
        startAfresh();
        // A fresh client counts from 0. Seven calls use up the numbers 0 to 6, and the request
        // then gets 7, the number that the expected records are built with. A number other than
        // zero also tells a header that was filled in from one that was left blank.
        for (int i = 0; i < kSequence; ++i) net().nextSequenceNumber();
        // Nothing is awaited after this, since there is no server in this test and the record is
        // read straight from what the client has queued.
        row.send();
        // The match covers the number of records as well as their bytes. This is also where
        // overfull lists are judged: they are to be cut to what the record holds, with the count
        // cut alike. 61 league fleets become 60, 101 ship entries 100, 7 field owners 6 and 6
        // experience cards 5. The values of -1 in most of these rows fill their bytes with FF, so
        // an entry written past the end or left out is noticed.
        EXPECT_THAT(sent(), testing::ElementsAre(row.expected)) << row.name;
        // Only a request that carries the counter's number uses it up.
        const bool numbered = row.expected.bytes.size() >= 8 &&
                              row.expected.bytes.substr(4, 4) == Wire(0, 8).i32(4, kSequence).bytes.substr(4, 4);
        // For a numbered request the next number is 8, for others still 7. Whether a row is
        // numbered is read from its expected bytes: it has at least 8 of them, and offsets 4 to 7
        // hold 7. The closing request is only 4 bytes long and fails the first test; the flight
        // requests have the player's id at offset 4 and fail the second. A new row without a
        // sequence number must therefore not have the value 7 at that offset, or it would be taken
        // for a numbered one.
        EXPECT_EQ(net().nextSequenceNumber(), kSequence + uint32_t{numbered}) << row.name;
    }
}

// Other ids in the table can be sent without arguments because their records are complete without
// them or can be filled from the player's state. Using an item needs to know which one, so here
// the client has to refuse instead of sending a record with blanks.
TEST_F(RequestBytesTest, UsingAnItemByItsIdAloneSendsNothing) {
    // Reading the counter moves it on, so the number to expect later is one more than the value
    // returned here.
    const uint32_t next = net().nextSequenceNumber() + 1;
    // The id is taken from the record type rather than written as a number. The full form, with
    // item and amount, is sent by its own function in the table above.
    net().sendMsgWithMsgId(MSG_REQUEST_USEPROPS::kId);
    EXPECT_THAT(sent(), testing::IsEmpty()) << "an id does not say which item";
    // This would return one more if the refused request had taken a number first and then given
    // up. The check has to come after the one for sent records, as it uses up a number itself.
    EXPECT_EQ(net().nextSequenceNumber(), next) << "and no number is used up";
}

}  // namespace
