/*
 * Extends the upgrade box with a picture of the next level and a list of what it unlocks. All
 * parts are filled from the same next index, and confirming also reports progress when the story's
 * upgrade task is active.
 */
#include "UI/Home/BuildUpgradeInfoMain.h"

#include "Common/Widgets/SScale9ButtonList.h"
#include "Ctrl/BuildingRules.h"
#include "Net/NetCtrl.h"
#include "UI/Home/BuildMenuLook.h"
#include "UI/Home/BuildMenuRules.h"
#include "UI/Home/BuildUpgradeInfoItem.h"
#include "UI/Task/STaskGuideUI.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

using namespace engine;

BuildUpgradeInfoMain::BuildUpgradeInfoMain() : BuildUpgradeInfo("BuildUpgradeInfoMain.xml") {}

BuildUpgradeInfoMain::~BuildUpgradeInfoMain() = default;

void BuildUpgradeInfoMain::afterInit() {
    findTerms();
    picture_ = control<Sprite>("2/4");
    unlocks_ = control<SScale9ButtonList>("2/15");
}

void BuildUpgradeInfoMain::setIDLevel(BuildingKind kind, int level) {
    const int next = level + 1;
    // This layout has no name label, so the name goes in front of the level in the title.
    title_->setText(kindRow(kind).text("BuildingName") + levelCaption(next));
    showBuildingPicture(*picture_, buildingRow(kind, next).text("ImageName") + ".png");
    showTerms(kind, next);
    BuildUpgradeInfoItem::initUnlockBuild(*unlocks_, kind, next, BuildUpgradeInfoItem::Arrangement::Stacked);
}

void BuildUpgradeInfoMain::onUIConfirm(Node* sender, const TapData& data) {
    constexpr int kStoryStepAfterUpgrade = 5;
    // Calls the opener and removes the box, so the lines after it use no member of the box.
    BuildUpgradeInfo::onUIConfirm(sender, data);
    if (STaskGuideUI::getInstance()->getTaskID() == kStoryUpgradeGuide) {
        net().get_MSG_REQUEST_SETLEADNUM(kStoryStepAfterUpgrade);
    }
}
