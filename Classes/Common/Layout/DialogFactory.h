#pragma once

#include <array>

#include "Common/Layout/DialogType.h"
#include "engine/core/Object.h"

class SDialogBase;

/// Turns a dialog's number into the dialog, ready to be shown. The areas say which class each number means.
class DialogFactory {
public:
    /// Gives a pooled dialog whose init() has not run.
    using Construct = SDialogBase* (*)();

    static DialogFactory* shareFactory() { return &engine::service<DialogFactory>(); }

    /// Null for a type without a class and when the layout fails. The three research dialogs are
    /// kept, and handed out again if `reuse` is set; any other is new and pooled.
    SDialogBase* getDialog(DialogType type, bool reuse);

    /// Whether a class has been registered for the type.
    bool hasClass(DialogType type) const;

    /// Null takes the class away. Either way a kept dialog of the type is dropped.
    void setClass(DialogType type, Construct construct);

private:
    struct Slot {
        Construct construct = nullptr;
        engine::Ref<SDialogBase> kept;
    };

    std::array<Slot, DLG_DaySignBonusUI + 1> slots_;
};
