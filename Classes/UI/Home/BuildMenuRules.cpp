/*
 * Reads the building tables to decide what the menus offer, what is still required and what a main
 * building's level adds. Requirement texts are cut into entries, and readRequirement() compares
 * each with the player's buildings. Cards get them as fixed places, upgrades as one piece of
 * coloured markup. startableKinds() combines the offer, the limit and the requirements into a
 * count.
 */
#include "UI/Home/BuildMenuRules.h"

#include <algorithm>

#include "Common/LocalizedString.h"
#include "Common/QylUtils.h"
#include "Ctrl/BuildInfoCtrl.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Home/BuildMenuLook.h"
#include "engine/core/Parse.h"

namespace {

using Kind = BuildingKind;

constexpr Kind kNeverOffered[] = {Kind::CivicCenter, Kind::Warehouse,    Kind::CommanderCenter,
                                  Kind::Shipyard,    Kind::SpaceStation, Kind::MissionBoard};
// Indexed by the table's UIType, whose order differs from the enum's: UIType 0 gives Civic, whose
// own value is 2.
constexpr BuildCategory kCategoryOfUIType[] = {BuildCategory::Civic, BuildCategory::Resources, BuildCategory::Landmarks,
                                               BuildCategory::Military, BuildCategory::Defences};

/// The column of a main building's level rows that says how many of a kind may stand.
struct UnlockName {
    std::string_view attribute;
    Kind kind;
};

/// Of the home planet, in the order of the cells.
constexpr UnlockName s_UnlockNameIdAry1[] = {
    {"He3ResourcesNum", Kind::He3Refinery},
    {"MetalResourcesNum", Kind::MetalMine},
    {"HouseNum", Kind::House},
    {"WarehouseNum", Kind::Warehouse},
    {"CommandCenterNum", Kind::CommanderCenter},
    {"AlliancecenterNum", Kind::AllianceCenter},
    {"ShipFactoryNum", Kind::Shipyard},
    {"CompoundingCenterNum", Kind::MergingCenter},
    {"TechnologyCenterNum", Kind::TechnologyCenter},
    {"WeaponResearchCtrNum", Kind::BlueprintCenter},
    {"TradecenterNum", Kind::TradeCenter},
    {"RecyclingPlantNum", Kind::RecyclingPlant},
    {"RaderNum", Kind::Radar},
    {"SpacedockNum", Kind::RepairDock},
    {"CasinoResort", Kind::Resort},
    {"Beacon", Kind::Beacon},
    {"Monument", Kind::Monument},
    {"Fountain", Kind::Fountain},
    {"Library", Kind::Library},
    {"Theater", Kind::Theater},
    {"Park", Kind::Park},
    {"College", Kind::College},
    {"Hospital", Kind::Hospital},
    {"ShoppingCenter", Kind::ShoppingCenter},
    {"Statue", Kind::Statue},
};
/// Of the space port.
constexpr UnlockName s_UnlockNameIdAry2[] = {
    {"MeteorNum", Kind::Meteor},
    {"ParticleCannonNum", Kind::ParticleCannon},
    {"AntiaircraftGunNum", Kind::AntiaircraftGun},
    {"ThorCannonNum", Kind::ThorCannon},
};

// The spans point into the constant tables above, so they stay valid after the call.
std::span<const UnlockName> unlockNamesOf(Kind mainKind) {
    if (mainKind == Kind::CivicCenter) return s_UnlockNameIdAry1;
    if (mainKind == Kind::SpaceStation) return s_UnlockNameIdAry2;
    return {};
}

/// From "kind:level". Without a level it is the first.
BuildRequirement readRequirement(std::string entry, const BuildInfoCtrl& buildings) {
    std::string head;
    // Cuts the part before the colon into head and leaves the level in entry.
    QylUtils::divideStringByArg(entry, ':', head);
    const auto kind = static_cast<Kind>(engine::parseInt(head));
    const int level = engine::parseInt(entry);
    return {kind, level, buildings.getBuildingLevelByID(kind) >= level};
}

}  // namespace

const PropertyMap& kindRow(BuildingKind kind) {
    return tables().FindPropertyMap(Table::Building, static_cast<int>(kind));
}

bool isOfferedForBuilding(BuildingKind kind) { return std::ranges::count(kNeverOffered, kind) == 0; }

BuildCategory categoryOf(const PropertyMap& kindRow) {
    const int type = kindRow.integer("UIType");
    // A UIType outside 0 to 4 gives None instead of reading past the array.
    return type >= 0 && type < std::ssize(kCategoryOfUIType) ? kCategoryOfUIType[type] : BuildCategory::None;
}

std::string BuildRequirement::caption() const {
    // Levels are stored from 0 but shown from 1, so index 2 reads "Lv 3".
    return formatText("%s Lv %d", kindRow(kind).text("BuildingName"), level + 1);
}

CardRequirements cardRequirements(std::string text, const BuildInfoCtrl& buildings) {
    CardRequirements places(kCardRequirements);
    for (auto& place : places) {
        std::string entry;
        // The loop goes on after an empty entry, so later ones keep their places: ";kind:2" leaves
        // the first place empty and fills the second. Entries after the third are not read.
        if (QylUtils::divideStringByArg(text, ';', entry) && !entry.empty()) place = readRequirement(entry, buildings);
    }
    return places;
}

bool areMet(const CardRequirements& requirements) {
    // An empty place asks for nothing, so a card with no requirements at all passes.
    return std::ranges::all_of(requirements, [](const auto& each) { return !each || each->met; });
}

int startableKinds(BuildCategory category, const BuildInfoCtrl& buildings) {
    int count = 0;
    for (const auto& [id, row] : tables().GetAllFirstProperty(Table::Building)) {
        const auto kind = static_cast<Kind>(id);
        // Adds 1 when all the conditions hold. They match those that enable a card; stocks and
        // build queues play no part.
        count += isOfferedForBuilding(kind) && categoryOf(row) == category &&
                 buildings.getAllBuildingNumberByID(kind) < buildings.getBuildLimitByID(kind) &&
                 areMet(cardRequirements(buildingRow(kind, 0).text("Dependbuilding"), buildings));
    }
    return count;
}

UpgradeRequirements upgradeRequirements(std::string_view text, const BuildInfoCtrl& buildings) {
    std::vector<std::string> pieces;
    QylUtils::split(text, ";", pieces);
    // Makes the last piece an empty one after a closing semicolon. The final requirement is then
    // not the last piece and ends in a comma: "a:1;b:2" closes with a line break, "a:1;b:2;" does
    // not.
    if (text.ends_with(';')) pieces.emplace_back();

    UpgradeRequirements all;
    for (const std::string& piece : pieces) {
        if (piece.find(':') == std::string::npos) continue;
        const BuildRequirement requirement = readRequirement(piece, buildings);
        // Pieces are compared by address, not by text, so two equal requirements are not both
        // taken for the last one.
        std::string words = requirement.caption() + (&piece == &pieces.back() ? "<br/>" : ",");
        // The lead-in words go only before the very first piece. If that one has no colon and was
        // skipped, the line has no lead-in.
        if (&piece == &pieces.front()) words = formatText("%s %s", LocalizedString("BuildUpgradeInfo_8"), words);
        all.markup += QylUtils::addColorTag(words, conditionColor(requirement.met));
        // One unmet requirement makes the whole result unmet, while the loop goes on to list the
        // others.
        all.met = all.met && requirement.met;
    }
    return all;
}

std::vector<BuildUnlock> unlocksBetween(BuildingKind mainKind, const PropertyMap& before, const PropertyMap& after) {
    std::vector<BuildUnlock> unlocks;
    for (const auto& [attribute, kind] : unlockNamesOf(mainKind)) {
        const int had = before.integer(attribute), more = after.integer(attribute) - had;
        // Only growth is reported. From 2 to 5 gives a count of 3 that is not new; from 0 to 1 is
        // new; from 0 to 2 gives 2 and is not marked new. A column absent from the earlier row is
        // passed over.
        if (before.has(attribute) && more > 0) unlocks.push_back({kind, more, had == 0 && more == 1});
    }
    return unlocks;
}
