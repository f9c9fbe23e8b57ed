/*
 * Fills the upgrade box from the building's present level index, looking up everything for the
 * index after it. setIDLevel() writes the title and name, and showTerms() adds price, time,
 * description and the state of the confirm button. A derived box with another layout can reuse
 * findTerms() and showTerms() and replace the rest.
 */
#include "UI/Home/BuildUpgradeInfo.h"

#include "Common/QylUtils.h"
#include "Common/Widgets/SScale9Button.h"
#include "Ctrl/PlayerInfoCtrl.h"
#include "UI/Home/BuildMenuLook.h"
#include "UI/Home/BuildMenuRules.h"
#include "UI/Task/STaskGuideUI.h"
#include "engine/text/Label.h"

using namespace engine;

namespace {

constexpr int kUpgradeGuide = 114;
constexpr int kConfirmSlot = 63;

void showCost(Label& label, int amount, bool covered) {
    label.setText(QylUtils::GetCountString(amount));
    label.setColor(conditionColor(covered));
}

}  // namespace

BuildUpgradeInfo::BuildUpgradeInfo(std::string_view layout) : BuildUpgradeBox(layout, kDialogPriority, true) {}

BuildUpgradeInfo::~BuildUpgradeInfo() = default;

void BuildUpgradeInfo::afterInit() {
    findTerms();
    name_ = control<Label>("2/4");
}

// Kept apart from afterInit() because "2/4" is not a label in every layout that shares these
// paths: BuildUpgradeInfoMain has a sprite there.
void BuildUpgradeInfo::findTerms() {
    findFrame("2/2", "2/14");
    metal_ = control<Label>("2/6");
    he3_ = control<Label>("2/8");
    funds_ = control<Label>("2/10");
    time_ = control<Label>("2/12");
    description_ = findDescription("2/13");
}

void BuildUpgradeInfo::onEnter() {
    BuildUpgradeBox::onEnter();
    STaskGuideUI& guide = *STaskGuideUI::getInstance();
    // Outside these two guide tasks the confirm button is not registered and the guide is not
    // moved on.
    if (guide.getTaskID() != kUpgradeGuide && guide.getTaskID() != kStoryUpgradeGuide) return;
    guide.setGuideScale9Button(kConfirmSlot, confirm_);
    guide.showNext();
}

void BuildUpgradeInfo::setIDLevel(BuildingKind kind, int level) {
    // A building at index 2 is heading for index 3, which levelCaption() writes as 4. The terms
    // below are read for the same index 3.
    title_->setText(levelCaption(level + 1));
    name_->setText(kindRow(kind).text("BuildingName"));
    showTerms(kind, level + 1);
}

void BuildUpgradeInfo::showTerms(BuildingKind kind, int next) {
    const BuildingClass where = buildingClassOf(kind);
    const BuildCost cost = BuildInfoCtrl::getCostResourceFromID(kind, next, where);
    const CostCover cover = BuildInfoCtrl::GetBuildNeedResourceIsEnough(cost);
    showCost(*metal_, cost.metal, cover.metal);
    showCost(*he3_, cost.he3, cover.he3);
    showCost(*funds_, cost.funds, cover.funds);
    time_->setText(QylUtils::GetTimeFormatP(BuildInfoCtrl::getCostTimeFromID(kind, next, where)));

    // A shortfall does not disable the button: the opener offers to buy what is missing.
    const UpgradeRequirements requirements =
        upgradeRequirements(buildingRow(kind, next).text("Dependbuilding"), playerState().GetBulidInfoCtrl());
    description_->setText(requirements.markup + describeBuilding(kind, next));
    // Depends on the required buildings alone; the covered flags above affect just the colours of
    // the amounts.
    confirm_->Enabled(requirements.met);
}
