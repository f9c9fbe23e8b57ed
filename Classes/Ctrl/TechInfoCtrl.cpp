/*
 * Keeps the learned technologies with their levels and the researches under way, both in info_,
 * and turns levels into bonuses for ship parts, hulls and build queues. Bonuses are not stored but
 * summed from the levels at each request. Server messages rebuild or adjust the two lists. When a
 * full list arrives or a research completes, the ship controller is told the level, so that design
 * costs can follow.
 */
#include "Ctrl/TechInfoCtrl.h"

#include "Common/Format.h"
#include "Common/LocalizedString.h"
#include "Common/Widgets/Alert.h"
#include "Ctrl/Arithmetic.h"
#include "Ctrl/PlayerInfoCtrl.h"
#include "Net/Records/Research.h"

namespace {

using Learned = CLIENT_TECHINFO::Learned;
using Research = CLIENT_TECHINFO::Research;

/// The technologies behind each bonus of a kind of weapon.
struct PartTechnologies {
    int partKind;
    std::vector<int> hit, cubage, carry, he3, headOff, turn;
};

// The lists follow the field order of the struct. An id may stand in two lists of a row, as 31
// does under hit and carry, since each list is read for a different effect name.
const PartTechnologies kPartTechnologies[] = {
    {12, {0}, {3}, {14}, {}, {}, {}},
    {13, {16, 28, 31}, {24}, {31}, {}, {}, {25}},
    {14, {32, 42}, {44}, {47}, {}, {43, 47}, {41}},
    {15, {48, 52, 58}, {60}, {63}, {62}, {54, 59, 63}, {49}},
};

// The sum is formed in int and then brought into the range of int16_t, so the step past 32767 does
// not wrap.
int16_t nextLevel(int level) { return saturated<int16_t>(level + 1); }

void tellShips(int techId, int level, bool isNew) {
    playerState().GetShipInfoCtrl().CheckShipModelInfoEx(techId, level, isNew);
}

}  // namespace

int CLIENT_TECHINFO::Research::secondsLeft() const {
    // Dividing the durations gives whole seconds with the fraction dropped: 90 seconds received
    // 30.7 seconds ago leave 60.
    return reduced(remainingSeconds, (engine::clock::now() - timeBase) / std::chrono::seconds(1));
}

void TechInfoCtrl::Init() {
    subscribe(this, &TechInfoCtrl::do_MSG_RESP_CREATETECH, &TechInfoCtrl::do_MSG_RESP_CANCELTECH,
              &TechInfoCtrl::do_MSG_RESP_CREATETECHCOMPLETE, &TechInfoCtrl::do_MSG_RESP_TECHINFO,
              &TechInfoCtrl::do_MSG_RESP_TECHUPGRADEINFO, &TechInfoCtrl::do_MSG_RESP_SPEEDTECH,
              &TechInfoCtrl::do_MSG_RESP_BUYBUILDQUEUE);
}

int TechInfoCtrl::getLevelFromID(int techId) const {
    // Level 0 means not learned; stored levels start at 1.
    const auto found = std::ranges::find(info_.learned, techId, &Learned::techId);
    return found == info_.learned.end() ? 0 : found->level;
}

const Research* TechInfoCtrl::getUpgradeInfoFromID(int techId) const {
    const auto found = std::ranges::find(info_.researches, techId, &Research::techId);
    // The pointer leads into the list, so it must not be kept across a change to the researches.
    return found == info_.researches.end() ? nullptr : &*found;
}

int TechInfoCtrl::getCurBuildQueue() const {
    // A building with time remaining occupies one queue.
    return static_cast<int>(std::ranges::count_if(playerState().GetBulidInfoCtrl().buildings(),
                                                  [](const auto& building) { return building.remainingSeconds > 0; }));
}

int TechInfoCtrl::getMaxBuildQueue() const {
    return buildQueues(getLevelFromID(tech::kBuildQueues),
                       playerState().isHaveTimeQueueStateByType(enPlayerTimeQueueType::BuildQueues));
}

PartTechEffect TechInfoCtrl::GetShipPartEffect(int partKind) const {
    const auto* part = std::ranges::find(kPartTechnologies, partKind, &PartTechnologies::partKind);
    // A part kind without a row gets a default PartTechEffect.
    if (part == std::end(kPartTechnologies)) return {};
    // The he3 value is a factor, so a sum of 0.2 gives 0.8 and no technologies give 1. Head-off
    // and turn are negated because their sums are reductions.
    return {.hit = static_cast<float>(sumOf("Hit", part->hit)),
            .cubageReduction = static_cast<float>(sumOf("LowCubage", part->cubage)),
            .he3Factor = static_cast<float>(1 - sumOf("LowerHe3", part->he3)),
            .headOff = static_cast<float>(0 - sumOf("DecHeadoff", part->headOff)),
            .turn = static_cast<float>(0 - sumOf("Turn", part->turn)),
            .carry = saturated(sumOf("BoostCarry", part->carry))};
}

BodyTechEffect TechInfoCtrl::GetShipBodyEffect() const {
    // Technology 70 counts in both sums, once for each effect name.
    return {.shield = static_cast<float>(sumOf("Shield", {70, 71, 74})),
            .structure = static_cast<float>(sumOf("Endure", {70, 80, 83}))};
}

void TechInfoCtrl::do_MSG_RESP_TECHINFO(const MSG_RESP_TECHINFO& state) {
    info_.learned.clear();
    // The server counts levels from 0 and this list from 1, so a received 0 is stored as 1 and
    // stays distinct from not learned.
    for (const auto& entry : entriesOf(state)) info_.learned.push_back({entry.techId, nextLevel(entry.level)});
    for (const Learned& each : info_.learned) tellShips(each.techId, each.level, false);
}

void TechInfoCtrl::do_MSG_RESP_TECHUPGRADEINFO(const MSG_RESP_TECHUPGRADEINFO& queue) {
    info_.speedUpPercent = queue.speedUpPercent;
    info_.researches.clear();
    for (const auto& entry : entriesOf(queue)) {
        info_.researches.push_back({entry.remainingSeconds, entry.techId, entry.extra, engine::clock::now()});
    }
}

void TechInfoCtrl::do_MSG_RESP_CREATETECH(const MSG_RESP_CREATETECH& answer) {
    // A research already listed, or one beyond the limit, is not added, but the funds are still
    // taken.
    if (!getUpgradeInfoFromID(answer.techId) && info_.researches.size() < CLIENT_TECHINFO::kMostResearches) {
        info_.researches.push_back({answer.remainingSeconds, answer.techId, answer.extra, engine::clock::now()});
    }
    playerState().reduceCommonResource(Resource::Funds, answer.funds, Notify::Yes);
}

void TechInfoCtrl::do_MSG_RESP_CANCELTECH(const MSG_RESP_CANCELTECH& answer) {
    endResearch(answer.techId);
    playerState().addCommonResource(Resource::Funds, answer.funds, Notify::Yes);
}

void TechInfoCtrl::do_MSG_RESP_CREATETECHCOMPLETE(const MSG_RESP_CREATETECHCOMPLETE& notice) {
    const int techId = notice.techId;
    if (const auto known = std::ranges::find(info_.learned, techId, &Learned::techId); known != info_.learned.end()) {
        // The level is raised before the ships are told, as they compare the level given with the
        // one below: a step from 2 to 3 reports 3.
        known->level = nextLevel(known->level);
        tellShips(techId, known->level, false);
    } else if (info_.learned.size() < CLIENT_TECHINFO::kMostLearned) {
        info_.learned.push_back({saturated<int16_t>(techId), 1});
        // A new technology is reported as new, which makes its whole percentage count instead of a
        // step.
        tellShips(techId, 1, true);
    }
    endResearch(techId);

    // Without a table row there is no name to show, so the alert is left out.
    if (const PropertyMap& row = technologyRow(techId); !row.empty()) {
        Alert::getInstance()->show("[" + row.text("Name") + "]" + LocalizedString("TechnologyText4"));
    }
}

void TechInfoCtrl::do_MSG_RESP_SPEEDTECH(const MSG_RESP_SPEEDTECH& answer) {
    playerState().reduceCommonResource(resourceOf(answer.payment), answer.price, Notify::Yes);
}

void TechInfoCtrl::do_MSG_RESP_BUYBUILDQUEUE(const MSG_RESP_BUYBUILDQUEUE& answer) {
    // A refusal ends here, before any level, notification or payment.
    if (answer.result == MSG_RESP_BUYBUILDQUEUE::kRefused) return toast("BuildingText29");
    for (Learned& each : info_.learned) {
        // getMaxBuildQueue works from this technology's level, so the purchase takes effect by
        // raising it. It is done before the change is announced, so listeners read the new limit.
        if (each.techId == tech::kBuildQueues) each.level = nextLevel(each.level);
    }
    Alert::getInstance()->show(formatText(LocalizedString("BuildingText28"), answer.queues));
    PlayerInfoCtrl::SendClientMessage(MSG_LOCAL_BUILDQUEUE_CHANGED);
    playerState().reduceCommonResource(Resource::MallPoints, answer.price, Notify::Yes);
}

void TechInfoCtrl::endResearch(int techId) {
    // Erases nothing if the id is not under research, so callers need not check first.
    std::erase_if(info_.researches, [&](const Research& each) { return each.techId == techId; });
}

double TechInfoCtrl::sumOf(std::string_view effect, const std::vector<int>& techIds) const {
    // An empty list gives 0, which the bonuses above rely on for part kinds lacking some
    // technology.
    double sum = 0;
    for (const int techId : techIds) sum += technologyEffect(levels(), techId, effect);
    return sum;
}
