#pragma once

#include <optional>

#include "SourceCtrl/BuildingKind.h"
#include "UI/MainUI/SUseMoneyBox.h"

// What stands between a confirmed construction or upgrade and its request: a free queue, then the price.

/// When every queue is busy: the index of the building whose work ends first.
std::optional<int> soonestOfFullQueues();

/// Offers to finish that building, to free its queue.
void offerToFreeQueue(int index, SUseMoneyBox::Handler handler);

/// Orders the work on a building to be finished at once, if there still is any. False when the player declined.
bool DealSpeedUp(int index, SUseMoneyBox::Choice choice);

/// Likewise, and tells whether a queue is free after that. None is when timed queues have run out while in use.
bool freeQueue(int index, SUseMoneyBox::Choice choice);

/// Calls `onCovered` at once when the stocks cover the price of that level, or else offers what is missing.
void coverBuildCost(BuildingKind kind, int level, TapCallback onCovered, TapCallback onDeclined = {});
