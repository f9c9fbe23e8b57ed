/*
 * Turns the difference between two levels of a main building into list cells, one for each kind
 * unlocked. initUnlockBuild() stores the kind in the cell's tag, and both updateData() and the tap
 * handler read it back from there. The setters only store values; updateData() puts them on
 * screen.
 */
#include "UI/Home/BuildUpgradeInfoItem.h"

#include "Common/LocalizedString.h"
#include "Common/Widgets/SScale9ButtonList.h"
#include "Ctrl/BuildingRules.h"
#include "UI/Home/BuildMenuLook.h"
#include "UI/Home/BuildMenuRules.h"
#include "UI/MainUI/BuildLevelInfoUI.h"
#include "UI/MainUI/MainUICtrl.h"
#include "UI/MainUI/PopupBox.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

using namespace engine;

namespace {

constexpr Size kCellSize{120, 120}, kIconRoom{108, 92};
constexpr float kPressedScale = 0.98f;
constexpr float kPlanetIconScale = 0.6f;

}  // namespace

BuildUpgradeInfoItem::BuildUpgradeInfoItem() : SScale9ButtonItemBase("BuildUpgradeInfoItem.xml") {
    setContentSize(kCellSize);
}

BuildUpgradeInfoItem::~BuildUpgradeInfoItem() = default;

void BuildUpgradeInfoItem::initUnlockBuild(SScale9ButtonList& list, BuildingKind mainKind, int level,
                                           Arrangement arrangement) {
    // Clears earlier cells, so filling the same list again does not add duplicates.
    list.removeAllButton();
    list.setCallback({&list, [](Node* cell, const TapData& data) { onUnlockItemClick(cell, data); }});
    for (const BuildUnlock& unlock :
         unlocksBetween(mainKind, buildingRow(mainKind, level - 1), buildingRow(mainKind, level))) {
        auto* cell = createAndInit<BuildUpgradeInfoItem>();
        if (!cell) continue;
        cell->setTag(static_cast<int>(unlock.kind));
        cell->setNum(unlock.count);
        cell->setIconScale(mainKind == BuildingKind::CivicCenter ? kPlanetIconScale : 1);
        cell->setIsNew(unlock.isNew);
        list.addButton(cell);
        // Stacked cells are left as addButton() put them. Grid cells are also given their index
        // and the list's shape, from which updatePos() places them.
        if (arrangement == Arrangement::Stacked) continue;
        // The cell is already in the list, so the first one gets index 0.
        cell->setIndex(list.count() - 1);
        cell->setListInfo(list.getDimension(), list.isVertical());
        cell->updatePos();
    }
}

bool BuildUpgradeInfoItem::initLayout() {
    if (!SScale9ButtonItemBase::initLayout()) return false;
    setDownScale(kPressedScale);
    icon_ = control<Sprite>("1");
    label_ = control<Label>("2");
    return true;
}

void BuildUpgradeInfoItem::updateData() {
    showBuildingPicture(*icon_, kindRow(static_cast<BuildingKind>(tag())).text("IconName") + ".png", kIconRoom);
    // iconScale_ is an upper limit, never an enlargement: with a limit of 0.6, an icon at 0.8
    // shrinks to 0.6 and one at 0.5 stays as it is.
    icon_->setScale(std::min(icon_->scale(), iconScale_));
    // A kind flagged as new shows that caption instead of its count; for others a count of 3 reads
    // "X3".
    label_->setText(isNew_ ? LocalizedString("BuildUpgradeInfo_10") : formatText("X%d", count_));
}

void BuildUpgradeInfoItem::onUnlockItemClick(Node* cell, const TapData&) {
    BuildLevelInfoUI* popup = BuildLevelInfoUI::create();
    if (!popup) return;
    const auto kind = static_cast<BuildingKind>(cell->tag());
    popup->setID(cell->tag());
    popup->setIconName(buildingRow(kind, 0).text("ImageName") + ".png");
    popup->setTitle(kindRow(kind).text("BuildingName"));
    // The popup describes the first level of the kind, whose rows are read at index 0 and which is
    // shown as 1.
    popup->setLevel(1);
    popup->setComment(formatText("<font color='#FFFFFF'>%s</font><br><font color='#00FF00'>%s</font>",
                                 kindRow(kind).text("Comment1"), levelComment(kind, 0)));
    MainUICtrl::shareMainUICtrl()->addChild(popup, kPopupZOrder);
}
