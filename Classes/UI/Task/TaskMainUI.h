#pragma once

/// Opens the quest dialog on a page: 0 the quests, 1 the daily tasks.
void TaskUI_Show(int page);
/// The activity points of today.
int TaskUI_GetCurPoints();
