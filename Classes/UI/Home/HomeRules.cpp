/*
 * Decides whether a footprint lies on the home planet's diamond and whether a kind of building is
 * idle. The second answer comes from the player's state and the tables, read at each call. Nothing
 * is remembered, so callers have to ask again to notice a change.
 */
#include "UI/Home/HomeRules.h"

#include <algorithm>

#include "Ctrl/PlayerInfoCtrl.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Home/QenBuild.h"

using namespace engine;

namespace {

bool isRepairing() {
    const FrightInfoCtrl::Repair& repair = playerState().GetFightInfoCtrl().getNowBruiseShipInfo();
    return repair.ships != 0 && clock::seconds() - repair.startedAt < repair.seconds;
}

bool canResearch() {
    TechInfoCtrl& research = playerState().GetTechInfoCtrl();
    if (!research.getTechInfo().researches.empty()) return false;
    for (const Table table : {Table::BuildingTech, Table::WeaponTech, Table::DefenceTech}) {
        // One technology below its highest level is enough, whichever of the three tables it is
        // in.
        for (const auto& [id, row] : tables().GetAllFirstProperty(table)) {
            if (research.getLevelFromID(id) < row.integer("MaxLV")) return true;
        }
    }
    return false;
}

bool canImprove(Table table, const std::vector<int>& learned, const ShipInfoCtrl::Upgrades& running) {
    return running.empty() && std::ranges::any_of(learned, [table](int id) {
               const PropertyMap& row = tables().FindPropertyMapBySecond(table, id);
               return row.integer("GroupLV") < row.integer("MaxLV");
           });
}

}  // namespace

bool isOnHomeGround(Point offset, Size cells, float margin) {
    const Point middle(std::trunc(offset.x), std::trunc(offset.y));
    // For 6 by 2 cells, the top corner is 2 units right and 2 up from the middle. The footprint's
    // sides run parallel to the diamond's, so the top and bottom corners decide for all four.
    const Point toTop =
        Point((cells.width - cells.height) / 2, (cells.width + cells.height) / 4) * QenBuild::kPlanetUnit;
    const Point top = middle + toTop, bottom = middle - toTop;
    return top.y + std::abs(top.x) / 2 <= margin && -bottom.y + std::abs(bottom.x) / 2 <= margin;
}

bool awaitsOrders(BuildingKind kind) {
    const ShipInfoCtrl& ships = playerState().GetShipInfoCtrl();
    switch (kind) {
        case BuildingKind::RepairDock:
            return !isRepairing();
        case BuildingKind::CommanderCenter:
            return playerState().GetCommanderInfoCtrl().secondsToNextRecruit() <= 0;
        case BuildingKind::Shipyard:
            return ships.GetBulidShipInfo().empty() || !ships.CheckBuildShipQueueFull();
        case BuildingKind::TechnologyCenter:
            return canResearch();
        case BuildingKind::BlueprintCenter:
            // Bodies and parts are judged apart: a running upgrade blocks only its own group.
            return canImprove(Table::ShipBody, ships.GetBodyInfo(), ships.GetShipBodyUpgradeInfo()) ||
                   canImprove(Table::ShipPart, ships.GetPartInfo(), ships.GetShipPartUpgradeInfo());
        default:
            return false;
    }
}
