/*
 * Lays out, byte for byte, the requests and answers about corps: founding, joining, members and
 * jobs, donations, facilities, rankings, invasions and the event log. The structs are packed and
 * hold plain data, so a field's place in the declaration is its place in the message, and a
 * static_assert pins each size. Requests begin with a RequestHead of 12 bytes, answers with a
 * MsgHead of 4, and kId tells the messages apart. An answer mostly has the number after its
 * request's, as 1552 and 1553, but not in every case.
 */
#pragma once

#include "Net/Records/Common.h"

/// The rows of the corps table.
enum class CorpsFacility : int32_t { Corps = 0, Warehouse = 1, MergingCenter = 2, Shop = 3 };
// The fixed underlying type makes this four bytes in both the donation request and its answer, so
// changing it would shift the fields there.
enum class Donation : int32_t { MallPoints = 0, Funds = 1, Metal = 2, He3 = 3 };

inline constexpr int kCorpsMemberJob = 0, kCorpsLeaderJob = 1;
/// The level of a facility that the corps lacks.
inline constexpr int kFacilityNotBuilt = -1;
/// The item that founding a corps takes.
inline constexpr int kCorpsCharterItem = 922;

using CorpsText = FixedText<256>;

/// The titles of the jobs. An empty one stands for the default.
struct [[gnu::packed]] ConsortiaJobName {
    // Each title takes 32 bytes, which gives the 160 below. A longer NameText would break this
    // struct and the messages that embed it.
    NameText titles[5];
};
static_assert(sizeof(ConsortiaJobName) == 160);

// Requests

struct [[gnu::packed]] MSG_REQUEST_CONSORTIAINFO : RequestHead {
    static constexpr uint16_t kId = 1550;
    // With the head's 12 bytes this makes 16. The same sum explains the other requests that carry
    // a single int32_t.
    int32_t corpsId;
};
static_assert(sizeof(MSG_REQUEST_CONSORTIAINFO) == 16);

struct [[gnu::packed]] MSG_REQUEST_CONSORTIAPROCLAIM : RequestHead {
    static constexpr uint16_t kId = 1552;
    int32_t corpsId;
};
static_assert(sizeof(MSG_REQUEST_CONSORTIAPROCLAIM) == 16);

struct [[gnu::packed]] MSG_REQUEST_CREATECONSORTIA : RequestHead {
    static constexpr uint16_t kId = 1554;
    NameText name;
    CorpsText description;
    // There is no default here, unlike in MSG_REQUEST_EDITCONSORTIA, so the sender has to set it.
    uint8_t flag;
};
static_assert(sizeof(MSG_REQUEST_CREATECONSORTIA) == 301);

struct [[gnu::packed]] MSG_REQUEST_CONSORTIAMYSELF : RequestHead {
    static constexpr uint16_t kId = 1556;
};
static_assert(sizeof(MSG_REQUEST_CONSORTIAMYSELF) == 12);

struct [[gnu::packed]] MSG_REQUEST_EDITCONSORTIA : RequestHead {
    static constexpr uint16_t kId = 1560;
    // Outside the numbers that a real flag can use, since the field is one byte and this value is
    // taken as the mark for no change.
    static constexpr uint8_t kKeepFlag = 255;
    // Both texts travel in every edit, and neither has a mark for no change as the flag has. To
    // edit one, fill in the other with its present text.
    CorpsText notice;
    CorpsText proclamation;
    uint8_t flag = kKeepFlag;
};
static_assert(sizeof(MSG_REQUEST_EDITCONSORTIA) == 525);

/// A donation.
struct [[gnu::packed]] MSG_REQUEST_CONSORTIATHROWVALUE : RequestHead {
    static constexpr uint16_t kId = 1562;
    // Metal, He3 and funds are sent in units of this size: an amount of 3 stands for 30000. Mall
    // points are sent one for one, so the kind must be known before the amount is worked out.
    static constexpr int kResourceUnit = 10000;
    int32_t amount;  ///< mall points, or units of a resource
    Donation kind;
};
static_assert(sizeof(MSG_REQUEST_CONSORTIATHROWVALUE) == 20);

/// Leaves the corps, or expels a member.
struct [[gnu::packed]] MSG_REQUEST_CONSORTIADELMEMBER : RequestHead {
    static constexpr uint16_t kId = 1564;
    // The only field that tells the two uses apart: the player's own id means leaving, another
    // member's id means expelling.
    int32_t playerId;
};
static_assert(sizeof(MSG_REQUEST_CONSORTIADELMEMBER) == 16);

struct [[gnu::packed]] MSG_REQUEST_JOINCONSORTIA : RequestHead {
    static constexpr uint16_t kId = 1566;
    int32_t corpsId;
};
static_assert(sizeof(MSG_REQUEST_JOINCONSORTIA) == 16);

struct [[gnu::packed]] MSG_REQUEST_CONSORTIASETOFFICIAL : RequestHead {
    static constexpr uint16_t kId = 1570;
    int32_t playerId;
    // Has to agree with the next field: kCorpsMemberJob goes with dismissed at 1, any other job
    // with 0.
    uint8_t job;
    uint8_t dismissed;  ///< 1 when the job is that of a plain member
};
static_assert(sizeof(MSG_REQUEST_CONSORTIASETOFFICIAL) == 18);

/// Hands over the leadership.
struct [[gnu::packed]] MSG_REQUEST_CONSORTIAGIVEN : RequestHead {
    static constexpr uint16_t kId = 1572;
    int32_t playerId;  ///< the new leader
};
static_assert(sizeof(MSG_REQUEST_CONSORTIAGIVEN) == 16);

/// Asks for the applicants.
struct [[gnu::packed]] MSG_REQUEST_CONSORTIAAUTHUSER : RequestHead {
    static constexpr uint16_t kId = 1574;
    int32_t page;
};
static_assert(sizeof(MSG_REQUEST_CONSORTIAAUTHUSER) == 16);

/// Accepts or refuses an applicant.
struct [[gnu::packed]] MSG_REQUEST_DEALCONSORTIAAUTHUSER : RequestHead {
    static constexpr uint16_t kId = 1576;
    int32_t playerId;
    // The answer repeats this and the player's id, so the decision can be matched to its
    // applicant. That answer has number 1587, not 1577, which belongs to MSG_RESP_CONSORTIASTAR.
    int32_t accepted;
};
static_assert(sizeof(MSG_REQUEST_DEALCONSORTIAAUTHUSER) == 20);

/// Asks for the ranking of donors.
struct [[gnu::packed]] MSG_REQUEST_CONSORTIATHROWRANK : RequestHead {
    static constexpr uint16_t kId = 1578;
    int32_t page;
    int32_t fresh;  ///< 1 for a first page
};
static_assert(sizeof(MSG_REQUEST_CONSORTIATHROWRANK) == 20);

struct [[gnu::packed]] MSG_REQUEST_CONSORTIAFIELD : RequestHead {
    static constexpr uint16_t kId = 1580;
};
static_assert(sizeof(MSG_REQUEST_CONSORTIAFIELD) == 12);

struct [[gnu::packed]] MSG_REQUEST_CONSORTIAUPGRADE : RequestHead {
    static constexpr uint16_t kId = 1583;
    // The enum is four bytes wide and so fills the field exactly. MSG_RESP_CONSORTIAMYSELF holds
    // the same choice in a single byte.
    CorpsFacility facility;
};
static_assert(sizeof(MSG_REQUEST_CONSORTIAUPGRADE) == 16);

struct [[gnu::packed]] MSG_REQUEST_CONSORTIARANK : RequestHead {
    static constexpr uint16_t kId = 1585;
    int32_t page;
};
static_assert(sizeof(MSG_REQUEST_CONSORTIARANK) == 16);

/// Asks for the invasions.
struct [[gnu::packed]] MSG_REQUEST_CONSORTIAATTACKINFO : RequestHead {
    static constexpr uint16_t kId = 1588;
    int32_t page;
};
static_assert(sizeof(MSG_REQUEST_CONSORTIAATTACKINFO) == 16);

struct [[gnu::packed]] MSG_REQUEST_CONSORTIAUPDATEJOBNAME : RequestHead {
    static constexpr uint16_t kId = 1590;
    // The whole table goes out even when one title changes. The other four must be filled with
    // their present text, because an empty title stands for the default.
    ConsortiaJobName jobNames;
};
static_assert(sizeof(MSG_REQUEST_CONSORTIAUPDATEJOBNAME) == 172);

struct [[gnu::packed]] MSG_REQUEST_CONSORTIAUPDATAVALUE : RequestHead {
    static constexpr uint16_t kId = 1591;
    // No field says which of the two bonuses changed, so both must hold the wanted values,
    // including the one that stays as it was.
    int32_t mergingBonus;
    int32_t shopBonus;
};
static_assert(sizeof(MSG_REQUEST_CONSORTIAUPDATAVALUE) == 20);

struct [[gnu::packed]] MSG_REQUEST_CONSORTIABUYGOODS : RequestHead {
    static constexpr uint16_t kId = 1593;
    int32_t goodsId;
    int32_t pieces;
};
static_assert(sizeof(MSG_REQUEST_CONSORTIABUYGOODS) == 20);

struct [[gnu::packed]] MSG_REQUEST_CONSORTIAUPGRADECANCEL : RequestHead {
    static constexpr uint16_t kId = 1596;
    CorpsFacility facility;
};
static_assert(sizeof(MSG_REQUEST_CONSORTIAUPGRADECANCEL) == 16);

struct [[gnu::packed]] MSG_REQUEST_CONSORTIAEVENT : RequestHead {
    static constexpr uint16_t kId = 1598;
    int32_t page;
    // Comes back in the answer as an int8_t, so only values that fit one byte can be compared with
    // it.
    int32_t category;
};
static_assert(sizeof(MSG_REQUEST_CONSORTIAEVENT) == 20);

/// Asks for another corps' members.
struct [[gnu::packed]] MSG_REQUEST_INSERTFLAGCONSORTIAIMEMBER : RequestHead {
    static constexpr uint16_t kId = 1650;
    int32_t corpsId;
    int32_t page;
};
static_assert(sizeof(MSG_REQUEST_INSERTFLAGCONSORTIAIMEMBER) == 20);

struct [[gnu::packed]] MSG_REQUEST_CONSORTIAPIRATE : RequestHead {
    static constexpr uint16_t kId = 1652;
    int32_t defenderId;
    int32_t pirateLevel;
};
static_assert(sizeof(MSG_REQUEST_CONSORTIAPIRATE) == 20);

struct [[gnu::packed]] MSG_REQUEST_CONSORTIAPIRATECHOOSE : RequestHead {
    static constexpr uint16_t kId = 1654;
    int32_t defenderId;
};
static_assert(sizeof(MSG_REQUEST_CONSORTIAPIRATECHOOSE) == 16);

struct [[gnu::packed]] MSG_REQUEST_CONSORTIAATTACK_NOTICE : RequestHead {
    static constexpr uint16_t kId = 1659;
};
static_assert(sizeof(MSG_REQUEST_CONSORTIAATTACK_NOTICE) == 12);

// Answers

struct [[gnu::packed]] MSG_RESP_CONSORTIAINFO_TEMP {
    // Unread<N> takes up N bytes to keep the later fields in place. The number in such a field's
    // name is its offset in the struct, which helps when one is split to name a new field.
    Unread<40> unread0;
};
static_assert(sizeof(MSG_RESP_CONSORTIAINFO_TEMP) == 40);

/// The list of corps.
struct [[gnu::packed]] MSG_RESP_CONSORTIAINFO : MsgHead {
    static constexpr uint16_t kId = 1551;
    using Entry = MSG_RESP_CONSORTIAINFO_TEMP;
    int32_t value;
    // The number of Entry rows. They are not part of this struct, so its size of 12 covers only
    // the fixed part. The other answers with an Entry alias work the same way.
    int32_t count;
};
static_assert(sizeof(MSG_RESP_CONSORTIAINFO) == 12);

/// What a corps tells outsiders.
struct [[gnu::packed]] MSG_RESP_CONSORTIAPROCLAIM : MsgHead {
    static constexpr uint16_t kId = 1553;
    int32_t corpsId;
    Unread<20> unread8;
    NameText name;
    CorpsText proclamation;
    uint8_t memberCount, memberLimit;
    Unread<1> unread318;
    uint8_t flag;
    int8_t closedToApplicants;
};
static_assert(sizeof(MSG_RESP_CONSORTIAPROCLAIM) == 321);

struct [[gnu::packed]] MSG_RESP_CREATECONSORTIA : MsgHead {
    static constexpr uint16_t kId = 1555;
    // Negative, so it cannot be mistaken for a stack and the field that holds it has to be signed.
    // It means that no charter item was used up.
    static constexpr int8_t kPaid = -1;
    int32_t corpsId;
    Unread<4> unread8;
    uint8_t result;       ///< 0 when it was founded
    int8_t charterBound;  ///< which stack the charter came from, or kPaid
};
static_assert(sizeof(MSG_RESP_CREATECONSORTIA) == 14);

/// The player's own corps.
struct [[gnu::packed]] MSG_RESP_CONSORTIAMYSELF : MsgHead {
    // Carries levels for the warehouse and the merging center but names none for the shop. That
    // one comes with MSG_RESP_OPERATECONSORTIABRO and MSG_RESP_CONSORTIAUPGRADECOMPLETE.
    static constexpr uint16_t kId = 1557;
    int32_t corpsId;
    Unread<16> unread8;
    NameText name;
    CorpsText notice;
    CorpsText proclamation;
    Unread<32> unread568;
    ConsortiaJobName jobNames;
    int32_t leaderId;
    // The first corps has 0, so a reader adds 1 to show the place.
    int32_t rank;  ///< from 0
    int32_t wealth;
    int32_t score;
    uint8_t memberCount, memberLimit;
    uint8_t flag;
    uint8_t level;  ///< from 0
    uint8_t planetCount, planetLimit;
    // Signed, so that the -1 of kFacilityNotBuilt survives. As uint8_t it would read as 255, a
    // very high level. A built facility of the first level has 0, so testing for zero does not
    // tell whether it exists.
    int8_t warehouseLevel, mergingLevel;  ///< from 0, or kFacilityNotBuilt
    int32_t ownPoints;
    int32_t upgradeSeconds;  ///< 0 when none runs
    // Look at upgradeSeconds first: 0 here is CorpsFacility::Corps and not a sign that nothing is
    // being upgraded. One byte wide, it needs a cast to compare with the enum.
    int8_t upgradeFacility;
    int8_t highestPirateStage;
    Unread<1> unread794;
    int8_t pirateBattlesUsed;
    NameText pirateTargetName;
    // Split it with kGalaxySide: 5047 gives x = 5047 / 420 = 12 and y = 5047 % 420 = 7.
    int32_t pirateGalaxyId;
    Unread<4> unread832;
    int32_t totalEfficiency;
};
static_assert(sizeof(MSG_RESP_CONSORTIAMYSELF) == 840);

struct [[gnu::packed]] MSG_RESP_CONSORTIAMEMBER_TEMP {
    // Wider than the 32 bytes of NameText, and applicants have 44. Using NameText here would move
    // every later field by 8 bytes.
    FixedText<40> name;
    int32_t secondsOffline;
    int32_t points;
    int32_t playerId;
    uint8_t level;  ///< from 0
    int8_t online;  ///< 1 when so
    int8_t job;
    Unread<1> unread55;
    uint8_t portraitId;
};
static_assert(sizeof(MSG_RESP_CONSORTIAMEMBER_TEMP) == 57);

struct [[gnu::packed]] MSG_RESP_CONSORTIAMEMBER : MsgHead {
    static constexpr uint16_t kId = 1559;
    using Entry = MSG_RESP_CONSORTIAMEMBER_TEMP;
    int32_t count;
};
static_assert(sizeof(MSG_RESP_CONSORTIAMEMBER) == 8);

struct [[gnu::packed]] MSG_RESP_CONSORTIATHROWVALUE : MsgHead {
    static constexpr uint16_t kId = 1563;
    Donation kind;
    // The request's units are already multiplied out: 3 units of metal come back as 30000.
    // Multiplying by kResourceUnit again would be wrong.
    int32_t amount;  ///< in full, not in units
};
static_assert(sizeof(MSG_RESP_CONSORTIATHROWVALUE) == 12);

struct [[gnu::packed]] MSG_RESP_JOINCONSORTIA : MsgHead {
    static constexpr uint16_t kId = 1567;
    // Success means only that the corps now has an application to decide on. Membership is
    // reported by MSG_RESP_OPERATECONSORTIABRO with Operation::Joined.
    int32_t result;  ///< 0 when the application was filed
};
static_assert(sizeof(MSG_RESP_JOINCONSORTIA) == 8);

/// The player's place in a corps has changed.
struct [[gnu::packed]] MSG_RESP_OPERATECONSORTIABRO : MsgHead {
    static constexpr uint16_t kId = 1568;
    // The size up to the two names: 16 bytes through the operation's capacity field, 4 for the
    // job, levels and gap, and 8 for the bonuses. The names are the last 64 of the 92 bytes, so a
    // field added before them has to raise this too.
    static constexpr size_t kMinSize = 28;
    enum class Operation : int32_t { Joined = 0, Left = 1, JobChanged = 2, Silent = 3 };
    int32_t corpsId;
    Operation operation;
    int32_t warehouseCapacity;
    uint8_t job;
    int8_t mergingLevel, shopLevel;
    Unread<1> unread19;
    int32_t mergingBonus, shopBonus;
    NameText corpsName;
    NameText playerName;
};
static_assert(sizeof(MSG_RESP_OPERATECONSORTIABRO) == 92);

struct [[gnu::packed]] MSG_RESP_CONSORTIASETOFFICIAL : MsgHead {
    static constexpr uint16_t kId = 1571;
    // Names the member whose job changed, who need not be the player receiving the answer.
    int32_t playerId;
    uint8_t job;
};
static_assert(sizeof(MSG_RESP_CONSORTIASETOFFICIAL) == 9);

struct [[gnu::packed]] MSG_RESP_CONSORTIAGIVEN : MsgHead {
    static constexpr uint16_t kId = 1573;
    uint8_t result;  ///< 0 when the leadership was handed over
};
static_assert(sizeof(MSG_RESP_CONSORTIAGIVEN) == 5);

struct [[gnu::packed]] MSG_RESP_CONSORTIAAUTHUSER_TEMP {
    FixedText<44> name;
    int32_t playerId;
    Unread<8> unread48;
    uint8_t portraitId;
};
static_assert(sizeof(MSG_RESP_CONSORTIAAUTHUSER_TEMP) == 57);

/// A page of applicants.
struct [[gnu::packed]] MSG_RESP_CONSORTIAAUTHUSER : MsgHead {
    static constexpr uint16_t kId = 1575;
    using Entry = MSG_RESP_CONSORTIAAUTHUSER_TEMP;
    int32_t count;
    // Already a number of pages, while the rankings, the invasions and the event log send a total
    // instead. It must not be divided by a page size.
    int32_t pageCount;
};
static_assert(sizeof(MSG_RESP_CONSORTIAAUTHUSER) == 12);

struct [[gnu::packed]] MSG_RESP_CONSORTIASTAR : MsgHead {
    static constexpr uint16_t kId = 1577;
    // Nothing after the head is read, so the head alone is enough.
    static constexpr size_t kMinSize = sizeof(MsgHead);
    Unread<1004> unread4;
};
static_assert(sizeof(MSG_RESP_CONSORTIASTAR) == 1008);

struct [[gnu::packed]] MSG_RESP_CONSORTIATHROWRANK_TEMP {
    FixedText<40> name;
    // Add them in a wider type if they can be large: two int32_t values may together exceed
    // 2147483647.
    int32_t firstAmount, secondAmount;  ///< shown as their sum
    int32_t points;
    int32_t rank;  ///< from 0
};
static_assert(sizeof(MSG_RESP_CONSORTIATHROWRANK_TEMP) == 56);

/// A page of the ranking of donors.
struct [[gnu::packed]] MSG_RESP_CONSORTIATHROWRANK : MsgHead {
    static constexpr uint16_t kId = 1579;
    Unread<4> unread4;
    int32_t ownValue;
    int16_t total;
    // How many of the entries are filled. The array is always 10 long and the message 576 bytes,
    // so a loop has to stop at count and must not go beyond 10.
    int16_t count;
    MSG_RESP_CONSORTIATHROWRANK_TEMP entries[10];
};
static_assert(sizeof(MSG_RESP_CONSORTIATHROWRANK) == 576);

struct [[gnu::packed]] MSG_RESP_CONSORTIAFIELD_TEMP {
    int32_t fleetLimit;
    int32_t fleetCount;
    int32_t galaxyId;
    // A span of time and not a moment, so a countdown has to start from when the message arrived.
    int32_t phaseSeconds;  ///< left
    uint8_t phase;
    int8_t level;  ///< from 0
    Unread<2> unread18;
};
static_assert(sizeof(MSG_RESP_CONSORTIAFIELD_TEMP) == 20);

/// The resource planets that the corps holds.
struct [[gnu::packed]] MSG_RESP_CONSORTIAFIELD : MsgHead {
    static constexpr uint16_t kId = 1581;
    int32_t count;
    // The full array is part of the size: 4 + 4 + 10 * 20 = 208. Only the first count entries are
    // filled.
    MSG_RESP_CONSORTIAFIELD_TEMP entries[10];
};
static_assert(sizeof(MSG_RESP_CONSORTIAFIELD) == 208);

struct [[gnu::packed]] MSG_RESP_CONSORTIAWEALTH : MsgHead {
    static constexpr uint16_t kId = 1582;
    int32_t wealth;
};
static_assert(sizeof(MSG_RESP_CONSORTIAWEALTH) == 8);

struct [[gnu::packed]] MSG_RESP_CONSORTIAUPGRADE : MsgHead {
    static constexpr uint16_t kId = 1584;
    CorpsFacility facility;
    Unread<4> unread8;
    // How long the upgrade takes, to be counted down from the arrival of this answer.
    int32_t seconds;
};
static_assert(sizeof(MSG_RESP_CONSORTIAUPGRADE) == 16);

struct [[gnu::packed]] MSG_RESP_CONSORTIARANK_TEMP {
    NameText name;
    int32_t corpsId;
    int32_t rank;  ///< from 0
    Unread<44> unread40;
    int16_t bonus;
    uint8_t flag;
    Unread<2> unread87;
    uint8_t memberCount, memberLimit;
    Unread<1> unread91;
};
static_assert(sizeof(MSG_RESP_CONSORTIARANK_TEMP) == 92);

/// A page of the ranking of corps.
struct [[gnu::packed]] MSG_RESP_CONSORTIARANK : MsgHead {
    static constexpr uint16_t kId = 1586;
    using Entry = MSG_RESP_CONSORTIARANK_TEMP;
    int32_t total;
    // The rows in this page, while total covers the whole ranking. Only count may bound a walk
    // through the rows.
    int32_t count;
};
static_assert(sizeof(MSG_RESP_CONSORTIARANK) == 12);

struct [[gnu::packed]] MSG_RESP_DEALCONSORTIAAUTHUSER : MsgHead {
    static constexpr uint16_t kId = 1587;
    // Check this before acting on accepted. Any value but 0 means that the applicant still stands
    // undecided by this request.
    int32_t result;  ///< 0 when it was decided
    int32_t accepted;
    int32_t playerId;
};
static_assert(sizeof(MSG_RESP_DEALCONSORTIAAUTHUSER) == 16);

struct [[gnu::packed]] MSG_RESP_CONSORTIAATTACKINFO_TEMP {
    NameText attackerName;
    NameText attackerCorpsName;
    NameText targetName;
    Unread<16> unread96;
    int32_t targetId, targetGalaxyId;
    int32_t attackerId, attackerGalaxyId;
    // Counted from the moment of the message, like the other spans here, so the list goes stale
    // unless it is counted down.
    int32_t secondsToArrival;
    int32_t fleetId;
};
static_assert(sizeof(MSG_RESP_CONSORTIAATTACKINFO_TEMP) == 136);

/// A page of invasions.
struct [[gnu::packed]] MSG_RESP_CONSORTIAATTACKINFO : MsgHead {
    static constexpr uint16_t kId = 1589;
    using Entry = MSG_RESP_CONSORTIAATTACKINFO_TEMP;
    int16_t total;
    int16_t count;
};
static_assert(sizeof(MSG_RESP_CONSORTIAATTACKINFO) == 8);

struct [[gnu::packed]] MSG_RESP_CONSORTIAUPDATAVALUE : MsgHead {
    static constexpr uint16_t kId = 1592;
    // Both values come back together, as they were sent, so both can be stored without asking
    // which one changed.
    int32_t mergingBonus, shopBonus;
};
static_assert(sizeof(MSG_RESP_CONSORTIAUPDATAVALUE) == 12);

struct [[gnu::packed]] MSG_RESP_CONSORTIABUYGOODS : MsgHead {
    static constexpr uint16_t kId = 1594;
    int32_t result;  ///< 0 when bought
    Unread<4> unread8;
    int32_t price;  ///< in corps points
};
static_assert(sizeof(MSG_RESP_CONSORTIABUYGOODS) == 16);

/// Only the fields of the facility that it names are meant.
struct [[gnu::packed]] MSG_RESP_CONSORTIAUPGRADECOMPLETE : MsgHead {
    static constexpr uint16_t kId = 1595;
    // Decides what may be read below. For Warehouse that is warehouseCapacity and warehouseLevel,
    // and copying the other levels as well would overwrite good values with meaningless ones.
    CorpsFacility facility;
    Unread<4> unread8;
    int32_t warehouseCapacity;
    // Unsigned, unlike the levels in MSG_RESP_CONSORTIAMYSELF, so none of these can ever equal
    // kFacilityNotBuilt.
    uint8_t corpsLevel, warehouseLevel, mergingLevel, shopLevel;
};
static_assert(sizeof(MSG_RESP_CONSORTIAUPGRADECOMPLETE) == 20);

struct [[gnu::packed]] MSG_RESP_CONSORTIAUPGRADECANCEL : MsgHead {
    static constexpr uint16_t kId = 1597;
    Unread<4> unread4;
    // The new total and not the sum given back. It replaces the known wealth, and adding it would
    // count the old wealth twice.
    int32_t wealth;  ///< with the refund
};
static_assert(sizeof(MSG_RESP_CONSORTIAUPGRADECANCEL) == 12);

struct [[gnu::packed]] MSG_RESP_CONSORTIAEVENT_TEMP {
    NameText name;
    FixedText<52> secondName;
    // The number alone does not tell which it is: 1 may be an amount or kCorpsLeaderJob. The kind
    // of event has to be known first, and a galaxy id is then split with kGalaxySide.
    int32_t value;  ///< a number, a job or a galaxy id
    int32_t secondsAgo;
    int8_t eventClass, subKind, secondFlag;
    Unread<1> unread95;
};
static_assert(sizeof(MSG_RESP_CONSORTIAEVENT_TEMP) == 96);

/// A page of the event log.
struct [[gnu::packed]] MSG_RESP_CONSORTIAEVENT : MsgHead {
    static constexpr uint16_t kId = 1599;
    int16_t total;
    int8_t category;
    // At most 9, one less than the 10 entries of the other fixed pages here, so a page size must
    // not be shared between them.
    int8_t count;
    MSG_RESP_CONSORTIAEVENT_TEMP entries[9];
};
static_assert(sizeof(MSG_RESP_CONSORTIAEVENT) == 872);

struct [[gnu::packed]] MSG_RESP_INSERTFLAGCONSORTIAIMEMBER_TEMP {
    NameText name;
    int32_t playerId;
    Unread<4> unread36;
    int32_t points;
    // Two bytes here, where MSG_RESP_CONSORTIAMEMBER_TEMP has one. The two rows are both 57 bytes
    // long but are laid out differently, so one cannot be read as the other.
    int16_t level;  ///< from 0
    Unread<1> unread46;
    uint8_t job;
    Unread<8> unread48;
    uint8_t portraitId;
};
static_assert(sizeof(MSG_RESP_INSERTFLAGCONSORTIAIMEMBER_TEMP) == 57);

/// Another corps, with a page of its members.
struct [[gnu::packed]] MSG_RESP_INSERTFLAGCONSORTIAIMEMBER : MsgHead {
    static constexpr uint16_t kId = 1651;
    NameText name;
    int32_t score;
    Unread<40> unread40;
    uint8_t flag;
    uint8_t level;  ///< from 0
    uint8_t planetCount;
    uint8_t memberCount;
    // The entries filled on this page, up to 10. The field before it counts the whole corps and
    // must not be used to walk the array.
    int32_t count;
    MSG_RESP_INSERTFLAGCONSORTIAIMEMBER_TEMP entries[10];
};
static_assert(sizeof(MSG_RESP_INSERTFLAGCONSORTIAIMEMBER) == 658);

// Has no fields beyond the head, so its arrival is all that it tells. The same goes for the
// message below.
struct [[gnu::packed]] MSG_RESP_CONSORTIAPIRATECHOOSE : MsgHead {
    static constexpr uint16_t kId = 1655;
};
static_assert(sizeof(MSG_RESP_CONSORTIAPIRATECHOOSE) == 4);

struct [[gnu::packed]] MSG_RESP_CONSORTIAPIRATEBRO : MsgHead {
    static constexpr uint16_t kId = 1656;
};
static_assert(sizeof(MSG_RESP_CONSORTIAPIRATEBRO) == 4);
