/*
 * Builds a dialog in a fixed order: preInit(), loading, centring, then afterInit(), the first hook
 * at which the layout's controls exist.
 */
#include "Common/Layout/SDialogBase.h"

#include "Common/Layout/DialogHost.h"
#include "engine/render/View.h"

SDialogBase::SDialogBase(std::string_view name, int priority, bool flag) : LayoutHost(*this, name), flag_(flag) {
    setTouchPriority(priority);
}

bool SDialogBase::init() {
    if (!SDialog::init()) return false;
    preInit();
    Node* root = loadLayout(getPriority());
    if (!root) return false;

    const engine::Size window = engine::view().designSize();
    setPosition({window.width / 2, window.height / 2});
    root->setScale(1);
    // In a window of 960 by 640 the dialog stands at (480, 320) and the root at (-480, -320),
    // which brings the root back to (0, 0) in the parent's space.
    root->setPosition({-window.width / 2, -window.height / 2});
    addChild(root);
    afterInit();
    return true;
}

void SDialogBase::onDialogClose() { DialogHost::current().closeDialog(); }

void SDialogBase::onDialogReturn() { DialogHost::current().changeBackDialog(); }
