/*
 * Ignores the id and only passes the method's name to notBuilt.
 */
#include "UI/Corps/SOtherCorpsInfoDialog.h"

#include "Common/Diagnostics.h"

void SOtherCorpsInfoDialog::setInfo(int) { notBuilt("SOtherCorpsInfoDialog::setInfo"); }
