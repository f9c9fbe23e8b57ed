/*
 * Keeps the client's picture of the player's corps in step with the server's answers. Init() ties
 * each record to its handler, and the handlers write to own_ (the corps itself), members_ or
 * answers_. Some of these facts, such as the corps id, the job and the shop level, also live in
 * the player's role record, which is reached through role(). A handler edits that record in place
 * and calls announceRole() when all its edits are done. GetJobName() and facilityLevel() then read
 * from what the handlers left.
 */
#include "Ctrl/CConsortiaInfoCtrl.h"

#include "Ctrl/Arithmetic.h"
#include "Ctrl/PlayerInfoCtrl.h"
#include "SourceCtrl/SourceCtrl.h"

namespace {

// Returns a reference, so an assignment through role() changes the record itself, before any
// announcement.
MSG_ROLE_INFO& role() { return playerState().getPlayerRoleInfo(); }

// Hands the already edited record back to its own setter, so call it after the last edit of a
// handler.
void announceRole() { playerState().setPlayerRoleInfo(role()); }

}  // namespace

// The row is found by two keys, the facility's number and the level, so a caller can ask for a
// level that has not been reached yet, as the upgrade handler does for its price.
const PropertyMap& facilityRow(CorpsFacility facility, int level) {
    return tables().FindPropertyMap(Table::Corps, static_cast<int>(facility), level);
}

std::optional<Resource> resourceOf(Donation donation) {
    switch (donation) {
        case Donation::MallPoints:
            return Resource::MallPoints;
        case Donation::Funds:
            return Resource::Funds;
        case Donation::Metal:
            return Resource::Metal;
        case Donation::He3:
            return Resource::He3;
    }
    // Reached when the number received matches none of the four kinds; the donation handler then
    // takes nothing.
    return std::nullopt;
}

void CConsortiaInfoCtrl::Init() {
    // The screens read these for themselves.
    for (const int id :
         {MSG_RESP_CONSORTIAPROCLAIM::kId, MSG_RESP_JOINCONSORTIA::kId, MSG_RESP_DEALCONSORTIAAUTHUSER::kId,
          MSG_RESP_CONSORTIAATTACKINFO::kId, MSG_RESP_INSERTFLAGCONSORTIAIMEMBER::kId,
          MSG_RESP_CONSORTIAPIRATECHOOSE::kId, MSG_RESP_CONSORTIAPIRATEBRO::kId}) {
        AddMsg(id);
    }
    using Self = CConsortiaInfoCtrl;
    // The ids without a handler must be added before this call, because subscribe() takes whatever
    // ids the map holds at that moment.
    subscribe(this, &Self::do_MSG_RESP_CREATECONSORTIA, &Self::do_MSG_RESP_CONSORTIAMYSELF,
              &Self::do_MSG_RESP_CONSORTIAMEMBER, &Self::do_MSG_RESP_CONSORTIAINFO, &Self::do_MSG_RESP_CONSORTIARANK,
              &Self::do_MSG_RESP_CONSORTIAAUTHUSER, &Self::do_MSG_RESP_CONSORTIASETOFFICIAL,
              &Self::do_MSG_RESP_OPERATECONSORTIABRO, &Self::do_MSG_RESP_CONSORTIATHROWVALUE,
              &Self::do_MSG_RESP_CONSORTIAGIVEN, &Self::do_MSG_RESP_CONSORTIAUPGRADE,
              &Self::do_MSG_RESP_CONSORTIAUPGRADECANCEL, &Self::do_MSG_RESP_CONSORTIAUPGRADECOMPLETE,
              &Self::do_MSG_RESP_CONSORTIAUPDATAVALUE, &Self::do_MSG_RESP_CONSORTIABUYGOODS,
              &Self::do_MSG_RESP_CONSORTIATHROWRANK, &Self::do_MSG_RESP_CONSORTIASTAR,
              &Self::do_MSG_RESP_CONSORTIAFIELD, &Self::do_MSG_RESP_CONSORTIAEVENT, &Self::do_MSG_RESP_CONSORTIAWEALTH,
              &Self::do_MSG_RESP_CONSORTIABUILDING);
}

// Resets this object alone. Unlike ClearCache(), it neither touches the role record nor announces
// anything.
void CConsortiaInfoCtrl::clear() {
    corpsId_ = myJob_ = kNone;
    own_ = {};
    members_.clear();
    answers_ = {};
}

// Of the stored answers only the applicants go, since they belong to the corps that is lost; the
// corps list and the ranking stay readable.
void CConsortiaInfoCtrl::ClearCache() {
    setCorpsId(kNone);
    own_ = {};
    members_.clear();
    answers_.applicants.clear();
    announceRole();
}

// Three levels come from own_, but the shop's is kept only in the role record, where the handlers
// write it.
int CConsortiaInfoCtrl::facilityLevel(CorpsFacility facility) const {
    switch (facility) {
        case CorpsFacility::Corps:
            return own_.level;
        case CorpsFacility::Warehouse:
            return own_.warehouseLevel;
        case CorpsFacility::MergingCenter:
            return own_.mergingLevel;
        case CorpsFacility::Shop:
            return role().corpsShopLevel;
    }
    return kFacilityNotBuilt;
}

std::string CConsortiaInfoCtrl::GetJobName(int job) const {
    const auto& titles = own_.jobNames.titles;
    // The cast turns a negative job into a huge number, so one comparison rejects both ends: -1
    // fails it and titles[job] is not read. An empty title also falls back to the default name.
    const bool renamed = static_cast<size_t>(job) < std::size(titles) && !titles[job].view().empty();
    return renamed ? titles[job].str() : SourceCtrl::getJobName(job);
}

void CConsortiaInfoCtrl::RemoveAuthUser(int playerId) {
    std::erase_if(answers_.applicants, [&](const auto& applicant) { return applicant.playerId == playerId; });
}

void CConsortiaInfoCtrl::DealMember(int playerId) {
    // ClearCache() empties the members and own_ together, so the steps below are for other players
    // only.
    if (playerId == playerState().getGuid()) return ClearCache();
    members_.erase(playerId);
    own_.memberCount = reduced(own_.memberCount, 1);
}

void CConsortiaInfoCtrl::do_MSG_RESP_CREATECONSORTIA(const MSG_RESP_CREATECONSORTIA& answer) {
    // Any result but 0 is a refusal and must leave the role and the stocks as they were.
    if (answer.result != 0) return;
    setCorpsId(answer.corpsId);
    role().corpsJob = kCorpsLeaderJob;
    role().corpsShopLevel = kFacilityNotBuilt;
    announceRole();

    // charterBound carries two facts. kPaid means that the founding was paid in mall points, at
    // the charter's "Cash" price; any other value means that a charter from the bag was used up,
    // and then tells whether it was a bound one.
    if (answer.charterBound == MSG_RESP_CREATECONSORTIA::kPaid) {
        const int price = tables().FindPropertyMapBySecond(Table::Props, kCorpsCharterItem).integer("Cash");
        playerState().reduceCommonResource(Resource::MallPoints, price, Notify::Yes);
    } else {
        playerState().GetPropsInfoCtrl().DelPropsCount(kCorpsCharterItem, 1, answer.charterBound != 0);
    }
}

void CConsortiaInfoCtrl::do_MSG_RESP_CONSORTIAMYSELF(const MSG_RESP_CONSORTIAMYSELF& corps) {
    own_ = corps;
    // The seconds count from the moment of receipt, so the time is noted with them. When they are
    // 0 the old start time stays, and it means nothing until another upgrade runs.
    if (own_.upgradeSeconds != 0) upgradeStart_ = engine::clock::now();
    setCorpsId(corps.corpsId);
    announceRole();
}

// Merges into members_ instead of replacing it, so a list can arrive in several messages, and a
// player who is sent again overwrites the earlier entry.
void CConsortiaInfoCtrl::do_MSG_RESP_CONSORTIAMEMBER(const MSG_RESP_CONSORTIAMEMBER&,
                                                     std::span<const MSG_RESP_CONSORTIAMEMBER_TEMP> members) {
    for (const auto& member : members) {
        members_[int{member.playerId}] = member;
        // NOLINTNEXTLINE(bugprone-signed-char-misuse): the job is a small signed number on the wire, not a byte
        if (member.playerId == playerState().getGuid()) myJob_ = member.job;
    }
    // Counted from the map and not from this message, so a player sent twice counts once.
    own_.memberCount = saturated<uint8_t>(std::ssize(members_));
}

void CConsortiaInfoCtrl::do_MSG_RESP_CONSORTIAINFO(const MSG_RESP_CONSORTIAINFO& list,
                                                   std::span<const MSG_RESP_CONSORTIAINFO_TEMP> entries) {
    // Each answer replaces the list before it, and its value is kept beside it so that the two
    // stay a pair.
    answers_.corpsListValue = list.value;
    answers_.corpsList.assign(entries.begin(), entries.end());
}

void CConsortiaInfoCtrl::do_MSG_RESP_CONSORTIARANK(const MSG_RESP_CONSORTIARANK& page,
                                                   std::span<const MSG_RESP_CONSORTIARANK_TEMP> entries) {
    answers_.rankingTotal = page.total;
    answers_.ranking.assign(entries.begin(), entries.end());
}

void CConsortiaInfoCtrl::do_MSG_RESP_CONSORTIAAUTHUSER(const MSG_RESP_CONSORTIAAUTHUSER&,
                                                       std::span<const MSG_RESP_CONSORTIAAUTHUSER_TEMP> entries) {
    answers_.applicants.assign(entries.begin(), entries.end());
}

void CConsortiaInfoCtrl::do_MSG_RESP_CONSORTIASETOFFICIAL(const MSG_RESP_CONSORTIASETOFFICIAL& answer) {
    const int playerId = answer.playerId;
    if (playerId == playerState().getGuid()) myJob_ = answer.job;
    // Looked up with find(), because operator[] would create a blank member for a player who is
    // not in the list. The player's own job is set above even when the list has not come.
    if (const auto member = members_.find(playerId); member != members_.end())
        member->second.job = static_cast<int8_t>(answer.job);
}

void CConsortiaInfoCtrl::do_MSG_RESP_OPERATECONSORTIABRO(const MSG_RESP_OPERATECONSORTIABRO& notice) {
    using Operation = MSG_RESP_OPERATECONSORTIABRO::Operation;
    if (notice.operation == Operation::Joined) {
        setCorpsId(notice.corpsId);
        role().warehouseCapacity = notice.warehouseCapacity;
        role().corpsMergingLevel = notice.mergingLevel;
        role().corpsShopLevel = notice.shopLevel;
        role().corpsMergingBonus = notice.mergingBonus;
        role().corpsShopBonus = notice.shopBonus;
    } else if (notice.operation == Operation::Left) {
        // Must come before the capacity is set and the final announcement is made. It announces
        // the loss of the corps by itself, so leaving causes two announcements.
        ClearCache();
        role().warehouseCapacity = notice.warehouseCapacity;
    }
    // Outside the branches, so an operation that is neither joining nor leaving still updates the
    // job, and only that.
    myJob_ = role().corpsJob = notice.job;
    announceRole();
}

void CConsortiaInfoCtrl::do_MSG_RESP_CONSORTIATHROWVALUE(const MSG_RESP_CONSORTIATHROWVALUE& answer) {
    MSG_RESP_PLAYERRESOURCE& resources = playerState().getPlayerResourceInfo();
    // An unknown kind reduces nothing, though the record still goes to the setter below.
    if (const auto resource = resourceOf(answer.kind)) reduceStock(resources, *resource, answer.amount);
    playerState().setPlayerResourceInfo(resources);
}

void CConsortiaInfoCtrl::do_MSG_RESP_CONSORTIAGIVEN(const MSG_RESP_CONSORTIAGIVEN& answer) {
    if (answer.result != 0) return;
    // Success makes the player an ordinary member. Both copies of the job change together; the
    // entries of members_ are not touched.
    myJob_ = role().corpsJob = kCorpsMemberJob;
    announceRole();
}

void CConsortiaInfoCtrl::do_MSG_RESP_CONSORTIAUPGRADE(const MSG_RESP_CONSORTIAUPGRADE& answer) {
    upgradeStart_ = engine::clock::now();
    own_.upgradeSeconds = answer.seconds;
    own_.upgradeFacility = static_cast<int8_t>(answer.facility);
    // The price stands in the row of the level being built: a facility at level 3 pays the
    // "wealth" of row 4. The level itself rises only when the completion notice comes.
    own_.wealth =
        reduced(own_.wealth, facilityRow(answer.facility, facilityLevel(answer.facility) + 1).integer("wealth"));
}

void CConsortiaInfoCtrl::do_MSG_RESP_CONSORTIAUPGRADECANCEL(const MSG_RESP_CONSORTIAUPGRADECANCEL& answer) {
    own_.upgradeSeconds = 0;
    // The answer brings the new total, so no refund is worked out here.
    own_.wealth = answer.wealth;
}

void CConsortiaInfoCtrl::do_MSG_RESP_CONSORTIAUPGRADECOMPLETE(const MSG_RESP_CONSORTIAUPGRADECOMPLETE& notice) {
    own_.upgradeSeconds = 0;
    // Only the level of the facility named in the notice is read; the other levels in it are
    // ignored.
    switch (notice.facility) {
        case CorpsFacility::Corps: {
            // The notice gives just the new corps level, so the limits on members and planets are
            // taken from the table's row for it.
            const PropertyMap& row = facilityRow(CorpsFacility::Corps, notice.corpsLevel);
            own_.level = notice.corpsLevel;
            own_.memberLimit = saturated<uint8_t>(row.integer("Number"));
            own_.planetLimit = saturated<uint8_t>(row.integer("Quantity"));
            break;
        }
        case CorpsFacility::Warehouse:
            own_.warehouseLevel = static_cast<int8_t>(notice.warehouseLevel);
            role().warehouseCapacity = notice.warehouseCapacity;
            break;
        case CorpsFacility::MergingCenter:
            own_.mergingLevel = role().corpsMergingLevel = static_cast<int8_t>(notice.mergingLevel);
            break;
        case CorpsFacility::Shop:
            role().corpsShopLevel = static_cast<int8_t>(notice.shopLevel);
            break;
    }
    announceRole();
}

void CConsortiaInfoCtrl::do_MSG_RESP_CONSORTIAUPDATAVALUE(const MSG_RESP_CONSORTIAUPDATAVALUE& answer) {
    // The whole answer is kept for readers of answers(), while its two bonuses are also copied to
    // the role record.
    answers_.bonuses = answer;
    role().corpsMergingBonus = answer.mergingBonus;
    role().corpsShopBonus = answer.shopBonus;
    announceRole();
}

void CConsortiaInfoCtrl::do_MSG_RESP_CONSORTIABUYGOODS(const MSG_RESP_CONSORTIABUYGOODS& answer) {
    // The price comes off the player's own points, not off the corps' wealth.
    if (answer.result == 0) own_.ownPoints = reduced(own_.ownPoints, answer.price);
}

// Writes both copies of the id at once so that they can't drift apart. It does not announce; each
// caller does that after its other edits.
void CConsortiaInfoCtrl::setCorpsId(int id) { corpsId_ = role().corpsId = id; }
