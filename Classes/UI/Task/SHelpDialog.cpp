/*
 * Takes a button for a slot, but only calls notBuilt.
 */
#include "UI/Task/SHelpDialog.h"

#include "Common/Diagnostics.h"

void SHelpDialog::setButton(int, SButton*) { notBuilt("SHelpDialog::setButton"); }
