/*
 * Builds the box, adds it to the HUD and fills it in one call to showOnHud(). The title and the
 * unlock list both work from the level index just reached, so nothing is added to it except for
 * display.
 */
#include "UI/Home/BuildUpgradeComplete.h"

#include "Common/LocalizedString.h"
#include "Common/Widgets/SScale9ButtonList.h"
#include "SourceCtrl/PropertyMap.h"
#include "UI/Home/BuildMenuRules.h"
#include "UI/Home/BuildUpgradeInfoItem.h"
#include "UI/MainUI/MainUICtrl.h"
#include "UI/MainUI/PopupBox.h"
#include "engine/text/Label.h"

BuildUpgradeComplete::BuildUpgradeComplete() : BuildUpgradeBox("BuildUpgradeComplete.xml", kBoxPriority, true) {}

BuildUpgradeComplete::~BuildUpgradeComplete() = default;

void BuildUpgradeComplete::showOnHud(BuildingKind kind, int level) {
    auto* box = engine::createAndInit<BuildUpgradeComplete>();
    if (!box) return;
    MainUICtrl::shareMainUICtrl()->addChild(box, kPopupZOrder);
    box->setIDLevel(kind, level);
}

void BuildUpgradeComplete::afterInit() {
    findFrame("2/2", "2/14");
    unlocks_ = control<SScale9ButtonList>("2/15");
}

void BuildUpgradeComplete::setIDLevel(BuildingKind kind, int level) {
    // For a building now at index 4 the title says 5, while the list compares the rows of index 4
    // and index 3.
    title_->setText(formatText(LocalizedString("BuildUpgradeInfo_11"), kindRow(kind).text("BuildingName"), level + 1));
    BuildUpgradeInfoItem::initUnlockBuild(*unlocks_, kind, level, BuildUpgradeInfoItem::Arrangement::Grid);
}
