#pragma once

#include <vector>

#include "Common/Layout/SDialog.h"

/// The HUD, and the host of the one dialog that is open.
class MainUICtrl : public engine::Layer {
public:
    static MainUICtrl* shareMainUICtrl();

    /// Closes every dialog and box, and empties the back stack.
    void resetUIData();
    void hideBuildingButtons();

    // Dialogs, which are in MainUICtrlDialogs.cpp. DLG_None closes; a dialog that cannot be built changes nothing.

    /// Lets the dialog grow from the centre, in place of the current one. The back stack stays.
    void showDialog(DialogType type, bool reuse = true);
    /// Replaces the current dialog at once. One that is pushed comes back with changeBackDialog().
    void changeDialog(DialogType type, bool pushCurrent = true, bool cleanup = true);
    /// Closes the dialog when there is none to go back to.
    void changeBackDialog();
    /// Lets the dialog shrink, and then hides it.
    void closeDialog();
    /// Removes the dialog at once, and empties the back stack.
    void hideDialog();

    DialogType getCurrentDialogID() const { return currentDialogType; }
    /// For filling the dialog that was just opened. Null when it is no T.
    template <class T>
    T* currentDialogAs() const {
        return dynamic_cast<T*>(currentDialog.get());
    }

    bool hasBackDialog() const { return !backStack.empty(); }
    void clearBackDialog() { backStack.clear(); }
    /// The oldest of that type, or null.
    SDialog* getBackDialog(DialogType type) const;

    void playOpenDialogAudio(DialogType type) const;
    void playCloseDialogAudio() const;

    /// To be read only. A dialog stays current until it has finished closing.
    engine::Ref<SDialog> currentDialog;

private:
    void removeDialog(engine::Cleanup cleanup);
    /// Makes the dialog current and shows it in full, calling off its closing.
    void presentDialog(engine::Ref<SDialog> dialog);

    DialogType currentDialogType = DLG_None;
    std::vector<engine::Ref<SDialog>> backStack;  ///< oldest first
};
