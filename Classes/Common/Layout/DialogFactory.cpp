/*
 * Builds dialogs from the class registered for their type, with one slot per type. setClass()
 * fills the slots, and getDialog() constructs, initialises and numbers a dialog, keeping a few
 * types for reuse.
 */
#include "Common/Layout/DialogFactory.h"

#include "Common/Diagnostics.h"
#include "Common/Layout/SDialogBase.h"
#include "engine/core/Strings.h"

namespace {

// Also guards the index into slots_, so it must run before any slot is touched.
bool canHaveClass(DialogType type) {
    return type >= DLG_BuildUI && type <= DLG_DaySignBonusUI && type != DLG_ComposeEmail && type != DLG_Reserved10 &&
           type != DLG_Reserved47 && type != DLG_Reserved57;
}

bool isKept(DialogType type) {
    return type == DLG_SScienceDialog || type == DLG_ShipBlueprintUI || type == DLG_ModuleBlueprintUI;
}

}  // namespace

SDialogBase* DialogFactory::getDialog(DialogType type, bool reuse) {
    if (!canHaveClass(type)) return nullptr;
    Slot& slot = slots_[type];
    if (slot.kept && reuse) return slot.kept;
    // Dropped before building, so a failed attempt leaves no old dialog behind.
    slot.kept = nullptr;
    if (!slot.construct) {
        notBuilt(engine::concat("the dialog of type ", static_cast<int>(type)));
        return nullptr;
    }

    SDialogBase* dialog = slot.construct();
    dialog->init();
    if (dialog->hasError()) return nullptr;
    dialog->setDialogID(type);
    if (isKept(type)) slot.kept = dialog;
    return dialog;
}

void DialogFactory::setClass(DialogType type, Construct construct) {
    // Replaces the whole slot, so a kept dialog of the former class goes too.
    if (canHaveClass(type)) slots_[type] = {construct, nullptr};
}

bool DialogFactory::hasClass(DialogType type) const { return canHaveClass(type) && slots_[type].construct; }
