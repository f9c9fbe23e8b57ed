/*
 * Keeps at most one dialog current and moves between dialogs, either with a growing and shrinking
 * animation or at once. showDialog() and changeDialog() get a dialog from the factory, take the
 * old one off with removeDialog() and put the new one up with presentDialog(). Dialogs pushed
 * aside wait in backStack until changeBackDialog() takes the newest. Adding or removing a dialog
 * can run code that opens yet another, so currentDialog is compared again after such steps.
 */
#include <algorithm>
#include <span>

#include "Common/AudioPlayer.h"
#include "Common/Layout/DialogFactory.h"
#include "Common/Layout/SDialogBase.h"
#include "UI/MainUI/MainUICtrl.h"
#include "engine/actions/Actions.h"
#include "engine/render/View.h"

using namespace engine;

namespace {

constexpr float kTransitionTime = 0.3f;
// Growing starts at this scale and shrinking ends at it.
constexpr float kClosedScale = 0.01f;
// closeDialog() looks for the closing tag to see whether a dialog is already shrinking, and
// presentDialog() uses it to stop that.
enum ActionTag { kOpening = 9001, kClosing };

// clang-format off
/// These pop up, and have a closing sound of their own.
constexpr DialogType kPopups[] = {
    DLG_BuildUI, DLG_BlueprintUI, DLG_SettingUI, DLG_ForceMainUI, DLG_CommanderAttribPage, DLG_FleetModifyPage,
    DLG_MergeCenterMainUI, DLG_SBotteryPromptDialog, DLG_JumpFleetInfoViewer, DLG_SSocialDialog, DLG_SPlayerInfoUI,
    DLG_SBattleSelectUI, DLG_SCorpsUI, DLG_SItemUI, DLG_SMallUI, DLG_STradingUI, DLG_SShipUI, DLG_DoingsMainUI,
};
/// These pop up, but close as windows do.
constexpr DialogType kChats[] = {DLG_ChatHistoryUI, DLG_ChatWhisperUI};
// These open with the window sound. The list is not consulted on closing, where the window sound
// is the default.
constexpr DialogType kWindows[] = {
    DLG_BuildInfoUI, DLG_SScienceDialog, DLG_ShipBlueprintUI, DLG_EmailListDialog, DLG_SFriendDialog,
    DLG_CommanderGemsPage, DLG_FleetChooseCommander, DLG_CastGemsListPage, DLG_CommanderListPage, DLG_CommanderChipUI,
    DLG_FleetListPage, DLG_CommanderReruitPage, DLG_FleetSupplyPage, DLG_CardMerginDialog, DLG_GemMergingDialog,
    DLG_SLotteryDialog, DLG_CommanderGetCard, DLG_RadarFrame, DLG_BattleReport, DLG_RankDialog, DLG_SEctypeMapUI,
    DLG_SBattleUILeagueFleet, DLG_SDispatchFleetUI, DLG_SCorpsInfoUI, DLG_SCorpsHomeUI, DLG_SCorpsMembersUI,
    DLG_SCorpsMallUI, DLG_SCorpsBattleUI, DLG_SCorpsEventsUI, DLG_TerritoryMainUI, DLG_SItemUIInfoUI, DLG_SShipBuildUI,
    DLG_SShipRepairUI, DLG_SShipRecycleUI, DLG_SShipDesginUI, DLG_LevelUpCommander, DLG_TaskMainUI,
};
// clang-format on

bool isAmong(std::span<const DialogType> types, DialogType type) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

Point windowCenter() { return {view().designSize().width / 2, view().designSize().height / 2}; }

// Scaling and moving run side by side, so a dialog that was elsewhere drifts to the centre as it
// resizes.
Ref<Action> resizeAtCenter(float scale) {
    return actions::parallel(actions::scaleTo(kTransitionTime, scale),
                             actions::moveTo(kTransitionTime, windowCenter()));
}

// Stopping the earlier action with the same tag keeps two openings, or two closings, from working
// on one dialog together.
void runTagged(Node& node, ActionTag tag, const Ref<Action>& action) {
    node.stopActionByTag(tag);
    action->setTag(tag);
    node.runAction(action);
}

}  // namespace

// Asking for the type that is already current builds nothing: the same dialog is presented again
// and its opening is replayed, even if it was just closing.
void MainUICtrl::showDialog(DialogType type, bool reuse) {
    hideBuildingButtons();
    if (type == DLG_None) return closeDialog();

    Ref<SDialog> dialog = currentDialog;
    if (!dialog || type != currentDialogType) {
        dialog = DialogFactory::shareFactory()->getDialog(type, reuse);
        // Checked before anything is removed, so a failed build leaves the current dialog in
        // place.
        if (!dialog) return;
        removeDialog(Cleanup::Yes);
        // Set again only if the leaving dialog opened another one, which then keeps the stage.
        if (currentDialog) return;
        currentDialog = dialog;
        dialog->clearCacheData();
    }
    playOpenDialogAudio(type);
    presentDialog(dialog);
    if (currentDialog != dialog) return;
    // This must follow presentDialog(), which sets the full scale. From here the dialog grows back
    // to 1, and onShowActionEnd() tells it when that is done.
    dialog->setScale(kClosedScale);
    runTagged(*dialog, kOpening,
              actions::sequence(actions::easeBackOut(resizeAtCenter(1)),
                                actions::call(dialog.get(), &SDialog::onShowActionEnd)));
}

// Asking for the current type only presents it again, which also calls off a closing in progress.
void MainUICtrl::changeDialog(DialogType type, bool pushCurrent, bool cleanup) {
    if (type == DLG_None) return closeDialog();
    if (type == currentDialogType) return presentDialog(currentDialog);

    // While it is built, the new dialog may ask what lies behind it.
    const auto stackBefore = backStack;
    // The type is changed ahead of the build and put back if it fails. With A on the stack and B
    // open, a change to C makes the stack A, B during the build; on failure it is A again and the
    // type is B.
    const DialogType typeBefore = std::exchange(currentDialogType, type);
    if (pushCurrent && currentDialog) backStack.push_back(currentDialog);
    const Ref<SDialog> dialog = DialogFactory::shareFactory()->getDialog(type, true);
    if (!dialog) {
        backStack = stackBefore;
        currentDialogType = typeBefore;
        return;
    }

    playOpenDialogAudio(type);
    removeDialog(cleanup ? Cleanup::Yes : Cleanup::No);
    if (currentDialog) return;
    presentDialog(dialog);
    // There is no animation here, so the dialog is told at once that showing has ended.
    if (currentDialog == dialog) dialog->onShowActionEnd();
}

// With A, B on the stack and C open, this shows B and leaves A. If the entry taken off has the
// same type as the current dialog, it is dropped and the current one stays.
void MainUICtrl::changeBackDialog() {
    if (backStack.empty()) return closeDialog();
    const Ref<SDialog> dialog = backStack.back();
    backStack.pop_back();
    if (dialog->getDialogID() == currentDialogType) return presentDialog(currentDialog);

    currentDialogType = dialog->getDialogID();
    playOpenDialogAudio(currentDialogType);
    // Only the leaving dialog has its cached data cleared; the one coming back does not.
    if (currentDialog) currentDialog->clearCacheData();
    removeDialog(Cleanup::Yes);
    if (!currentDialog) presentDialog(dialog);
}

// A second call while the dialog shrinks is ignored, so neither the sound nor the animation starts
// over. The dialog and its type stay current until hideDialog() runs at the end, which also drops
// the back stack.
void MainUICtrl::closeDialog() {
    if (!currentDialog || currentDialog->actionByTag(kClosing)) return;
    playCloseDialogAudio();
    runTagged(*currentDialog, kClosing,
              actions::sequence(actions::easeBackIn(resizeAtCenter(kClosedScale)),
                                actions::call(this, &MainUICtrl::hideDialog)));
}

void MainUICtrl::hideDialog() {
    currentDialogType = DLG_None;
    // The stack is emptied before the loop, so a dialog that looks at it or changes it while
    // clearing its data does not disturb the iteration.
    for (const auto& dialog : std::exchange(backStack, {})) dialog->clearCacheData();
    if (currentDialog) currentDialog->clearCacheData();
    removeDialog(Cleanup::Yes);
}

// A dialog may open another as it leaves or enters. That later request wins, here and in the callers.
void MainUICtrl::removeDialog(Cleanup cleanup) {
    // This reference keeps the dialog alive through its removal, so that the comparison below is
    // still valid.
    const Ref<SDialog> leaving = currentDialog;
    removeChild(leaving, cleanup);
    if (currentDialog == leaving) currentDialog = nullptr;
}

// By value: it is often `currentDialog` itself, and must outlive whatever entering the stage does to that.
void MainUICtrl::presentDialog(Ref<SDialog> dialog) {  // NOLINT(performance-unnecessary-value-param)
    if (!dialog) return;
    // Both members are set before addChild(), so a dialog that opens another as it enters is not
    // overwritten afterwards.
    currentDialog = dialog;
    currentDialogType = dialog->getDialogID();
    // Together with the next three lines this undoes a half-finished closing, which may have left
    // the dialog small.
    dialog->stopActionByTag(kClosing);
    dialog->setScale(1);
    dialog->setPosition(windowCenter());
    dialog->setVisible(true);
    // A dialog that is already on this layer is not added a second time.
    if (dialog->parent() != this) addChild(dialog);
}

SDialog* MainUICtrl::getBackDialog(DialogType type) const {
    for (const auto& dialog : backStack) {
        if (dialog->getDialogID() == type) return dialog;
    }
    return nullptr;
}

// A type that is in none of the lists opens without a sound.
void MainUICtrl::playOpenDialogAudio(DialogType type) const {
    if (isAmong(kPopups, type) || isAmong(kChats, type)) AudioPlayer::getInstance()->play(Sound::Popup);
    if (isAmong(kWindows, type)) AudioPlayer::getInstance()->play(Sound::OpenWindow);
}

void MainUICtrl::playCloseDialogAudio() const {
    AudioPlayer::getInstance()->play(isAmong(kPopups, currentDialogType) ? Sound::Close : Sound::CloseWindow);
}
