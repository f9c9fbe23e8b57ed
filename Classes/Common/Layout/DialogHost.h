#pragma once

/// What a dialog asks of whatever shows it, which in the game is the HUD. That stands above the dialogs, so it
/// makes itself known here by being made. Until one is, there is nothing to close and nothing to go back to.
class DialogHost {
public:
    /// Lets the dialog shrink, and then hides it.
    virtual void closeDialog() = 0;
    /// Goes back to the dialog before, or closes the dialog when there is none.
    virtual void changeBackDialog() = 0;
    virtual bool hasBackDialog() const = 0;

    /// The host made last, or one that does nothing.
    static DialogHost& current();

    DialogHost(const DialogHost&) = delete;
    DialogHost& operator=(const DialogHost&) = delete;

protected:
    /// A host that is made stands for all dialogs from then on.
    explicit DialogHost(bool takeOver = true);
    ~DialogHost();
};
