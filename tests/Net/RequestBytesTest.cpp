#include "tests/support/game/StateTest.h"

namespace {

struct Row {
    const char* name;
    std::function<void()> send;
    Wire expected;
};

/// A request with the usual header, as the first of a connection.
Wire request(int id, int length) { return Wire(id, length).i32(4, 0).i32(8, StateTest::kPlayerId); }

/// Marks a run of ship slots as empty.
Wire emptySlots(Wire wire, int offset, int slots) {
    for (int slot = 0; slot < slots; ++slot) wire.i32(offset + 8 * slot, -1);
    return wire;
}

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
        {"speed blueprint", [] { net().get_MSG_REQUEST_SPEEDSHIPBODYUPGRADE(9, 4, BlueprintKind::Hull, Payment::Vouchers); },
         request(1344, 22).i32(12, 9).i32(16, 4).i8(21, 1)},
        {"upgrade blueprint", [] { net().get_MSG_REQUEST_SHIPBODYUPGRADE(9, BlueprintKind::Part, BlueprintAction::Upgrade); },
         request(1355, 18).i32(12, 9).i8(16, 1)},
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

        // Player

        // Fleet
        {"form fleet", [] { net().get_MSG_REQUEST_CREATESHIPTEAM("Fleet001", {{{}, {12, 50}}}, 3, 4, 1); },
         emptySlots(request(1316, 122), 44, 9).text(12, "Fleet001").i32(52, 12).i32(56, 50).i32(116, 3).i8(120, 4).i8(121, 1)},
        {"free ships", [] { net().get_MSG_REQUEST_ARRANGESHIPTEAM(1); },
         request(1318, 16).i32(12, 1)},
        {"edit fleet", [] { net().get_MSG_REQUEST_EDITSHIPTEAM(8, "F", {{{12, 50}}}, 3, 4, 0, FleetEditMode::Formation); },
         emptySlots(request(1320, 127), 48, 9).i32(12, 8).text(16, "F").i32(48, 12).i32(52, 50).i32(120, 3).i8(124, 4).i8(126, 1)},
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
        {"sell", [] { net().get_MSG_REQUEST_TRADEGOODS(905, 2, 700, GoodsKind::Items, TradeCurrency::Funds, 3, 4); },
         request(1750, 28).i32(12, 905).i32(16, 2).i32(20, 700).i8(24, 1).i8(26, 3).i8(27, 4)},
        {"fields", [] { net().get_MSG_REQUEST_FIELDRESOURCE(5, 6, 7); },
         request(1800, 20).i32(8, 5).i32(12, 6).i32(16, 7)},
        {"field status", [] { net().get_MSG_REQUEST_FRIENDFIELDSTATUS(std::array<int64_t, 1>{-2}); },
         request(1814, 64).i16(14, 1).i64(16, -2)},
        {"field status of too many", [] { net().get_MSG_REQUEST_FRIENDFIELDSTATUS(std::vector<int64_t>(7, -1)); },
         request(1814, 64).i16(14, 6).text(16, std::string(48, '\xff'))},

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
