/*
 * Works out the HUD's counts, a price and a permission from the arguments and the static tables.
 * The functions keep no state and do not depend on each other, so they can be called in any order
 * and as often as the display needs.
 */
#include "UI/MainUI/HudRules.h"

#include <algorithm>

#include "Common/QylUtils.h"
#include "Ctrl/BuildInfoCtrl.h"
#include "Net/Records/Quests.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Home/BuildMenuRules.h"
#include "engine/core/Parse.h"

namespace {

constexpr int kDailyChests = 4;
constexpr int kCorpsLeader = 1;
constexpr size_t kMostRequirements = 3;
constexpr int kQueuePrices[] = {100, 600, 1500};

/// The requirements read "kind:level;kind:level".
bool meetsRequirements(const BuildInfoCtrl& buildings, std::string_view text) {
    std::vector<std::string> requirements;
    QylUtils::split(text, ";", requirements);
    // Pieces without a colon are dropped before the cut to three, so they use up none of the
    // places. An empty text leaves no requirements and counts as met. "2:3;5:1" asks for kind 2 at
    // level 3 and kind 5 at level 1, or higher.
    std::erase_if(requirements, [](const std::string& piece) { return piece.find(':') == std::string::npos; });
    requirements.resize(std::min(requirements.size(), kMostRequirements));
    return std::all_of(requirements.begin(), requirements.end(), [&](std::string_view requirement) {
        const size_t colon = requirement.find(':');
        const auto kind = static_cast<BuildingKind>(engine::parseInt(requirement.substr(0, colon)));
        return buildings.getBuildingLevelByID(kind) >= engine::parseInt(requirement.substr(colon + 1));
    });
}

}  // namespace

int claimableRewards(const MSG_RESP_TASKINFO& quests, int activityPoints) {
    int count = 0;
    for (const auto& quest : entriesOf(quests)) count += quest.reached == 1 && quest.rewarded == 0;

    const auto opened = firstOf(quests.chests, quests.chestCount);
    for (int chest = 0; chest < kDailyChests; ++chest) {
        // Opened chests are skipped whatever the points. If the four need 20, 40, 60 and 80 points
        // and chest 0 is open, 60 points add 2.
        if (std::find(opened.begin(), opened.end(), chest) != opened.end()) continue;
        count += activityPoints >= tables().FindPropertyMap(Table::DailyAward, chest).integer("PointDepend");
    }
    return count;
}

int buildableKinds(const BuildInfoCtrl& buildings) {
    int count = 0;
    for (const auto& [id, row] : tables().GetAllFirstProperty(Table::Building)) {
        const auto kind = static_cast<BuildingKind>(id);
        if (!isOfferedForBuilding(kind)) continue;
        // A kind adds one however many of it could still be built.
        count += buildings.getAllBuildingNumberByID(kind) < buildings.getBuildLimitByID(kind) &&
                 meetsRequirements(buildings, tables().FindAttribute(Table::Building, id, 0, "Dependbuilding"));
    }
    return count;
}

std::optional<int> buildQueuePrice(int queueTechLevel) {
    // Levels count from 1 and the table from 0: level 1 costs 100 and level 3 costs 1500, while 0
    // and 4 have no price.
    if (queueTechLevel < 1 || queueTechLevel > std::ssize(kQueuePrices)) return std::nullopt;
    return kQueuePrices[queueTechLevel - 1];
}

bool mayManageBuildings(const GalaxyMapCtrl::Visit& visit, int corpsJob) {
    return !visit.visiting ||
           (visit.relation == GalaxyRelation::Corps && corpsJob == kCorpsLeader && visit.fightFlag == FightFlag::Truce);
}
