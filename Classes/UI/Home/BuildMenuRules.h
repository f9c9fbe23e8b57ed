#pragma once

#include <optional>
#include <string>
#include <vector>

#include "SourceCtrl/BuildingKind.h"

class BuildInfoCtrl;
class PropertyMap;

// What the build menus offer, what a building needs first, and what a main building's level unlocks.

/// The pages of the build menu, which are also the tags of its buttons.
enum class BuildCategory { None = 0, Resources = 1, Civic = 2, Landmarks = 3, Military = 4, Defences = 5 };

const PropertyMap& kindRow(BuildingKind kind);
/// False for the kinds that every planet has from the start.
bool isOfferedForBuilding(BuildingKind kind);
BuildCategory categoryOf(const PropertyMap& kindRow);

/// A building that must have reached a level index before another can be built or upgraded.
struct BuildRequirement {
    BuildingKind kind;
    int level;
    bool met;

    /// "Warehouse Lv 3".
    std::string caption() const;
};

/// The three places of a card, from "kind:level;kind:level". An empty entry leaves its place empty.
using CardRequirements = std::vector<std::optional<BuildRequirement>>;
inline constexpr int kCardRequirements = 3;
CardRequirements cardRequirements(std::string text, const BuildInfoCtrl& buildings);
bool areMet(const CardRequirements& requirements);
/// The kinds of a category of which one more could be put up now.
int startableKinds(BuildCategory category, const BuildInfoCtrl& buildings);

/// The requirements of an upgrade as a line of rich text.
struct UpgradeRequirements {
    std::string markup;
    bool met = true;
};
UpgradeRequirements upgradeRequirements(std::string_view text, const BuildInfoCtrl& buildings);

/// A kind of which a level allows more than the one before it.
struct BuildUnlock {
    BuildingKind kind;
    int count;
    bool isNew;
    bool operator==(const BuildUnlock&) const = default;
};
/// Between two level rows of a main building. Any other kind unlocks nothing.
std::vector<BuildUnlock> unlocksBetween(BuildingKind mainKind, const PropertyMap& before, const PropertyMap& after);
