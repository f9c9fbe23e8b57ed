/*
 * Sends a tap in the button list on to a blueprint dialog, chosen by the entry's tag: 1 opens the
 * ships, 2 the modules, and other tags do nothing.
 */
#include "UI/Home/BlueprintUI.h"

#include "Common/Widgets/SScale9ButtonList.h"
#include "UI/MainUI/MainUICtrl.h"

namespace {

enum Entry { kShips = 1, kModules = 2 };

}  // namespace

void BlueprintUI::afterInit() { control<SScale9ButtonList>("3")->setCallback({this, &BlueprintUI::onItemClick}); }

void BlueprintUI::onItemClick(engine::Node* entry) {
    const int tag = entry->tag();
    if (tag != kShips && tag != kModules) return;
    MainUICtrl::shareMainUICtrl()->changeDialog(tag == kShips ? DLG_ShipBlueprintUI : DLG_ModuleBlueprintUI);
}
