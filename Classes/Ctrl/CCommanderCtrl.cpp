/*
 * Holds the player's commanders in two maps keyed by commander id, one of short summaries and one
 * of fetched details, and keeps them in step with the server's answers. Requests only send a
 * message; the maps change when the matching do_MSG handler runs, and those handlers also book
 * items and resources in the player state. A commander may have a summary without details, so
 * shared fields such as state and fleet are written to whichever copies exist. Time limits are not
 * counted down but worked out from the moment they arrived when somebody asks.
 */
#include "Ctrl/CCommanderCtrl.h"

#include "Ctrl/Arithmetic.h"
#include "Ctrl/Lookup.h"
#include "Ctrl/PlayerInfoCtrl.h"
#include "Net/NetCtrl.h"
#include "SourceCtrl/SourceCtrl.h"

namespace {

// Marks an absent id in the answers: no new commander, no resulting card, no optional third card
// or chip. It also stands for an empty gem slot.
constexpr int kNone = -1;
constexpr int kUnbound = 0;
constexpr int kBound = 1;
constexpr int kRoughGem = 1119;
constexpr int kGemsPerMerge = 4;

PropsInfoCtrl& bag() { return playerState().GetPropsInfoCtrl(); }

void spend(Resource resource, int64_t amount) { playerState().reduceCommonResource(resource, amount, Notify::Yes); }

// The bound value has two roles. kPaidItsPrice means no item was used and the item's Cash price
// goes off the mall points; any other value says which kind of the item, bound or unbound, leaves
// the bag.
void payWithItemOrPrice(int itemId, int bound) {
    if (bound == kPaidItsPrice) {
        spend(Resource::MallPoints, tables().FindPropertyMapBySecond(Table::Props, itemId).integer("Cash"));
    } else {
        bag().DelPropsCount(itemId, 1, bound);
    }
}

void requestDetail(int commanderId) { net().get_MSG_REQUEST_COMMANDERINFO(commanderId, 0); }

void requestFreeShips() { net().get_MSG_REQUEST_ARRANGESHIPTEAM(0); }

// The moment is rounded down to a whole second first, so 100.9 counts as 100 and, with the clock
// at 105, gives 5.
int64_t secondsSince(engine::clock::TimePoint moment) {
    return engine::clock::seconds() - std::chrono::floor<std::chrono::seconds>(moment).time_since_epoch().count();
}

// Looks through every record, as the maps are keyed by commander and not by fleet. A negative id
// is turned away first, or it could match a commander whose own fleetId is negative.
template <class Record>
Record* findByFleet(std::map<int, Record>& records, int fleetId) {
    if (fleetId < 0) return nullptr;
    for (auto& [id, record] : records) {
        if (record.fleetId == fleetId) return &record;
    }
    return nullptr;
}

}  // namespace

void CCommanderCtrl::Init() {
    // These are for the screens, the chat and the fleets, and change nothing here.
    for (const int id :
         {MSG_RESP_UPDATENAMECOMMANDER::kId, MSG_RESP_COMMANDERINFOARRANGE::kId, MSG_RESP_COMMANDEREDITSHIPTEAM::kId,
          MSG_RESP_UNIONCOMMANDERCARDBRO::kId, MSG_RESP_COMMANDERSTONEINFO::kId, MSG_RESP_COMMANDERCARDBRO::kId,
          MSG_RESP_COMMANDERINSERTCMOS::kId, MSG_RESP_EDITSHIPTEAM::kId}) {
        AddMsg(id);
    }
    using Self = CCommanderCtrl;
    subscribe(this, &Self::do_MSG_RESP_CREATESHIPTEAM, &Self::do_MSG_RESP_DELSHIPTEAMBROADCAST,
              &Self::do_MSG_RESP_CREATECOMMANDER, &Self::do_MSG_RESP_DELETECOMMANDER, &Self::do_MSG_RESP_COMMANDERINFO,
              &Self::do_MSG_RESP_RELIVECOMMANDER, &Self::do_MSG_RESP_RESUMECOMMANDER,
              &Self::do_MSG_RESP_CLEARCOMMANDERPERCENT, &Self::do_MSG_RESP_COMMANDERBASEINFO,
              &Self::do_MSG_RESP_REFRESHCOMMANDERBASEINFO, &Self::do_MSG_RESP_COMMANDERUPGRADE,
              &Self::do_MSG_RESP_COMMANDERCARD, &Self::do_MSG_RESP_UNIONCOMMANDERCARD,
              &Self::do_MSG_RESP_UNIONDOUBLESKILLCARD, &Self::do_MSG_RESP_COMMANDERCHANGECARD,
              &Self::do_MSG_RESP_UNBINDCOMMANDERCARD, &Self::do_MSG_RESP_EXCHANGE_COMMANDERCARD,
              &Self::do_MSG_RESP_COMMANDERINSERTSTONE, &Self::do_MSG_RESP_COMMANDERUNIONSTONE,
              &Self::do_MSG_RESP_COMMANDERPROPERTYSTONE);
}

void CCommanderCtrl::clear() {
    recruitWait_ = 0;
    summaries_.clear();
    details_.clear();
}

// Recovery from a wound is noticed here, on reading: with woundedSeconds at 60, a commander is
// still wounded 60 seconds after the details arrived and ready after 61. Code that takes the
// pointer from GetInfoExById skips this step and may see the old state. A negative id has its
// entry dropped before the look-up.
std::optional<MSG_RESP_COMMANDERINFO> CCommanderCtrl::getCommanderDetailInfo(int commanderId, bool request) {
    if (commanderId < 0) details_.erase(commanderId);
    Detail* detail = GetInfoExById(commanderId);
    if (!detail) {
        if (request) requestDetail(commanderId);
        return std::nullopt;
    }
    if (detail->state == kCommanderWounded && secondsSince(detail->arrivedAt) > detail->woundedSeconds) {
        detail->state = kCommanderReady;
    }
    // The copy keeps only the MSG_RESP_COMMANDERINFO part, without arrivedAt, and changing it does
    // not touch the map.
    return *detail;
}

std::optional<CCommanderCtrl::Summary> CCommanderCtrl::getCommanderBaseInfo(int commanderId) {
    if (commanderId < 0) summaries_.erase(commanderId);
    const Summary* summary = GetBaseInfoById(commanderId);
    return summary ? std::optional(*summary) : std::nullopt;
}

// The pointer leads into the map, as does that of GetInfoExById. It outlives insertions of other
// commanders but dangles once forget, clear or a negative-id look-up erases its entry.
CCommanderCtrl::Summary* CCommanderCtrl::GetBaseInfoById(int commanderId) { return findById(summaries_, commanderId); }

CCommanderCtrl::Detail* CCommanderCtrl::GetInfoExById(int commanderId) { return findById(details_, commanderId); }

CCommanderCtrl::Detail* CCommanderCtrl::getRelateCommanderInfo(int fleetId) { return findByFleet(details_, fleetId); }

CCommanderCtrl::Summary* CCommanderCtrl::getRelateCommanderBaseInfo(int fleetId) {
    return findByFleet(summaries_, fleetId);
}

bool CCommanderCtrl::hasCommanderBySkillID(int skillId) const {
    return std::any_of(summaries_.begin(), summaries_.end(),
                       [=](const auto& each) { return each.second.skillId == skillId; });
}

int CCommanderCtrl::getCurPlayerComanderCapcity() const {
    return tables().FindPropertyMap(Table::Levels, playerState().getPlayerResourceInfo().level).integer("commandernum");
}

// With a wait of 300 and 120 seconds gone since startRecruitWait, 180 are left.
int CCommanderCtrl::secondsToNextRecruit() const { return reduced(recruitWait_, secondsSince(recruitWaitFrom_)); }

void CCommanderCtrl::requestUpdateCommmanderInfo(int commanderId, bool force) {
    if (force || !details_.contains(commanderId)) requestDetail(commanderId);
}

// The states come back in the answer to the details request, where do_MSG_RESP_COMMANDERINFO
// applies them one by one. Without a summary there is no id to ask for, so only the free ships are
// requested.
void CCommanderCtrl::requestUpdateCommmandersInfo() {
    // Any commander's details carry the states of all.
    if (!summaries_.empty()) requestDetail(summaries_.begin()->first);
    requestFreeShips();
}

// The id is noted so that the later broadcast can be told apart from those about fleets not
// disbanded here. The commander stays tied to the fleet until that broadcast comes.
void CCommanderCtrl::DeteleCommandShip(int fleetId) {
    disbanding_.insert(fleetId);
    net().get_MSG_REQUEST_DISBANDSHIPTEAM(fleetId);
}

// A negative fleet id wins over the edit kind. The kEditAway request carries neither name nor
// commander, so changes to those are not sent; any other kind must be a valid FleetEditMode, since
// it is cast unchecked.
void CCommanderCtrl::ModifyCommandShipTeam(int fleetId, std::string_view name, const TeamModel& formation,
                                           int commanderId, uint8_t attackTarget, uint8_t attackRange, int editKind) {
    if (fleetId < 0) {
        net().get_MSG_REQUEST_CREATESHIPTEAM(name, formation, commanderId, attackTarget, attackRange);
    } else if (editKind == kEditAway) {
        net().get_MSG_REQUEST_COMMANDEREDITSHIPTEAM(fleetId, formation, attackTarget, attackRange, 1);
    } else {
        net().get_MSG_REQUEST_EDITSHIPTEAM(fleetId, name, formation, commanderId, attackTarget, attackRange,
                                           static_cast<FleetEditMode>(editKind));
    }
}

void CCommanderCtrl::shipTeamCommanderChanged(int commanderId, int fleetId) {
    if (Summary* summary = GetBaseInfoById(commanderId)) summary->fleetId = fleetId;
    if (Detail* detail = GetInfoExById(commanderId)) detail->fleetId = fleetId;
}

void CCommanderCtrl::startRecruitWait(int seconds) {
    recruitWait_ = seconds;
    recruitWaitFrom_ = engine::clock::now();
}

// A wounded or dead commander also loses the fleet. Removing the fleet from the ship controller
// and asking for new details depend on the held details, not on the summary. The test for a fleet
// makes this happen once: when the same state is reported again, fleetId is already kNoFleet and
// no further request goes out.
void CCommanderCtrl::applyReportedState(int commanderId, int state) {
    const bool outOfAction = state == kCommanderWounded || state == kCommanderDead;
    if (Summary* summary = GetBaseInfoById(commanderId)) {
        summary->state = state;
        if (outOfAction && summary->fleetId >= 0) summary->fleetId = kNoFleet;
    }
    if (Detail* detail = GetInfoExById(commanderId)) {
        detail->state = static_cast<int8_t>(state);
        if (outOfAction && detail->fleetId >= 0) {
            detail->fleetId = kNoFleet;
            playerState().GetShipInfoCtrl().RemoveShipTeamInfoByCommanderID(commanderId);
            requestDetail(commanderId);
        }
    }
}

// Only the state changes; a fleet lost through applyReportedState is not given back.
void CCommanderCtrl::makeReady(int commanderId) {
    if (Summary* summary = GetBaseInfoById(commanderId)) summary->state = kCommanderReady;
    if (Detail* detail = GetInfoExById(commanderId)) detail->state = kCommanderReady;
}

void CCommanderCtrl::forget(int commanderId) {
    summaries_.erase(commanderId);
    details_.erase(commanderId);
}

// Commanders and their fleets

void CCommanderCtrl::do_MSG_RESP_CREATESHIPTEAM(const MSG_RESP_CREATESHIPTEAM& answer) {
    shipTeamCommanderChanged(answer.commanderId, answer.fleet.fleetId);
}

void CCommanderCtrl::do_MSG_RESP_DELSHIPTEAMBROADCAST(const MSG_RESP_DELSHIPTEAMBROADCAST& notice) {
    // Erasing tests and uses up the mark in one step, so a broadcast for an unmarked fleet, or a
    // second one for the same fleet, changes nothing.
    if (disbanding_.erase(int{notice.fleetId}) == 0) return;
    shipTeamCommanderChanged(notice.commanderId, kNoFleet);
    if (GetBaseInfoById(notice.commanderId)) requestDetail(notice.commanderId);
    requestFreeShips();
}

void CCommanderCtrl::do_MSG_RESP_CREATECOMMANDER(const MSG_RESP_CREATECOMMANDER& answer) {
    // The wait starts anew even when the answer brings no commander.
    startRecruitWait(answer.nextRecruitSeconds);
    if (const int id = answer.commander.commanderId; id != kNone) summaries_[id] = answer.commander;
}

void CCommanderCtrl::do_MSG_RESP_DELETECOMMANDER(const MSG_RESP_DELETECOMMANDER& answer) {
    // This must come before forget: when the last commander is deleted, the map would already be
    // empty and the free ships would not be requested.
    if (!summaries_.empty()) requestFreeShips();
    forget(answer.commanderId);
}

void CCommanderCtrl::do_MSG_RESP_COMMANDERINFO(const MSG_RESP_COMMANDERINFO& answer) {
    // The new record replaces the old one whole, and the fresh arrival time restarts the count for
    // a wound.
    details_[int{answer.commanderId}] = {answer, engine::clock::now()};
    if (Summary* summary = GetBaseInfoById(answer.commanderId)) {
        summary->cardLevel = static_cast<int8_t>(answer.cardLevel);
        summary->fleetId = answer.fleetId;
        // The ship controller keeps a commander level of its own for the fleet, so it is told, but
        // only when the level differs from the summary's.
        if (summary->level != answer.level) {
            summary->level = answer.level;
            playerState().GetShipInfoCtrl().setCommanderLevel(answer.fleetId, answer.level);
        }
    }
    // This runs after the new details are stored, as they may be overruled: if they name fleet 12
    // and the list calls the same commander wounded, the fleet is taken away again and the details
    // are requested once more.
    for (const auto& entry : firstOf(answer.states, answer.stateCount))
        applyReportedState(entry.commanderId, entry.state);
    // Sent last, so that listeners find both maps already updated.
    PlayerInfoCtrl::SendClientMessage(MSG_LOCAL_COMMANDERINFO);
}

void CCommanderCtrl::do_MSG_RESP_RELIVECOMMANDER(const MSG_RESP_RELIVECOMMANDER& answer) {
    payWithItemOrPrice(answer.itemId, answer.bound);
    makeReady(answer.commanderId);
}

void CCommanderCtrl::do_MSG_RESP_RESUMECOMMANDER(const MSG_RESP_RESUMECOMMANDER& answer) {
    payWithItemOrPrice(answer.itemId, answer.bound);
    makeReady(answer.commanderId);
}

void CCommanderCtrl::do_MSG_RESP_CLEARCOMMANDERPERCENT(const MSG_RESP_CLEARCOMMANDERPERCENT& answer) {
    if (Summary* summary = GetBaseInfoById(answer.commanderId)) summary->level = static_cast<int8_t>(answer.level);
    if (Detail* detail = GetInfoExById(answer.commanderId)) {
        detail->experience = answer.experience;
        detail->attributes = answer.attributes;
        detail->growth = answer.growth;
    }
    // The answer does not name the item used, only how it was paid for, hence the constant id.
    payWithItemOrPrice(MSG_RESP_CLEARCOMMANDERPERCENT::kResetItem, answer.bound);
}

void CCommanderCtrl::do_MSG_RESP_COMMANDERBASEINFO(const MSG_RESP_COMMANDERBASEINFO& answer,
                                                   std::span<const Summary> summaries) {
    // Entries are added or overwritten by id; commanders the list does not name stay as they are.
    for (const Summary& summary : summaries) summaries_[int{summary.commanderId}] = summary;
    startRecruitWait(answer.nextRecruitSeconds);
}

void CCommanderCtrl::do_MSG_RESP_REFRESHCOMMANDERBASEINFO(
    const MSG_RESP_REFRESHCOMMANDERBASEINFO&, std::span<const MSG_RESP_REFRESHCOMMANDERBASEINFO_TEMP> entries) {
    for (const auto& entry : entries) {
        Detail* detail = GetInfoExById(entry.commanderId);
        // This message brings only part of the details, so it can refresh a held record but not
        // create one.
        if (!detail) continue;
        detail->experience = entry.experience;
        // The order in the braces fills the attributes by position and has to match their
        // declaration.
        detail->attributes = {float(entry.aim), float(entry.blench), float(entry.priority), float(entry.electron)};
        detail->skillId = entry.skillId;
        detail->level = entry.level;
    }
}

void CCommanderCtrl::do_MSG_RESP_COMMANDERUPGRADE(const MSG_RESP_COMMANDERUPGRADE& answer,
                                                  std::span<const int32_t> consumedIds) {
    // On failure no commander is given up. On success the new details are fetched, and their
    // arrival carries the new level over to the summary.
    if (answer.result != 0) return;
    requestDetail(answer.commanderId);
    for (const int id : consumedIds) forget(id);
}

// Cards

void CCommanderCtrl::do_MSG_RESP_COMMANDERCARD(const MSG_RESP_COMMANDERCARD& draw) {
    // Draws by other accounts leave the bag alone.
    if (draw.accountId == playerState().getVunId()) bag().AddPropsCount(draw.cardId, 1, kUnbound);
}

// The ingredients, the chip and the fee are used up whether or not a new card came out; only the
// gain depends on newCardId. The third card is optional.
void CCommanderCtrl::do_MSG_RESP_UNIONCOMMANDERCARD(const MSG_RESP_UNIONCOMMANDERCARD& merge) {
    if (merge.newCardId != kNone) bag().AddPropsCount(merge.newCardId, 1, kUnbound);
    bag().DelPropsCount(merge.mainCardId, 1, kUnbound);
    bag().DelPropsCount(merge.secondCardId, 1, kUnbound);
    if (merge.thirdCardId != kNone) bag().DelPropsCount(merge.thirdCardId, 1, kUnbound);
    bag().DelPropsCount(merge.chipId, 1, merge.chipBound);
    spend(Resource::Funds, playerState().getPlayerRoleInfo().mergeFee);
}

// Here the two cards are lost only if the merge yields a new one. The scroll is used up either
// way, and so is the chip if one was added.
void CCommanderCtrl::do_MSG_RESP_UNIONDOUBLESKILLCARD(const MSG_RESP_UNIONDOUBLESKILLCARD& merge) {
    if (merge.newCardId != kNone) {
        bag().AddPropsCount(merge.newCardId, 1, kUnbound);
        bag().DelPropsCount(merge.firstCardId, 1, kUnbound);
        bag().DelPropsCount(merge.secondCardId, 1, kUnbound);
    }
    bag().DelPropsCount(merge.scrollId, 1, merge.scrollBound);
    if (merge.chipId != kNone) bag().DelPropsCount(merge.chipId, 1, merge.chipBound);
}

// The commander turns back into a card: both records go, the item or its price is paid, and the
// card enters the bag with the binding the answer gives.
void CCommanderCtrl::do_MSG_RESP_COMMANDERCHANGECARD(const MSG_RESP_COMMANDERCHANGECARD& answer) {
    forget(answer.commanderId);
    payWithItemOrPrice(answer.itemId, answer.itemBound);
    bag().AddPropsCount(answer.cardId, 1, answer.cardBound);
}

void CCommanderCtrl::do_MSG_RESP_UNBINDCOMMANDERCARD(const MSG_RESP_UNBINDCOMMANDERCARD& answer) {
    // Without the card in the bag nothing is charged. Otherwise one card moves from the bound
    // count to the unbound one.
    if (!bag().GetBagPropsById(answer.cardId)) return;
    spend(Resource::MallPoints, MSG_REQUEST_UNBINDCOMMANDERCARD::kPrice);
    bag().DelPropsCount(answer.cardId, 1, kBound);
    bag().AddPropsCount(answer.cardId, 1, kUnbound);
}

void CCommanderCtrl::do_MSG_RESP_EXCHANGE_COMMANDERCARD(const MSG_RESP_EXCHANGE_COMMANDERCARD& answer) {
    if (answer.result != 0) return;
    MSG_ROLE_INFO& role = playerState().getPlayerRoleInfo();
    role.chips = reduced(role.chips, answer.chipsSpent);
    playerState().setPlayerRoleInfo(role);
}

// Gems

void CCommanderCtrl::do_MSG_RESP_COMMANDERINSERTSTONE(const MSG_RESP_COMMANDERINSERTSTONE& answer) {
    // The bag is settled before the details are looked up, because the gem changes hands even if
    // this commander's details are not held.
    const bool inserted = answer.action == GemAction::Insert;
    if (inserted) bag().DelPropsCount(answer.gemId, 1, answer.bound);
    if (answer.action == GemAction::Remove) bag().AddPropsCount(answer.gemId, 1, answer.bound);
    Detail* detail = GetInfoExById(answer.commanderId);
    if (!detail || answer.slot < 0 || answer.slot >= kGemSlots) return;
    // Every action other than Insert empties the slot, but only Remove has put the gem back into
    // the bag.
    detail->gems[answer.slot] = static_cast<int16_t>(inserted ? answer.gemId : kNone);
}

void CCommanderCtrl::do_MSG_RESP_COMMANDERUNIONSTONE(const MSG_RESP_COMMANDERUNIONSTONE& merge) {
    if (merge.playerId != playerState().getGuid()) return;
    const bool lowestLevel = tables().FindPropertyMapBySecond(Table::Props, merge.newGemId).integer("GemLevel") == 0;
    // Widened so that the products with the gem count and the fee are computed in 64 bits.
    const int64_t merges = merge.merges;
    bag().AddPropsCount(merge.newGemId, merge.merges, merge.bound);
    // A gem is made from four of the id just below it, so three merges into gem 2005 take twelve
    // of 2004. A gem of level 0 has no such predecessor and is made from kRoughGem.
    bag().DelPropsCount(lowestLevel ? kRoughGem : merge.newGemId - 1, saturated(merges * kGemsPerMerge), merge.bound);
    spend(Resource::Funds, merges * playerState().getPlayerRoleInfo().mergeFee);
}

void CCommanderCtrl::do_MSG_RESP_COMMANDERPROPERTYSTONE(const MSG_RESP_COMMANDERPROPERTYSTONE& change) {
    if (change.playerId != playerState().getGuid()) return;
    // The fee is fixed, whatever the number of items consumed. The new item and the consumed ones
    // share one binding.
    spend(Resource::Funds, MSG_RESP_COMMANDERPROPERTYSTONE::kFee);
    bag().AddPropsCount(change.newItemId, 1, change.bound);
    for (const int itemId : change.consumedIds) bag().DelPropsCount(itemId, 1, change.bound);
}
