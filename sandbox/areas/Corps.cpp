/*
 * Runs the player's corps: founding it, giving to it, removing members and upgrading one facility
 * at a time. The corps id in the player's role decides membership, while the corps record, the
 * member list and the facility levels are kept here. The prepared start and founding both go
 * through establish. An upgrade is paid for when it is requested, waits for its finishing time and
 * is completed by tick. After a change of level, applyLevels must run to bring both the corps' and
 * the player's records into line.
 */
#include "Ctrl/Arithmetic.h"
#include "Ctrl/CConsortiaInfoCtrl.h"
#include "SourceCtrl/SourceCtrl.h"
#include "sandbox/Neighbours.h"
#include "sandbox/World.h"

namespace sandbox {
namespace {

constexpr int kEstablishedId = 1, kFoundedId = 100;
constexpr int kFoundersWealth = 1000;
constexpr std::string_view kNames[] = {"Last Light",   "Dawn Watch", "Iron Comet",   "Void Runners",
                                       "Amber Lance",  "Far Harbor", "Night Tide",   "Star Wardens",
                                       "Red Meridian", "Cold Forge", "Silent Orbit", "Ember Pact"};

}  // namespace

Corps::Corps(World& owner) : Area(owner) {
    answer(&Corps::describe, &Corps::found, &Corps::showOwn, &Corps::donate, &Corps::expel, &Corps::upgrade,
           &Corps::cancelUpgrade, &Corps::watchAttacks);
}

void Corps::populate(Profile profile) {
    // Written before the early return, because a new player too needs it to count as outside a
    // corps.
    world.player.role.corpsId = MSG_ROLE_INFO::kNoCorps;
    if (profile == Profile::NewPlayer) return;
    establish(kEstablishedId, kNames[kEstablishedId], 3);
    // These replace the levels that establish has just set, so applyLevels has to run again. The
    // loop below depends on the memberLimit it works out.
    levels_ = {2, 1, 0, 1};
    applyLevels();
    own.notice = "Pirates gather at dusk. Keep your fleets fuelled.";
    own.proclamation = "We hold the line together. Active captains are welcome.";
    own.wealth = 48000;
    // The front member is the player, whom establish puts there.
    own.ownPoints = members.front().points = 1250;
    constexpr size_t kSearched = 100;
    // Stops at the member limit or after 100 neighbours, whichever comes first. The player already
    // fills one of the places.
    for (size_t rank = 0; rank < kSearched && members.size() < own.memberLimit; ++rank) {
        const Neighbour neighbour = nearestNeighbour(rank);
        if (neighbour.corpsId != own.corpsId) continue;
        // The figures are derived, so they come out alike each time: rank 3 is offline with 2700
        // seconds, and a level 10 neighbour has 400 points.
        members.push_back({.name = neighbour.name,
                           .secondsOffline = static_cast<int>(rank) * 900,
                           .points = neighbour.level * 40,
                           .playerId = neighbour.playerId,
                           .level = static_cast<uint8_t>(neighbour.level),
                           .online = rank % 2 == 0,
                           .portraitId = static_cast<uint8_t>(neighbour.portraitId)});
    }
}

void Corps::tick() {
    if (upgradeReadyAt_ == 0 || upgradeReadyAt_ > World::now()) return;
    // Cleared so that the next tick does not raise the level again, and so that another upgrade
    // can start.
    upgradeReadyAt_ = 0;
    const CorpsFacility facility{own.upgradeFacility};
    ++levelOf(facility);
    // Must come before the message, which reads the corps level and warehouse capacity written
    // here.
    applyLevels();
    const auto level = [&](CorpsFacility each) { return static_cast<uint8_t>(levelOf(each)); };
    world.send(MSG_RESP_CONSORTIAUPGRADECOMPLETE{.facility = facility,
                                                 .warehouseCapacity = world.player.role.warehouseCapacity,
                                                 .corpsLevel = own.level,
                                                 .warehouseLevel = level(CorpsFacility::Warehouse),
                                                 .mergingLevel = level(CorpsFacility::MergingCenter),
                                                 .shopLevel = level(CorpsFacility::Shop)});
}

void Corps::sendStartUp() {
    if (!isMember()) return;
    // The member count and the time left are not kept up to date in between; they are worked out
    // here, just before the record goes out.
    own.memberCount = static_cast<uint8_t>(members.size());
    // The second argument is negative while an upgrade runs: with 600 seconds to go it is -600.
    own.upgradeSeconds = reduced(0, World::now() - upgradeReadyAt_);
    world.send(own);
    world.send(MSG_RESP_CONSORTIAMEMBER{}, members);
}

std::string Corps::nameOf(int corpsId) const {
    // A negative id would become a huge unsigned number in the remainder below and pick some
    // unrelated name.
    if (corpsId < 0) return {};
    // Other ids wrap round the table of twelve, so id 14 is "Iron Comet". The player's own corps
    // is tested first, since a founded one with id 100 would otherwise be called "Amber Lance".
    return std::string(isMember() && corpsId == own.corpsId ? own.name.view() : kNames[corpsId % std::size(kNames)]);
}

bool Corps::isMember() const { return world.player.role.corpsId != MSG_ROLE_INFO::kNoCorps; }

bool Corps::spend(int price) {
    // Membership is checked as well as wealth, because the old record, wealth included, stays in
    // place after the player leaves.
    if (!isMember() || own.wealth < price) return false;
    own.wealth -= price;
    return true;
}

void Corps::describe(const MSG_REQUEST_CONSORTIAPROCLAIM& request) {
    if (isMember() && request.corpsId == own.corpsId) {
        return world.send(MSG_RESP_CONSORTIAPROCLAIM{.corpsId = own.corpsId,
                                                     .name = own.name,
                                                     .proclamation = own.proclamation,
                                                     .memberCount = static_cast<uint8_t>(members.size()),
                                                     .memberLimit = own.memberLimit,
                                                     .flag = own.flag});
    }
    // For another corps only the id and the name differ; the remaining values are the same for
    // each.
    world.send(MSG_RESP_CONSORTIAPROCLAIM{.corpsId = request.corpsId,
                                          .name = nameOf(request.corpsId),
                                          .proclamation = "Fly with us.",
                                          .memberCount = 12,
                                          .memberLimit = 20,
                                          .flag = 1});
}

void Corps::found(const MSG_REQUEST_CREATECONSORTIA& request) {
    const MSG_RESP_CREATECONSORTIA refusal{.result = 1};
    if (isMember() || request.name.view().empty()) return world.send(refusal);

    MSG_RESP_CREATECONSORTIA answer{.corpsId = kFoundedId};
    const int price = tables().FindPropertyMapBySecond(Table::Props, kCorpsCharterItem).integer("Cash");
    // A bound charter is used up first, then an unbound one, and only a player with neither pays
    // the price in mall points. charterBound tells the client which way it went.
    if (world.items.take(kCorpsCharterItem, 1, true)) {
        answer.charterBound = 1;
    } else if (!world.items.take(kCorpsCharterItem, 1, false)) {
        if (!world.player.pay(Resource::MallPoints, price)) return world.send(refusal);
        answer.charterBound = MSG_RESP_CREATECONSORTIA::kPaid;
    }
    // Reached only once a charter or the price has been taken, as it overwrites the corps record
    // and the member list.
    establish(kFoundedId, request.name.view(), request.flag);
    world.send(answer);
}

void Corps::donate(const MSG_REQUEST_CONSORTIATHROWVALUE& request) {
    const auto resource = resourceOf(request.kind);
    const int unit = request.kind == Donation::MallPoints ? 1 : MSG_REQUEST_CONSORTIATHROWVALUE::kResourceUnit;
    // Multiplied in 64 bits, so that a large request cannot overflow before it is brought back to
    // an int.
    const int amount = saturated(int64_t{request.amount} * unit);
    // pay stands last, so nothing is taken from a player without a corps or for an amount of zero
    // or less.
    if (!isMember() || !resource || amount <= 0 || !world.player.pay(*resource, amount)) return;
    // Wealth and points grow by the number asked for, not by the amount paid: 5 units of a
    // resource cost 5 times kResourceUnit but add 5.
    own.wealth = increased(own.wealth, request.amount);
    own.ownPoints = increased(own.ownPoints, request.amount);
    world.send(MSG_RESP_CONSORTIATHROWVALUE{.kind = request.kind, .amount = amount});
    world.send(MSG_RESP_CONSORTIAWEALTH{.wealth = own.wealth});
}

void Corps::expel(const MSG_REQUEST_CONSORTIADELMEMBER& request) {
    // An id that is not in the list removes nobody. For anyone but the player the work ends here,
    // with no message.
    std::erase_if(members, [&](const auto& member) { return member.playerId == request.playerId; });
    if (!isMember() || request.playerId != Player::kId) return;
    MSG_ROLE_INFO& role = world.player.role;
    role.corpsId = MSG_ROLE_INFO::kNoCorps;
    role.corpsJob = kCorpsMemberJob;
    role.warehouseCapacity = 0;
    // A running upgrade has to end with the membership, or tick would complete it and applyLevels
    // would give the player a warehouse capacity again.
    upgradeReadyAt_ = 0;
    world.send(MSG_RESP_OPERATECONSORTIABRO{.corpsId = own.corpsId,
                                            .operation = MSG_RESP_OPERATECONSORTIABRO::Operation::Left,
                                            .corpsName = own.name,
                                            .playerName = role.name});
}

void Corps::upgrade(const MSG_REQUEST_CONSORTIAUPGRADE& request) {
    // The cast turns a negative facility into a huge number, so one comparison rejects both ends
    // of the range.
    if (upgradeReadyAt_ != 0 || static_cast<size_t>(request.facility) >= levels_.size()) return;
    const PropertyMap& next = facilityRow(request.facility, levelOf(request.facility) + 1);
    // An empty row means there is no higher level. It is checked before spend, so no wealth goes
    // on an upgrade that cannot start.
    if (next.empty() || !spend(next.integer("wealth"))) return;
    // tick and cancelUpgrade read the facility back from here.
    own.upgradeFacility = static_cast<int8_t>(request.facility);
    upgradeReadyAt_ = World::now() + next.integer("Time");
    world.send(MSG_RESP_CONSORTIAUPGRADE{.facility = request.facility, .seconds = next.integer("Time")});
}

void Corps::cancelUpgrade(const MSG_REQUEST_CONSORTIAUPGRADECANCEL&) {
    // Tests and clears in one step, so a second cancel finds 0 and cannot refund twice.
    if (std::exchange(upgradeReadyAt_, 0) == 0) return;
    const CorpsFacility facility{own.upgradeFacility};
    // The level has not risen yet, so this is the same row that upgrade charged for, and the
    // refund is complete.
    own.wealth += facilityRow(facility, levelOf(facility) + 1).integer("wealth");
    world.send(MSG_RESP_CONSORTIAUPGRADECANCEL{.wealth = own.wealth});
}

void Corps::establish(int id, std::string_view name, uint8_t flag) {
    MSG_ROLE_INFO& role = world.player.role;
    role.corpsId = id;
    role.corpsJob = kCorpsLeaderJob;
    // Assigning the whole record clears whatever an earlier corps left in it.
    own = {.corpsId = id, .name = name, .leaderId = Player::kId, .wealth = kFoundersWealth, .flag = flag};
    members = {{.name = role.name.view(),
                .playerId = Player::kId,
                .level = static_cast<uint8_t>(world.player.resources.level),
                .online = 1,
                .job = kCorpsLeaderJob,
                .portraitId = role.portraitId}};
    levels_ = {0, kFacilityNotBuilt, kFacilityNotBuilt, kFacilityNotBuilt};
    applyLevels();
}

void Corps::applyLevels() {
    MSG_ROLE_INFO& role = world.player.role;
    own.level = static_cast<uint8_t>(levelOf(CorpsFacility::Corps));
    own.warehouseLevel = static_cast<int8_t>(levelOf(CorpsFacility::Warehouse));
    own.mergingLevel = role.corpsMergingLevel = static_cast<int8_t>(levelOf(CorpsFacility::MergingCenter));
    role.corpsShopLevel = static_cast<int8_t>(levelOf(CorpsFacility::Shop));
    // Uses the warehouse level written just above, so the order of these lines matters; the corps
    // row below depends on own.level in the same way.
    role.warehouseCapacity = facilityRow(CorpsFacility::Warehouse, own.warehouseLevel).integer("Grid");

    const PropertyMap& row = facilityRow(CorpsFacility::Corps, own.level);
    own.memberLimit = static_cast<uint8_t>(row.integer("Number"));
    own.planetLimit = static_cast<uint8_t>(row.integer("Quantity"));
    own.totalEfficiency = row.integer("Efficiency");
}

}  // namespace sandbox
