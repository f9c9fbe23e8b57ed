/*
 * Fills the box from one of two tables and compares the price with the wealth of the player's
 * corps. The space station takes its terms from the planet's star level, other kinds from their
 * own fortification row. Both paths produce the same Terms, so setIDLevel() shows them alike.
 * Confirming goes straight to the space port.
 */
#include "UI/Home/BuildUpgradeInfoResPlanet.h"

#include "Common/LocalizedString.h"
#include "Common/QylUtils.h"
#include "Common/Widgets/SScale9Button.h"
#include "Ctrl/PlayerInfoCtrl.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Home/BuildMenuLook.h"
#include "UI/Home/SpacePortCtrl.h"
#include "engine/text/Label.h"

using namespace engine;

namespace {

/// The wealth that a level costs, and rich text on what it brings.
struct Terms {
    int need;
    std::string description;
};

std::string general(std::string_view text) { return concat("<font color='#FFFFFF' size='20'>", text, "</font><br/>"); }
std::string detail(std::string_view text) { return concat("<font color='#FCA30F' size='20'>", text, "</font>"); }

/// The station's level is that of the planet.
std::optional<Terms> stationTerms(int level) {
    // Star levels are keyed from 1, unlike level indices: index 2 reads row 3. The fortification
    // table below is keyed by the index itself.
    const PropertyMap& star = tables().FindPropertyMap(Table::StarLevel, level + 1);
    if (star.empty()) return std::nullopt;
    // The table holds a fraction; 0.25 becomes 25 for the text.
    const double percent = star.real("Affect") * 100;
    const std::string gains =
        formatText(LocalizedString("ResPlanet2"), level + 1) +
        formatText(LocalizedString("ResPlanet3"), QylUtils::NormalCountString(star.text("ShipNum")), percent);
    return Terms{star.integer("NeedRiches"), general(LocalizedString("ResPlanet1")) + "<br/>" + detail(gains)};
}

std::optional<Terms> defenceTerms(int kind, int level) {
    const PropertyMap& row = tables().FindPropertyMap(Table::FortificationStar, kind, level);
    if (row.empty()) return std::nullopt;
    // Looked up by kind alone, since this text is about the building in general; LevelComment in
    // the row is about the one level.
    const std::string& about = tables().FindAttribute(Table::FortificationStar, kind, "Comment1");
    return Terms{row.integer("Wealth"), general(about) + detail(row.text("LevelComment"))};
}

}  // namespace

BuildUpgradeInfoResPlanet::BuildUpgradeInfoResPlanet()
    : BuildUpgradeBox("BuildUpgradeInfoResPlanet.xml", kDialogPriority, false) {}

BuildUpgradeInfoResPlanet::~BuildUpgradeInfoResPlanet() = default;

void BuildUpgradeInfoResPlanet::afterInit() {
    findFrame("2", "14");
    name_ = control<Label>("4");
    need_ = formatLabel("8");
    wealth_ = formatLabel("10");
    description_ = findDescription("13");
}

void BuildUpgradeInfoResPlanet::setIDLevel(BuildingKind kind, int level) {
    const int id = static_cast<int>(kind);
    const PropertyMap& row = tables().FindPropertyMap(Table::FortificationStar, id);
    title_->setText(levelCaption(level + 1));
    name_->setText(row.text("BuildingName"));

    // MaxLevel is a count here. With 5 levels the last index is 4, so a building at 3 or at 4 gets
    // the terms of index 4.
    const int last = row.integer("MaxLevel") - 1, next = std::min(level + 1, last);
    const auto terms = kind == BuildingKind::SpaceStation ? stationTerms(next) : defenceTerms(id, next);
    if (!terms) return;

    const int wealth = playerState().GetConsortiaInfoCtrl().GetConsortiaMyself().wealth;
    // At the last index this is false however much wealth there is, so the price takes the unmet
    // colour and the button is disabled.
    const bool possible = level < last && wealth >= terms->need;
    need_->setColor(conditionColor(possible));
    UpdateLabelFormat(need_, QylUtils::GetCountString(terms->need));
    UpdateLabelFormat(wealth_, QylUtils::GetCountString(wealth));
    description_->setText(terms->description);
    confirm_->Enabled(possible);
}

void BuildUpgradeInfoResPlanet::onUIConfirm(Node*, const TapData&) {
    // Holds the box until the end of the call, in case starting the upgrade removes it first.
    const Ref<Node> self = this;
    SpacePortCtrl::sharedSpacePortCtrl()->startUpgrade();
    removeFromParent();
}
