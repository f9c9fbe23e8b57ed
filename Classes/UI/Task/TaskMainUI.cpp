/*
 * Passes both calls to notBuilt; the points read 0.
 */
#include "UI/Task/TaskMainUI.h"

#include "Common/Diagnostics.h"

void TaskUI_Show(int) { notBuilt("TaskUI_Show"); }

int TaskUI_GetCurPoints() {
    notBuilt("TaskUI_GetCurPoints");
    return 0;
}
