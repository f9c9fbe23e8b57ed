/*
 * Lists a stage's rewards from the configuration tables. show() opens the one shared box and
 * setInfo() refills its list. stageRow() picks the table by kind, and the row's Treasure and
 * Number texts are split into item ids and counts that are matched by position.
 */
#include "UI/MainUI/SBattleInstanceAwardBox.h"

#include "Common/StringTools.h"
#include "Common/Widgets/SScale9ButtonList.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Battle/SEctypeMapRewardItem.h"

namespace {

using Kind = SBattleInstanceAwardBox::Kind;

const PropertyMap& stageRow(Kind kind, int id) {
    switch (kind) {
        case Kind::Instance:
            return tables().FindPropertyMap(Table::Instance, id);
        case Kind::Challenge:
            return tables().FindPropertyMap(Table::InstanceChallenge, id);
        case Kind::Trial:
            return tables().FindPropertyMap(Table::StageMode, id);
        case Kind::Constellation:
            return tables().FindPropertyMapBySecond(Table::InstanceConstellations, id);
    }
    // Only a number cast to Kind that names none of its values gets here.
    return NULL_MAP;
}

}  // namespace

SBattleInstanceAwardBox::SBattleInstanceAwardBox() : SharedBox("SBattleInstanceAwardBox.xml") {}

SBattleInstanceAwardBox::~SBattleInstanceAwardBox() = default;

void SBattleInstanceAwardBox::afterInit() {
    list_ = control<SScale9ButtonList>("2/2");
    onTap("1/2/1", &PopupBox::cancel);
}

void SBattleInstanceAwardBox::show(Kind kind, int stageId) {
    SBattleInstanceAwardBox& box = *getSingleton();
    box.open();
    box.setInfo(kind, stageId);
}

void SBattleInstanceAwardBox::setInfo(Kind kind, int stageId) {
    const PropertyMap& stage = stageRow(kind, stageId);
    const std::vector<int> items = StringTools::splitNumbers(stage.text("Treasure"), ",");
    std::vector<int> counts = StringTools::splitNumbers(stage.text("Number"), ",");
    // A missing count becomes 1 and surplus counts are dropped: three items with the counts 5,2
    // give 5, 2 and 1.
    counts.resize(items.size(), 1);

    list_->removeAllButton();
    for (size_t i = 0; i < items.size(); ++i) {
        SEctypeMapRewardItem* cell = SEctypeMapRewardItem::create();
        cell->setInfo(items[i], counts[i]);
        cell->setTag(items[i]);
        list_->addButton(cell);
    }
}
