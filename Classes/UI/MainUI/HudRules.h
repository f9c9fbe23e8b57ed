#pragma once

#include <optional>

#include "Ctrl/GalaxyMapCtrl.h"

class BuildInfoCtrl;
struct MSG_RESP_TASKINFO;

// What the HUD's tips count, and what its buttons allow.

/// The finished quests, and the daily chests that today's points have earned, which are still to be claimed.
int claimableRewards(const MSG_RESP_TASKINFO& quests, int activityPoints);
/// The kinds of building of which one more could be put up now.
int buildableKinds(const BuildInfoCtrl& buildings);
/// In mall points. Nothing when no queue is for sale at that level of its technology.
std::optional<int> buildQueuePrice(int queueTechLevel);
/// Away from home, only a corps' leader may, on a planet of the corps that is under truce.
bool mayManageBuildings(const GalaxyMapCtrl::Visit& visit, int corpsJob);
